// The park's ambience: two seamless loops the game mixes under the music. The crowd's murmur is many far
// voices talking in syllables and phrases, too muffled to make out; the birds are a few kinds of call, now
// near, now far, over a faint breeze. The game raises the murmur with the number of visitors.
#pragma once

#include "Synth.h"

namespace sounds {

// A two-pole resonator: rings at `hertz`, as a vowel's formant does.
class Resonator {
public:
    Resonator(double hertz, double bandwidth) {
        const double radius = std::exp(-std::numbers::pi * bandwidth / SampleRate);
        _feedback1 = 2.0 * radius * std::cos(Tau * hertz / SampleRate);
        _feedback2 = -radius * radius;
        _gain = 1.0 - radius;
    }
    double operator()(double input) {
        const double output = _gain * input + _feedback1 * _last + _feedback2 * _beforeLast;
        _beforeLast = _last;
        _last = output;
        return output;
    }

private:
    double _feedback1, _feedback2, _gain;
    double _last = 0.0, _beforeLast = 0.0;
};

// One syllable of a far voice: a buzz at the voice's pitch, shaped by one vowel formant, swelling in and out.
inline void Syllable(Take& take, double start, double seconds, double pitch, double formant, double volume) {
    Resonator vowel(formant, 180.0);
    double muffled = 0.0;
    const long first = std::lround(start * SampleRate);
    const long count = std::lround(seconds * SampleRate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double envelope = std::sin(std::numbers::pi * t / seconds);
        // The pitch sinks a little through the syllable, as speech does.
        const double cycles = pitch * (t - 0.15 * t * t / seconds);
        muffled += 0.35 * (vowel(Buzz(cycles)) - muffled);
        take.Add(first + i, volume * envelope * muffled);
    }
}

inline Take CrowdMurmur() {
    constexpr double seconds = 20.0;
    Take take(seconds, true);
    Chance chance(41);
    for (int voice = 0; voice < 14; ++voice) {
        const double pitch = chance.Between(95.0, 240.0);
        const double volume = chance.Between(0.5, 1.0);
        double at = chance.Between(0.0, seconds);
        const double end = at + seconds;  // each voice talks once round the loop, starting anywhere
        while (at < end) {
            const int syllables = 3 + chance.Pick(7);
            for (int syllable = 0; syllable < syllables; ++syllable) {
                const double length = chance.Between(0.12, 0.28);
                Syllable(take, at, length, pitch * chance.Between(0.92, 1.08), chance.Between(450.0, 1100.0), volume);
                at += length + chance.Between(0.02, 0.08);
            }
            at += chance.Between(0.4, 1.6);
        }
    }
    // A low wash under the voices keeps the murmur from falling silent between phrases.
    double wash = 0.0;
    for (long i = 0; i < static_cast<long>(take.samples().size()); ++i) {
        wash += 0.02 * (chance.Unit() - wash);
        take.Add(i, 0.35 * wash);
    }
    take.Normalise(0.3);
    return take;
}

// A call whose pitch glides from `from` to `to` hertz, with a raised-cosine envelope.
inline void Glide(Take& take, double start, double seconds, double from, double to, double volume) {
    double phase = 0.0;
    const long first = std::lround(start * SampleRate);
    const long count = std::lround(seconds * SampleRate);
    for (long i = 0; i < count; ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(count);
        phase += (from + (to - from) * share) / SampleRate;
        take.Add(first + i, volume * 0.5 * (1.0 - std::cos(Tau * share)) * Sine(phase));
    }
}

// A small bird's run of falling chirps.
inline void Chirps(Take& take, Chance& chance, double start, double volume) {
    const int count = 2 + chance.Pick(5);
    const double top = chance.Between(3500.0, 5200.0);
    for (int chirp = 0; chirp < count; ++chirp) {
        Glide(take, start + chirp * chance.Between(0.1, 0.15), chance.Between(0.04, 0.08), top, top * 0.7, volume);
    }
}

// A two-note whistle: a high note, then a lower one sliding down.
inline void Whistle(Take& take, Chance& chance, double start, double volume) {
    const double high = chance.Between(2600.0, 3200.0);
    Glide(take, start, 0.16, high, high * 1.02, volume);
    Glide(take, start + 0.2, 0.28, high * 0.82, high * 0.74, volume);
}

// A trill: a fast run of short pulses on one pitch.
inline void Trill(Take& take, Chance& chance, double start, double volume) {
    const double pitch = chance.Between(3800.0, 4600.0);
    const int pulses = 10 + chance.Pick(10);
    for (int pulse = 0; pulse < pulses; ++pulse) Glide(take, start + pulse * 0.03, 0.022, pitch, pitch * 0.95, volume);
}

inline Take Birds() {
    constexpr double seconds = 27.0;  // not a multiple of the murmur's loop, so the two never line up the same
    Take take(seconds, true);
    Chance chance(53);
    for (int song = 0; song < 14; ++song) {
        const double at = chance.Between(0.0, seconds);
        const double volume = chance.Between(0.25, 1.0);  // near or far
        switch (chance.Pick(3)) {
            case 0: Chirps(take, chance, at, volume); break;
            case 1: Whistle(take, chance, at, volume); break;
            default: Trill(take, chance, at, 0.6 * volume); break;
        }
    }
    // A faint breeze in the leaves, swelling slowly.
    double breeze = 0.0;
    double previous = 0.0;
    for (long i = 0; i < static_cast<long>(take.samples().size()); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double noise = chance.Unit();
        breeze += 0.1 * ((noise - previous) - breeze);
        previous = noise;
        // Whole cycles over the loop, so the swell joins up at the loop point.
        const double swell = 0.6 + 0.4 * std::sin(Tau * 3.0 * t / seconds);
        take.Add(i, 0.04 * swell * breeze);
    }
    take.Normalise(0.25);
    return take;
}

}  // namespace sounds
