#!/bin/bash
# Makes the pictures in docs/images: every docs/images/*-script.txt played by the offscreen window in English
# and in Korean at 1280x720 and at 800x600, and in Chinese (Taiwan) and Russian at 1280x720. A picture the
# scripts name shots/NAME.png lands as docs/images/NAME.png (English, 1280x720), NAME-ko.png (Korean),
# NAME-tw.png (Chinese (Taiwan)), NAME-ru.png (Russian), NAME-800.png and NAME-ko-800.png.
#   bash docs/images/make-pictures.sh build/test/tuskara
set -euo pipefail
shopt -s nullglob
images="$(cd "$(dirname "$0")" && pwd)"
game="$(realpath "$1")"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A data folder for one run: the language in its settings, and what the script's first lines ask for.
prepare() {
    local data="$1" language="$2" script="$3"
    mkdir -p "$data"
    printf 'tuskara-settings 1\nlanguage=int:%s\n' "$language" > "$data/settings.txt"
    case "$script" in
        shop) cp "$images/shop-record.es3" "$data/myfile.es3" ;;
        rewards) cp "$images/rewards-record.es3" "$data/myfile.es3" ;;
        look-newpark | look-animals) cp "$images/$script-record.es3" "$data/myfile.es3" ;;
        leaderboard)
            mkdir -p "$data/cloud/leaderboard"
            printf 'tuskara-cloud 1\nkind=folder\naddress=%s\n' "$data/cloud" > "$data/cloud.txt"
            printf 'tuskara-score 1\nid=a1\nname=Tundra Park\nscore=5120\nat=1\n' > "$data/cloud/leaderboard/a1.score"
            printf 'tuskara-score 1\nid=b2\nname=초원 동물원\nscore=1\nat=1\n' > "$data/cloud/leaderboard/b2.score" ;;
    esac
}

# Plays one script; a script that stops early (a screen that did not come) is reported and the rest go on.
play() {
    local data="$1" size="$2" now="$3" script="$4"
    (cd "$work/run" && TUSKARA_ADS=instant TUSKARA_AD_REFILL=0 "$game" --fast --login guest --size "$size" \
        --now "$now" --data-dir "$data" --input "$images/$script-script.txt" > /dev/null) ||
        echo "$script at $size stopped early: its pictures so far are kept" >&2
}



# The stored language and the pictures' suffix.
declare -A suffixes=([10]="" [23]="-ko" [40]="-tw" [30]="-ru")

for size in 1280x720 800x600; do
    languages="10 23 40 30"
    [ "$size" = 800x600 ] && languages="10 23"
    for language in $languages; do
        suffix="${suffixes[$language]}"
        [ "$size" = 800x600 ] && suffix="$suffix-800"
        for script in first-session park-screens settings-screens shop rewards leaderboard screenshot; do
            # Some scripts write shots/NAME.png, others docs/images/NAME.png: both land in one folder.
            rm -rf "$work/run" && mkdir -p "$work/run/shots" "$work/run/docs"
            ln -s "$work/run/shots" "$work/run/docs/images"
            data="$work/data-$script"
            rm -rf "$data" && prepare "$data" "$language" "$script"
            play "$data" "$size" 2026-12-22T09:30:00Z "$script"
            # The welcome back comes hours after the first session, in the same park.
            [ "$script" = first-session ] && play "$data" "$size" 2026-12-22T13:00:00Z offline
            for shot in "$work/run/shots"/*.png; do
                name="$(basename "$shot" .png)"
                cp "$shot" "$images/$name$suffix.png"
            done
        done
    done
done

# The park's look at three zooms, in a new park and in one with every animal, at three window sizes (English):
# look-PARK-ZOOM.png at 1280x720, with -800 and -1920 for the other two.
for size in 800x600 1280x720 1920x1080; do
    suffix=""
    [ "$size" = 800x600 ] && suffix="-800"
    [ "$size" = 1920x1080 ] && suffix="-1920"
    for park in newpark animals; do
        rm -rf "$work/run" && mkdir -p "$work/run/shots"
        data="$work/data-look-$park"
        rm -rf "$data" && prepare "$data" 10 "look-$park"
        play "$data" "$size" 2026-12-22T09:30:00Z park-look
        for zoom in far open near; do
            [ -f "$work/run/shots/look-$zoom.png" ] && cp "$work/run/shots/look-$zoom.png" "$images/look-$park-$zoom$suffix.png"
        done
    done
done
