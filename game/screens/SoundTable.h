#pragma once
// The game's sounds as notes, from Tuning/Sounds.json: each sound key's notes and the music
// loop, rendered into clips by the scene. A sound is
//   {"key": "coin", "wave": "square", "beat": 1, "length": 0, "notes": [
//       {"at": 0, "length": 0.08, "note": 83, "gain": 0.2, "wave": "sine", "slide": 0}, ...]}
// where "at" and "length" count beats of "beat" seconds (1 when left out, so plain seconds), a
// note is a semitone number (69 is 440 Hz, fractions allowed), "wave" ("sine", "triangle",
// "square", "noise"; "sine" when left out) may be set for the sound and changed per note, and
// the sound's "length" (beats, optional) pads a loop to its full bars. A refused table is logged
// and every sound plays silent.

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/ToneNote.h"
#include "game/core/TuningFile.h"

class SoundTable {
public:
    struct Sound {
        std::string key;
        std::vector<engine::ToneNote> notes;  // in seconds and hertz
        float length = 0.0f;                  // seconds; 0 to end with the last note
    };

    // Far longer than any effect or loop needs, short enough to render at start.
    static constexpr float MaxSeconds = 30.0f;

    std::vector<Sound> sounds;
    Sound music;

    static std::optional<SoundTable> Load();
    static std::optional<SoundTable> Read(TuningFile& file);
    const Sound* Find(const std::string& key) const;

private:
    static Sound ReadSound(TuningFile& file, const TuningFile::Json& object, const std::string& entry);
    static engine::ToneNote ReadNote(TuningFile& file, const TuningFile::Json& object, const std::string& entry,
                                     float beat, engine::Waveform wave);
    static void CheckKeys(TuningFile& file, const std::vector<Sound>& sounds);
};
