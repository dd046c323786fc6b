/*
 * Turns a list of notes into a clip in two stages. Render fixes the sample count and length at
 * once and leaves a loader in the clip. When that loader runs, Samples has AddNote mix each note
 * into a silent buffer, then clamps the sum. Phase is counted in turns, 0 to 1, throughout.
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr float AttackSeconds = 0.005f;

// Sine of a phase in turns (0..1), within 0.1 % of the true value and far cheaper.
float FastSine(float phase) {
    const float x = (phase < 0.5f ? phase : phase - 1.0f) * 2.0f;  // -1..1, a half turn each way
    // A parabola through the sine's zeros and peaks, which the next line bends closer to it: phase
    // 1/12 gives x = 1/6, y = 0.556 and a result of 0.5.
    const float y = 4.0f * (x - x * std::fabs(x));
    return 0.225f * (y * std::fabs(y) - y) + y;
}

// A fixed sequence of uniform values in -1..1 (a linear congruential generator).
class NoiseSequence {
public:
    explicit NoiseSequence(unsigned seed) : state(seed * 2654435761u + 1u) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state;
};

float WaveAt(Waveform wave, float phase, NoiseSequence& noise) {
    switch (wave) {
        case Waveform::Triangle:
            return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case Waveform::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Noise:
            return noise.Next();
        case Waveform::Sine:
            break;
    }
    return FastSine(phase);
}

// A quick rise, then a fall that reaches silence exactly at the note's end.
float Envelope(int index, int attack, int count) {
    if (index < attack) return static_cast<float>(index) / static_cast<float>(attack);
    const float fall = static_cast<float>(count - index) / static_cast<float>(count - attack);
    return fall * fall;
}

int SampleIndex(float seconds, int sampleRate) {
    return static_cast<int>(std::lround(std::max(seconds, 0.0f) * static_cast<float>(sampleRate)));
}

}  // namespace

AudioClipPtr ToneSynth::Render(std::string name, const std::vector<ToneNote>& notes, float length, int sampleRate) {
    float end = std::max(length, 0.0f);
    for (const ToneNote& note : notes) end = std::max(end, note.start + note.length);
    const auto count = static_cast<std::size_t>(SampleIndex(end, sampleRate));
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    // Taken from the rounded count rather than from `end`, so it matches the samples the loader
    // makes.
    clip->length = static_cast<float>(count) / static_cast<float>(sampleRate);
    // The notes are captured by value, because the loader may run after the caller's list is gone.
    clip->loader = [notes, count, sampleRate] { return Samples(notes, count, sampleRate); };
    return clip;
}

std::vector<float> ToneSynth::Samples(const std::vector<ToneNote>& notes, std::size_t count, int sampleRate) {
    std::vector<float> samples(count, 0.0f);
    for (std::size_t i = 0; i < notes.size(); ++i) AddNote(samples, notes[i], sampleRate, static_cast<unsigned>(i));
    // Clamped once, after all notes are mixed: two peaks of 0.8 add to 1.6 and become 1.
    for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
    return samples;
}

void ToneSynth::AddNote(std::vector<float>& samples, const ToneNote& note, int sampleRate, unsigned seed) {
    const int first = SampleIndex(note.start, sampleRate);
    // Start and length are rounded separately and may together pass the buffer's end by a sample,
    // so the count is cut to the room left.
    const int count = std::min(SampleIndex(note.length, sampleRate), static_cast<int>(samples.size()) - first);
    if (count <= 1) return;
    // 110 samples at 22050 Hz, less for a short note. Staying between 1 and count - 1 keeps both
    // divisors in Envelope above zero.
    const int attack = std::clamp(SampleIndex(AttackSeconds, sampleRate), 1, count / 4 + 1);
    // The pitch moves by the same ratio each sample, so the slide is even in semitones.
    const float rise = std::exp2(note.slide / 12.0f / static_cast<float>(count));
    float step = note.frequency / static_cast<float>(sampleRate);
    float phase = 0.0f;
    NoiseSequence noise(seed);
    for (int i = 0; i < count; ++i) {
        samples[static_cast<std::size_t>(first + i)] +=
            note.gain * Envelope(i, attack, count) * WaveAt(note.wave, phase, noise);
        phase += step;
        phase -= std::floor(phase);
        // A slide of 12 doubles the step over the note.
        step *= rise;
    }
}

}  // namespace engine
