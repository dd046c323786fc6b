#pragma once
// Renders notes into a clip, so the game's sounds are made from small tables rather than
// recordings. The clip knows its length at once and makes its samples when it is first loaded. Every note rises in a
// few milliseconds and falls back to silence by its end, so a clip starts and ends at rest and a looped clip joins
// without a click. Noise is drawn from a fixed sequence: the same notes always give the same samples.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ToneNote.h"

namespace engine {

class ToneSynth {
public:
    static constexpr int SampleRate = 22050;

    // The clip lasts until the last note ends, or `length` seconds when that is longer (a loop's
    // bar); samples of overlapping notes add up and are held within -1..1.
    static AudioClipPtr Render(std::string name, const std::vector<ToneNote>& notes, float length = 0.0f,
                               int sampleRate = SampleRate);

private:
    static std::vector<float> Samples(const std::vector<ToneNote>& notes, std::size_t count, int sampleRate);
    static void AddNote(std::vector<float>& samples, const ToneNote& note, int sampleRate, unsigned seed);
};

}  // namespace engine
