/*
 * Turns the tuning file's entries into notes in seconds and hertz, and accepts or refuses the
 * table as a whole. Load opens the file and Read takes the sounds, checks their keys and then
 * takes the music. A failed check is handed to the file through Refuse and reading goes on, so the
 * verdict comes from LogProblems at the end.
 */
#include "game/screens/SoundTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"

namespace {

constexpr std::array<std::string_view, 4> WaveNames{"sine", "triangle", "square", "noise"};
constexpr float HighestNote = 127.0f;
constexpr float MaxBeat = 10.0f;

// A stream prints 0.001 and 30 in short form, where std::to_string would pad them with zeros.
std::string Text(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 and 57 gives 220.
float Frequency(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

engine::Waveform WaveOf(TuningFile& file, const TuningFile::Json& object, const std::string& entry,
                        engine::Waveform fallback) {
    // Without a "wave" of its own a note takes its sound's wave, and a sound takes sine.
    if (!object.is_object() || !object.contains("wave")) return fallback;
    return file.Enum<engine::Waveform>(object, "wave", entry, WaveNames);
}

void RequireWithin(TuningFile& file, const std::string& entry, std::string_view what, float value, float low,
                   float high) {
    // Both limits are allowed values.
    if (value < low || value > high)
        file.Refuse(entry, std::string(what) + " must be within " + Text(low) + " and " + Text(high));
}

// Looks at every note, since the last one listed need not end last. Notes ending at 1.5 s with a
// length of 2 s give 2 s.
float EndOf(const SoundTable::Sound& sound) {
    float end = sound.length;
    for (const engine::ToneNote& note : sound.notes) end = std::max(end, note.start + note.length);
    return end;
}

}  // namespace

std::optional<SoundTable> SoundTable::Load() {
    TuningFile file("Sounds");
    return Read(file);
}

std::optional<SoundTable> SoundTable::Read(TuningFile& file) {
    SoundTable table;
    table.sounds = file.ReadList<Sound>("sounds", [](TuningFile& f, const TuningFile::Json& object,
                                                     const std::string& entry) { return ReadSound(f, object, entry); });
    CheckKeys(file, table.sounds);
    const TuningFile::Json* music =
        file.Root().is_object() && file.Root().contains("music") ? &file.Root()["music"] : nullptr;
    if (music)
        table.music = ReadSound(file, *music, "music");
    else
        file.Refuse("music", "\"music\" is missing");
    // A true result accepts the table; otherwise nothing of it is handed out, not even the entries
    // that read well.
    if (file.LogProblems()) return table;
    engine::Log::Error("Sound: " + file.Label() + " refused; every sound plays silent");
    return std::nullopt;
}

// The pointer leads into `sounds`, so it holds only while that list is unchanged. An unknown key
// gives nullptr.
const SoundTable::Sound* SoundTable::Find(const std::string& key) const {
    auto found = std::find_if(sounds.begin(), sounds.end(), [&](const Sound& sound) { return sound.key == key; });
    return found == sounds.end() ? nullptr : &*found;
}

SoundTable::Sound SoundTable::ReadSound(TuningFile& file, const TuningFile::Json& object, const std::string& entry) {
    Sound sound;
    sound.key = file.String(object, "key", entry);
    const float beat = file.Float(object, "beat", entry, 1.0f);
    RequireWithin(file, entry, "\"beat\"", beat, 0.001f, MaxBeat);
    // Turned from beats into seconds here: 8 beats of 0.5 s make 4 s. Left out, it is 0 and the
    // last note decides the end.
    sound.length = file.Float(object, "length", entry, 0.0f) * beat;
    const engine::Waveform wave = WaveOf(file, object, entry, engine::Waveform::Sine);
    const TuningFile::Json& notes = file.Array(object, "notes", entry);
    if (notes.empty()) file.Refuse(entry, "has no notes");
    for (std::size_t i = 0; i < notes.size(); ++i)
        sound.notes.push_back(ReadNote(file, notes[i], entry + " note " + std::to_string(i), beat, wave));
    // Needed beside the checks on each note: one starting at 20 s and lasting 15 s passes both of
    // its own, yet ends at 35 s, past the limit of 30.
    RequireWithin(file, entry, "its length in seconds", EndOf(sound), 0.0f, MaxSeconds);
    return sound;
}

engine::ToneNote SoundTable::ReadNote(TuningFile& file, const TuningFile::Json& object, const std::string& entry,
                                      float beat, engine::Waveform wave) {
    engine::ToneNote note;
    const float at = file.Float(object, "at", entry);
    const float length = file.Float(object, "length", entry);
    const float pitch = file.Float(object, "note", entry);
    note.gain = file.Float(object, "gain", entry);
    note.slide = file.Float(object, "slide", entry, 0.0f);
    note.wave = WaveOf(file, object, entry, wave);
    // Limits apply to seconds, after the beat is multiplied in: "at" 4 with a beat of 0.5 counts
    // as 2 s.
    RequireWithin(file, entry, "\"at\" in seconds", at * beat, 0.0f, MaxSeconds);
    RequireWithin(file, entry, "\"length\" in seconds", length * beat, 0.001f, MaxSeconds);
    RequireWithin(file, entry, "\"note\"", pitch, 0.0f, HighestNote);
    RequireWithin(file, entry, "\"gain\"", note.gain, 0.0f, 1.0f);
    RequireWithin(file, entry, "\"slide\"", note.slide, -48.0f, 48.0f);
    note.start = at * beat;
    note.length = length * beat;
    note.frequency = Frequency(pitch);
    return note;
}

void SoundTable::CheckKeys(TuningFile& file, const std::vector<Sound>& sounds) {
    std::set<std::string> seen;
    // Empty keys are passed over, so several of them do not count as duplicates. The music is not
    // in this list, so its key may match a sound's.
    for (const Sound& sound : sounds)
        if (!sound.key.empty() && !seen.insert(sound.key).second)
            file.Refuse("sounds", "the key \"" + sound.key + "\" is given twice");
}
