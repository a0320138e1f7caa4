// Writes the game's sounds as small WAV files (16-bit PCM, mono, 22050 Hz) into the folder it is given.
// Everything is synthesised from a few simple instruments (sounds/Synth.h), so the sounds can be changed here
// and made again without any audio tool. The output is the same on every run.
//
//   g++ -std=c++20 -O2 -Wall -Wextra -o /tmp/make_sounds tools/make_sounds.cpp && /tmp/make_sounds content/sound

#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "sounds/Ambience.h"
#include "sounds/Music.h"
#include "sounds/Synth.h"

namespace {

using namespace sounds;

// The start of the game: a rising C major arpeggio that lands on a held top note.
Take Start() {
    Take take(1.0, false);
    const std::vector<int> notes = {72, 76, 79, 84};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        Play(take, {0.11 * static_cast<double>(i), last ? 0.6 : 0.2, MidiToHertz(notes[i]), last ? 1.0 : 0.8,
                    0.004, last ? 0.3 : 0.08},
             SoftSquare);
    }
    Play(take, {0.33, 0.6, MidiToHertz(76), 0.4, 0.01, 0.3}, Sine);
    Play(take, {0.33, 0.6, MidiToHertz(79), 0.4, 0.01, 0.3}, Sine);
    take.Normalise(0.7);
    return take;
}

// A coin: a short B5 jumping to a ringing E6.
Take Buy() {
    Take take(0.4, false);
    Play(take, {0.0, 0.07, MidiToHertz(83), 0.8, 0.002, 1e9}, SoftSquare);
    Play(take, {0.07, 0.33, MidiToHertz(88), 0.8, 0.002, 0.09}, SoftSquare);
    take.Normalise(0.6);
    return take;
}

// A ticket paid at a lane: a small, soft coin, two quick bell notes well below the purchase coin's level,
// short enough that a steady stream of them stays a light patter.
Take Coin() {
    Take take(0.3, false);
    Play(take, {0.0, 0.12, MidiToHertz(88), 0.6, 0.002, 0.04}, Bell);
    Play(take, {0.05, 0.25, MidiToHertz(95), 0.8, 0.002, 0.07}, Bell);
    take.Normalise(0.3);
    return take;
}

// Something went wrong: two low, slightly beating buzzes.
Take Error() {
    Take take(0.42, false);
    for (double start : {0.0, 0.22}) {
        Play(take, {start, 0.18, 98.0, 1.0, 0.01, 0.4}, Buzz);
        Play(take, {start, 0.18, 103.0, 0.6, 0.01, 0.4}, Buzz);
    }
    take.Normalise(0.6);
    return take;
}

// A reward: a quick run up high bell-like notes that ring on.
Take Itemget() {
    Take take(0.9, false);
    const std::vector<int> notes = {84, 88, 91, 96, 100};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Play(take, {0.06 * static_cast<double>(i), 0.6, MidiToHertz(notes[i]), 0.7, 0.002, 0.15}, Bell);
    }
    Play(take, {0.3, 0.6, MidiToHertz(103), 0.35, 0.002, 0.2}, Bell);
    take.Normalise(0.6);
    return take;
}

// The spinning wheel: a tick for every step of the wheel, fast at first and slowing down as the wheel does
// (0.1 s, then 0.2 s, then 0.4 s apart, as for the longest spin), over a whirr that fades with the speed. The
// game stops it when the wheel stops.
Take Roulette() {
    Take take(5.6, false);
    std::minstd_rand noise(7);
    const auto randomUnit = [&noise] {
        return 2.0 * static_cast<double>(noise() - noise.min()) / static_cast<double>(noise.max() - noise.min()) -
               1.0;
    };
    std::vector<double> ticks;
    double at = 0.0;
    for (int step = 0; step < 29; ++step) {
        ticks.push_back(at);
        at += step < 15 ? 0.1 : step < 25 ? 0.2 : 0.4;
    }
    for (double tick : ticks) {
        Play(take, {tick, 0.03, 2200.0, 0.5, 0.0005, 0.006}, Sine);
        const long first = std::lround(tick * SampleRate);
        for (long i = 0; i < SampleRate / 50; ++i) {
            take.Add(first + i, 0.3 * randomUnit() * std::exp(-static_cast<double>(i) / (SampleRate * 0.003)));
        }
    }
    // The whirr: noise through a gentle low-pass, loud while the wheel is fast.
    double smoothed = 0.0;
    const long count = std::lround(at * SampleRate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        smoothed += 0.08 * (randomUnit() - smoothed);
        const double speed = t < 1.5 ? 1.0 : t < 3.5 ? 0.5 : 0.2;
        take.Add(i, 0.25 * speed * std::min(1.0, t / 0.05) * std::min(1.0, (at - t) / 0.1) * smoothed);
    }
    take.Normalise(0.5);
    return take;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sounds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<std::pair<std::string, std::function<Take()>>> sounds = {
        {"start", Start},
        {"Background", MorningPiece},
        {"Background_stroll", StrollPiece},
        {"Background_evening", EveningPiece},
        {"ambience_crowd", CrowdMurmur},
        {"ambience_birds", Birds},
        {"Buy", Buy},
        {"coin", Coin},
        {"Error", Error},
        {"Itemget", Itemget},
        {"roulette", Roulette}};
    for (const auto& [name, make] : sounds) {
        const auto file = folder / (name + ".wav");
        if (!WriteWav(file, make())) {
            std::cerr << "make_sounds: could not write " << file << '\n';
            return 1;
        }
        std::cout << file.string() << '\n';
    }
    return 0;
}
