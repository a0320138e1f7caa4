// The instruments the sound maker plays with: a take to mix into, a few waveforms, struck and held notes, a
// seeded noise source and the WAV writer. Header-only, so the maker stays one command to build.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace sounds {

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

    // Fades the first and last `seconds` in and out, for a piece that starts and ends in silence.
    void FadeEnds(double seconds) {
        const long fade = std::lround(seconds * SampleRate);
        const long size = static_cast<long>(_samples.size());
        for (long i = 0; i < std::min(fade, size); ++i) {
            const double gain = static_cast<double>(i) / static_cast<double>(fade);
            _samples[static_cast<std::size_t>(i)] *= gain;
            _samples[static_cast<std::size_t>(size - 1 - i)] *= gain;
        }
    }

    double seconds() const { return static_cast<double>(_samples.size()) / SampleRate; }
    const std::vector<double>& samples() const { return _samples; }

private:
    std::vector<double> _samples;
    bool _looping;
};

inline double MidiToHertz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A waveform as a function of the phase in cycles.
using Wave = std::function<double(double)>;

inline double Sine(double cycles) { return std::sin(Tau * cycles); }

// A mellow square: its first three odd harmonics only, so high notes do not alias into hiss.
inline double SoftSquare(double cycles) { return Sine(cycles) + Sine(3 * cycles) / 3.0 + Sine(5 * cycles) / 5.0; }

// A buzzy sawtooth from its first eight harmonics.
inline double Buzz(double cycles) {
    double sum = 0.0;
    for (int harmonic = 1; harmonic <= 8; ++harmonic) sum += Sine(harmonic * cycles) / harmonic;
    return sum;
}

// A wooden bar: the fundamental with a faint fourth partial, as a marimba's tuned bar has.
inline double Marimba(double cycles) { return Sine(cycles) + 0.12 * Sine(4 * cycles); }

// A small bell: a faint inharmonic partial makes it shimmer.
inline double Bell(double cycles) { return Sine(cycles) + 0.3 * Sine(2.76 * cycles); }

// A soft flute-like tone: mostly fundamental, a touch of the octave.
inline double Breath(double cycles) { return Sine(cycles) + 0.18 * Sine(2 * cycles) + 0.05 * Sine(3 * cycles); }

// A plucked or struck note: a short linear attack, then an exponential decay with time constant `decay`,
// and a short fade to silence at `seconds` so the note never ends on a step. `vibrato` is the depth of a
// slow pitch wobble as a share of the pitch.
struct Note {
    double start = 0.0;
    double seconds = 0.0;
    double hertz = 0.0;
    double volume = 1.0;
    double attack = 0.005;
    double decay = 1e9;
    double vibrato = 0.0;
};

inline void Play(Take& take, const Note& note, const Wave& wave) {
    constexpr double fade = 0.02;
    constexpr double wobble = 5.0;  // vibrato cycles a second
    const long first = std::lround(note.start * SampleRate);
    const long count = std::lround(note.seconds * SampleRate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double envelope = std::min(1.0, t / note.attack) * std::exp(-t / note.decay);
        envelope *= std::min(1.0, (note.seconds - t) / fade);
        const double bend = note.vibrato * note.hertz / (Tau * wobble) * std::sin(Tau * wobble * t);
        take.Add(first + i, note.volume * envelope * wave(note.hertz * t + bend));
    }
}

// A soft sustained chord: a swell in and out of `swell` seconds.
inline void Pad(Take& take, double start, double seconds, const std::vector<int>& notes, double volume,
                double swell = 0.4) {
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

// A seeded source of chance, so every run writes the same bytes.
class Chance {
public:
    explicit Chance(unsigned seed) : _engine(seed) {}
    // Evenly between -1 and 1.
    double Unit() { return 2.0 * Between(0.0, 1.0) - 1.0; }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_engine); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_engine); }
    bool OneIn(int count) { return Pick(count) == 0; }

private:
    std::mt19937 _engine;
};

inline void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline bool WriteWav(const std::filesystem::path& file, const Take& take) {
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

}  // namespace sounds
