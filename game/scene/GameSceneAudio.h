#pragma once
// The sound manager with its effects and music sources over the given clips; the game scene's
// BuildAudio renders them from the sound table.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/screens/KeySoundPair.h"

// Without a music clip the music source stays silent, at full volume.
void BuildAudio(std::vector<KeySoundPair> effects, engine::AudioClipPtr music);
