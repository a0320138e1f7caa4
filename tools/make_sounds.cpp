// Writes the game's sounds as small WAV files (16-bit PCM, mono, 22050 Hz) into the folder it is given.
// Everything is synthesised from a few simple instruments, so the sounds can be changed here and made again
// without any audio tool. The output is the same on every run.
//
//   g++ -std=c++20 -O2 -Wall -Wextra -o /tmp/make_sounds tools/make_sounds.cpp && /tmp/make_sounds content/sound

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 22050;
constexpr double Tau = 2.0 * std::numbers::pi;

// A mono take being mixed. A looping take is circular: what sounds past its end comes back at its start, so
// the loop point has no gap and no click.
class Take {
public:
    Take(double seconds, bool looping)
        : _samples(static_cast<std::size_t>(std::lround(seconds * SampleRate)), 0.0), _looping(looping) {}

    void Add(long index, double value) {
        const long size = static_cast<long>(_samples.size());
        if (_looping) index = ((index % size) + size) % size;
        if (index < 0 || index >= size) return;
        _samples[static_cast<std::size_t>(index)] += value;
    }

    // Scales the take so that its loudest sample reaches `peak`.
    void Normalise(double peak) {
        double loudest = 0.0;
        for (double sample : _samples) loudest = std::max(loudest, std::abs(sample));
        if (loudest == 0.0) return;
        for (double& sample : _samples) sample *= peak / loudest;
    }

    const std::vector<double>& samples() const { return _samples; }

private:
    std::vector<double> _samples;
    bool _looping;
};

double MidiToHertz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A waveform as a function of the phase in cycles.
using Wave = std::function<double(double)>;

double Sine(double cycles) { return std::sin(Tau * cycles); }

// A mellow square: its first three odd harmonics only, so high notes do not alias into hiss.
double SoftSquare(double cycles) {
    return Sine(cycles) + Sine(3 * cycles) / 3.0 + Sine(5 * cycles) / 5.0;
}

// A buzzy sawtooth from its first eight harmonics.
double Buzz(double cycles) {
    double sum = 0.0;
    for (int harmonic = 1; harmonic <= 8; ++harmonic) sum += Sine(harmonic * cycles) / harmonic;
    return sum;
}

// A plucked or struck note: a short linear attack, then an exponential decay with time constant `decay`,
// and a short fade to silence at `seconds` so the note never ends on a step.
struct Note {
    double start = 0.0;
    double seconds = 0.0;
    double hertz = 0.0;
    double volume = 1.0;
    double attack = 0.005;
    double decay = 1e9;
};

void Play(Take& take, const Note& note, const Wave& wave) {
    constexpr double fade = 0.02;
    const long first = std::lround(note.start * SampleRate);
    const long count = std::lround(note.seconds * SampleRate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double envelope = std::min(1.0, t / note.attack) * std::exp(-t / note.decay);
        envelope *= std::min(1.0, (note.seconds - t) / fade);
        take.Add(first + i, note.volume * envelope * wave(note.hertz * t));
    }
}

// A soft sustained chord: slow swell in and out.
void Pad(Take& take, double start, double seconds, const std::vector<int>& notes, double volume) {
    const double swell = 0.4;
    const long first = std::lround(start * SampleRate);
    const long count = std::lround(seconds * SampleRate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double envelope = std::min({1.0, t / swell, (seconds - t) / swell});
        double chord = 0.0;
        for (int note : notes) chord += Sine(MidiToHertz(note) * t);
        take.Add(first + i, volume * envelope * chord);
    }
}

// The looping music under the park: four bars (C, A minor, F, G) at 120 beats a minute, eight seconds.
Take Background() {
    constexpr double eighth = 0.25;
    constexpr double bar = 8 * eighth;
    Take take(4 * bar, true);
    const std::vector<std::vector<int>> chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const std::vector<int> roots = {36, 45, 41, 43};
    // One bar of eighths per chord; 0 is a rest.
    const std::vector<std::vector<int>> melody = {{76, 0, 79, 84, 79, 0, 76, 74},
                                                  {72, 0, 76, 81, 79, 76, 72, 0},
                                                  {77, 0, 81, 84, 81, 0, 77, 76},
                                                  {74, 79, 83, 79, 74, 0, 71, 0}};
    for (std::size_t b = 0; b < chords.size(); ++b) {
        const double barStart = static_cast<double>(b) * bar;
        // Each chord swells into the next one; the last wraps round into the first.
        Pad(take, barStart - 0.2, bar + 0.4, chords[b], 0.06);
        for (double beat : {0.0, 4 * eighth}) {
            Play(take, {barStart + beat, 0.9, MidiToHertz(roots[b]), 0.35, 0.01, 0.35}, Sine);
        }
        for (std::size_t step = 0; step < melody[b].size(); ++step) {
            if (melody[b][step] == 0) continue;
            const double start = barStart + static_cast<double>(step) * eighth;
            Play(take, {start, 0.6, MidiToHertz(melody[b][step]), 0.22, 0.006, 0.18},
                 [](double cycles) { return Sine(cycles) + 0.25 * Sine(2 * cycles); });
        }
    }
    take.Normalise(0.4);
    return take;
}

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
    // A faint inharmonic partial makes the notes shimmer like small bells.
    const Wave bell = [](double cycles) { return Sine(cycles) + 0.3 * Sine(2.76 * cycles); };
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Play(take, {0.06 * static_cast<double>(i), 0.6, MidiToHertz(notes[i]), 0.7, 0.002, 0.15}, bell);
    }
    Play(take, {0.3, 0.6, MidiToHertz(103), 0.35, 0.002, 0.2}, bell);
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

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::filesystem::path& file, const Take& take) {
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(take.samples().size() * 2);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);              // size of the format block
    PutLittleEndian(out, 1, 2);               // PCM
    PutLittleEndian(out, 1, 2);               // mono
    PutLittleEndian(out, SampleRate, 4);
    PutLittleEndian(out, SampleRate * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);               // bytes per frame
    PutLittleEndian(out, 16, 2);              // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (double sample : take.samples()) {
        const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
        PutLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
    }
    return static_cast<bool>(out.flush());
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
        {"start", Start}, {"Background", Background}, {"Buy", Buy},
        {"Error", Error}, {"Itemget", Itemget},       {"roulette", Roulette}};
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
