#pragma once
// One note of a synthesised sound: when it starts and how long it rings (seconds), its pitch,
// its loudness and the shape of its wave. `slide` bends the pitch by that many semitones over
// the note (a rising "whoosh" when positive).

namespace engine {

enum class Waveform { Sine, Triangle, Square, Noise };

struct ToneNote {
    float start = 0.0f;
    float length = 0.1f;
    float frequency = 440.0f;  // hertz
    float gain = 0.5f;         // peak, 0..1
    Waveform wave = Waveform::Sine;
    float slide = 0.0f;  // semitones
};

}  // namespace engine
