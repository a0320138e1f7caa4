#!/usr/bin/env bash
# The CPU share of a quiet park's window on a virtual X display: 8 s shown, then 8 s unmapped (as a window
# manager does when the window is minimised). Needs Xvfb and xdotool (scripts/install-deps.sh).
#   scripts/measure-idle.sh PROGRAM [SECONDS [FLAGS...]]    (FLAGS go to the program, e.g. --renderer software)
# The program's environment passes through (SDL_RENDER_DRIVER=software picks SDL's software renderer).
set -euo pipefail

program=${1:?usage: measure-idle.sh PROGRAM [SECONDS [FLAGS...]]}
seconds=${2:-8}
shift $(($# < 2 ? $# : 2))
display=:$((90 + RANDOM % 100))
data=$(mktemp -d)
runtime=$(mktemp -d)
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$game" "$xvfb" 2>/dev/null || true; rm -rf "$data" "$runtime"' EXIT
sleep 1
DISPLAY=$display XDG_RUNTIME_DIR=$runtime SDL_AUDIODRIVER=dummy "$program" --login guest --data-dir "$data" \
  "$@" 2>"$data/log.txt" &
game=$!
window=$(DISPLAY=$display xdotool search --sync --name Tuskara | head -1)
sleep 6  # the start-up and the park's first frames

# CPU seconds of the whole process (all its threads, the GL rasteriser's too) from /proc.
cpu() { awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) / hz }' "/proc/$game/stat"; }
share() {
  local before after
  before=$(cpu)
  sleep "$seconds"
  after=$(cpu)
  awk -v a="$before" -v b="$after" -v s="$seconds" 'BEGIN { printf "%.1f %% of a core", (b - a) / s * 100 }'
}
echo "shown: $(share)"
DISPLAY=$display xdotool windowunmap "$window"
sleep 0.5
echo "hidden: $(share)"
grep -h "renderer" "$data/log.txt" || true
