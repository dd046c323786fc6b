/*
 * Registers AudioSource in the given type registry under the name "Engine.AudioSource".
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) { registry.Class<AudioSource>("Engine.AudioSource"); }

}  // namespace engine
