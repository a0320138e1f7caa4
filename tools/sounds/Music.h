// The park's music: three pieces of a minute or more. Each is built from sections over an eight-bar
// progression; the melody is walked out of the scale by a seeded chance, so a section that comes back is the
// same tune with its ending, its octave or its harmony changed, and the piece never repeats itself exactly.
// The pieces start and end quietly: the game plays them one after another in a shuffled round.
#pragma once

#include <functional>
#include <vector>

#include "Synth.h"

namespace sounds {

// A piece's key and pulse.
struct Tune {
    double bpm = 120.0;    // quarter-note beats a minute
    int eighthsPerBar = 8;  // 8 for four beats a bar, 6 for three
    std::vector<int> scale;  // the pitch classes the melody walks on
    int low = 60;           // the melody's range, as MIDI notes
    int high = 84;

    double Eighth() const { return 30.0 / bpm; }
    double Bar() const { return eighthsPerBar * Eighth(); }
};

using Chord = std::vector<int>;  // MIDI notes, lowest first; the first is the root

struct MelodyNote {
    int eighth = 0;   // from the start of the section
    int length = 1;   // in eighths
    int pitch = 60;
};

// How a section that comes back differs from the first time.
struct Variation {
    unsigned seed = 1;           // the tune: the same seed walks the same melody
    unsigned endingSeed = 0;     // when set, the last two bars are walked again with this seed
    int octave = 0;              // moves the melody by octaves
    bool harmony = false;        // adds a line a third below
};

// The rhythms a bar's melody may take, in eighths; a negative length is a rest.
inline const std::vector<std::vector<int>>& Rhythms(int eighthsPerBar) {
    static const std::vector<std::vector<int>> four = {{2, 2, 2, 2}, {3, 1, 2, 2}, {2, 2, 4},    {1, 1, 2, 2, 2},
                                                       {4, -2, 2},   {2, -1, 1, 4}, {6, 2},     {2, 1, 1, 4}};
    static const std::vector<std::vector<int>> three = {{2, 2, 2}, {3, 1, 2}, {4, 2}, {2, 1, 1, 2}, {-2, 2, 2}};
    return eighthsPerBar == 6 ? three : four;
}

inline bool InChord(int pitch, const Chord& chord) {
    for (int note : chord) {
        if ((pitch - note) % 12 == 0) return true;
    }
    return false;
}

// Walks a melody over `chords`, one bar each: small steps along the scale, landing on a tone of the chord at
// the start of each bar, and ending the last bar on a long chord tone.
inline std::vector<MelodyNote> WalkMelody(const Tune& tune, const std::vector<Chord>& chords, unsigned seed,
                                          int firstBar = 0) {
    Chance chance(seed);
    std::vector<int> ladder;
    for (int pitch = tune.low; pitch <= tune.high; ++pitch) {
        for (int pitchClass : tune.scale) {
            if (pitch % 12 == pitchClass) ladder.push_back(pitch);
        }
    }
    int rung = static_cast<int>(ladder.size()) / 2;
    std::vector<MelodyNote> melody;
    for (std::size_t bar = static_cast<std::size_t>(firstBar); bar < chords.size(); ++bar) {
        const bool last = bar + 1 == chords.size();
        const auto& rhythm = last ? std::vector<int>{2, 6} : Rhythms(tune.eighthsPerBar)[static_cast<std::size_t>(
                                                                 chance.Pick(static_cast<int>(
                                                                     Rhythms(tune.eighthsPerBar).size())))];
        int eighth = static_cast<int>(bar) * tune.eighthsPerBar;
        for (std::size_t i = 0; i < rhythm.size(); ++i) {
            const int length = rhythm[i];
            if (length < 0) {
                eighth -= length;
                continue;
            }
            rung += chance.Pick(5) - 2;
            if (i == 0 || (last && i + 1 == rhythm.size())) {
                // Slide to the nearest chord tone, so each bar's first note sits in its harmony.
                for (int reach = 0; reach < 4; ++reach) {
                    if (rung + reach < static_cast<int>(ladder.size()) &&
                        InChord(ladder[static_cast<std::size_t>(rung + reach)], chords[bar])) {
                        rung += reach;
                        break;
                    }
                    if (rung - reach >= 0 && InChord(ladder[static_cast<std::size_t>(rung - reach)], chords[bar])) {
                        rung -= reach;
                        break;
                    }
                }
            }
            rung = std::clamp(rung, 0, static_cast<int>(ladder.size()) - 1);
            melody.push_back({eighth, length, ladder[static_cast<std::size_t>(rung)]});
            eighth += length;
        }
    }
    return melody;
}

// The melody of one section as the variation has it.
inline std::vector<MelodyNote> SectionMelody(const Tune& tune, const std::vector<Chord>& chords,
                                             const Variation& variation) {
    auto melody = WalkMelody(tune, chords, variation.seed);
    if (variation.endingSeed != 0) {
        const int endingBar = static_cast<int>(chords.size()) - 2;
        std::erase_if(melody, [&](const MelodyNote& note) { return note.eighth >= endingBar * tune.eighthsPerBar; });
        const auto ending = WalkMelody(tune, chords, variation.endingSeed, endingBar);
        melody.insert(melody.end(), ending.begin(), ending.end());
    }
    for (auto& note : melody) note.pitch += 12 * variation.octave;
    return melody;
}

// The lead and its optional harmony a diatonic third below.
inline void PlayMelody(Take& take, const Tune& tune, double start, const std::vector<MelodyNote>& melody,
                       const Variation& variation, const Wave& wave, double volume, double decay, double vibrato) {
    for (const auto& note : melody) {
        const double at = start + note.eighth * tune.Eighth();
        const double seconds = note.length * tune.Eighth() + 0.3;
        Play(take, {at, seconds, MidiToHertz(note.pitch), volume, 0.01, decay, vibrato}, wave);
        if (!variation.harmony) continue;
        int below = note.pitch - 3;
        bool inScale = false;
        for (int pitchClass : tune.scale) inScale = inScale || (below % 12 + 12) % 12 == pitchClass;
        if (!inScale) below = note.pitch - 4;
        Play(take, {at, seconds, MidiToHertz(below), volume * 0.45, 0.01, decay, vibrato}, wave);
    }
}

// A soft shaker: a short burst of bright noise.
inline void Shake(Take& take, Chance& chance, double start, double volume) {
    const long first = std::lround(start * SampleRate);
    double previous = 0.0;
    for (long i = 0; i < SampleRate / 25; ++i) {
        const double noise = chance.Unit();
        const double bright = noise - previous;  // a first difference leaves the hiss, not the rumble
        previous = noise;
        take.Add(first + i, volume * bright * std::exp(-static_cast<double>(i) / (SampleRate * 0.008)));
    }
}

struct Section {
    std::vector<Chord> chords;
    Variation variation;
    bool busy = false;  // the accompaniment's fuller form: arpeggios or the shaker
};

// How a piece plays one bar under its melody: given the bar's chord, where the bar starts and whether the
// section is one of the busier ones.
using Accompaniment = std::function<void(Take&, const Chord&, double barStart, bool busy)>;

// The instrument that plays the melody.
struct Lead {
    Wave wave;
    double volume = 0.2;
    double decay = 1e9;
    double vibrato = 0.0;
};

// Plays the sections one after another, each bar's accompaniment and then the section's melody, and lets
// `ending` ring out over two closing bars.
inline Take PlaySections(const Tune& tune, const std::vector<Section>& sections, const Accompaniment& accompany,
                         const Lead& lead, const std::vector<int>& ending, double endingVolume, double endingSwell) {
    Take take(static_cast<double>(sections.size() * 8 + 2) * tune.Bar(), false);
    double at = 0.0;
    for (const auto& section : sections) {
        for (std::size_t bar = 0; bar < section.chords.size(); ++bar) {
            accompany(take, section.chords[bar], at + static_cast<double>(bar) * tune.Bar(), section.busy);
        }
        const auto melody = SectionMelody(tune, section.chords, section.variation);
        PlayMelody(take, tune, at, melody, section.variation, lead.wave, lead.volume, lead.decay, lead.vibrato);
        at += static_cast<double>(section.chords.size()) * tune.Bar();
    }
    Pad(take, at, 2 * tune.Bar(), ending, endingVolume, endingSwell);
    take.Normalise(0.5);
    take.FadeEnds(0.05);
    return take;
}

// Morning in the park: C major at 120 beats a minute, a bell-like tune over soft chords and a round bass.
inline Take MorningPiece() {
    const Tune tune{120.0, 8, {0, 2, 4, 5, 7, 9, 11}, 67, 88};
    const std::vector<Chord> verse = {{48, 64, 67, 72}, {45, 64, 69, 72}, {41, 65, 69, 72}, {43, 62, 67, 71},
                                      {48, 64, 67, 72}, {45, 64, 69, 72}, {38, 62, 65, 69}, {43, 62, 65, 71}};
    const std::vector<Chord> bridge = {{41, 65, 69, 72}, {43, 62, 67, 71}, {40, 64, 67, 71}, {45, 64, 69, 72},
                                       {41, 65, 69, 72}, {43, 62, 67, 71}, {48, 64, 67, 72}, {43, 62, 65, 71}};
    const std::vector<Section> sections = {{verse, {11}, false},
                                           {verse, {11, 12}, true},
                                           {bridge, {13, 0, -1}, false},
                                           {verse, {11, 14, 0, true}, true}};
    const auto accompany = [&tune](Take& take, const Chord& chord, double barStart, bool busy) {
        Pad(take, barStart - 0.2, tune.Bar() + 0.4, {chord.begin() + 1, chord.end()}, 0.035);
        for (int beat : {0, 4}) {
            Play(take, {barStart + beat * tune.Eighth(), 0.9, MidiToHertz(chord[0]), 0.3, 0.01, 0.35}, Sine);
        }
        if (!busy) return;
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int pitch = chord[1 + static_cast<std::size_t>(eighth) % (chord.size() - 1)] - 12;
            Play(take, {barStart + eighth * tune.Eighth(), 0.4, MidiToHertz(pitch), 0.07, 0.004, 0.12}, Marimba);
        }
    };
    // The last chord rings out over the closing bars.
    return PlaySections(tune, sections, accompany, {Bell, 0.2, 0.25, 0.0}, {48, 55, 64, 67, 72}, 0.04, 1.5);
}

// A stroll: F major in three at 108 beats a minute, a marimba tune over a bass and soft after-beats, a shaker.
inline Take StrollPiece() {
    const Tune tune{108.0, 6, {5, 7, 9, 10, 0, 2, 4}, 65, 86};
    const std::vector<Chord> verse = {{41, 65, 69, 72}, {38, 65, 69, 74}, {46, 65, 70, 74}, {36, 64, 67, 72},
                                      {41, 65, 69, 72}, {43, 65, 70, 74}, {36, 64, 67, 70}, {41, 65, 69, 72}};
    const std::vector<Chord> bridge = {{46, 65, 70, 74}, {45, 64, 69, 72}, {43, 65, 70, 74}, {36, 64, 67, 72},
                                       {46, 65, 70, 74}, {45, 64, 69, 72}, {43, 67, 70, 74}, {36, 64, 67, 70}};
    const std::vector<Section> sections = {{verse, {21}, false},
                                           {verse, {21, 22}, true},
                                           {bridge, {23}, true},
                                           {verse, {21, 24, 0, true}, true},
                                           {bridge, {25, 26, -1}, false}};
    Chance shaker(29);
    const auto accompany = [&tune, &shaker](Take& take, const Chord& chord, double barStart, bool busy) {
        Play(take, {barStart, 1.0, MidiToHertz(chord[0]), 0.32, 0.01, 0.4}, Sine);
        for (int beat : {2, 4}) {
            for (std::size_t note = 1; note < chord.size(); ++note) {
                Play(take, {barStart + beat * tune.Eighth(), 0.3, MidiToHertz(chord[note] - 12), 0.06, 0.004, 0.1},
                     Marimba);
            }
        }
        if (!busy) return;
        for (int eighth = 0; eighth < 6; ++eighth) {
            Shake(take, shaker, barStart + eighth * tune.Eighth(), eighth % 2 == 0 ? 0.05 : 0.03);
        }
    };
    return PlaySections(tune, sections, accompany, {Marimba, 0.24, 0.3, 0.0}, {41, 53, 60, 65, 69}, 0.04, 1.2);
}

// Evening: A minor at 84 beats a minute, a breathy tune with a slight vibrato over long, slowly swelling
// chords; its middle adds bell arpeggios.
inline Take EveningPiece() {
    const Tune tune{84.0, 8, {9, 11, 0, 2, 4, 5, 7}, 64, 84};
    const std::vector<Chord> verse = {{45, 60, 64, 69}, {41, 60, 65, 69}, {48, 60, 64, 67}, {43, 59, 62, 67},
                                      {45, 60, 64, 69}, {38, 62, 65, 69}, {40, 59, 64, 68}, {45, 60, 64, 69}};
    const std::vector<Chord> bridge = {{41, 60, 65, 69}, {43, 59, 62, 67}, {48, 60, 64, 67}, {45, 60, 64, 69},
                                       {38, 62, 65, 69}, {43, 62, 65, 71}, {40, 59, 64, 68}, {40, 59, 62, 68}};
    const std::vector<Section> sections = {{verse, {31}, false},  {bridge, {32}, true},
                                           {verse, {31, 33, 0, true}, false}};
    const auto accompany = [&tune](Take& take, const Chord& chord, double barStart, bool busy) {
        Pad(take, barStart - 0.6, tune.Bar() + 1.2, {chord.begin() + 1, chord.end()}, 0.045, 1.0);
        Play(take, {barStart, tune.Bar(), MidiToHertz(chord[0]), 0.3, 0.05, 1.2}, Sine);
        if (!busy) return;
        for (int eighth = 0; eighth < 8; eighth += 2) {
            const int pitch = chord[1 + static_cast<std::size_t>(eighth / 2) % (chord.size() - 1)] + 12;
            Play(take, {barStart + eighth * tune.Eighth(), 1.0, MidiToHertz(pitch), 0.06, 0.003, 0.35}, Bell);
        }
    };
    return PlaySections(tune, sections, accompany, {Breath, 0.2, 1e9, 0.004}, {45, 57, 64, 69, 72}, 0.045, 2.0);
}

}  // namespace sounds
