/*
 * Enters the screen and sound classes in the type registry, each under a text name, through one
 * function that takes the registry to fill.
 */
#include "game/screens/ScreenTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/screens/AudioManager.h"
#include "game/screens/BasicSplashScreen.h"
#include "game/screens/KeySoundPair.h"
#include "game/screens/SimpleTutorial.h"
#include "game/screens/UIGenericWrapper.h"
#include "game/screens/UIIndexID.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIParticles.h"
#include "game/screens/UIReorder.h"
#include "game/screens/UIScreen.h"
#include "game/screens/UIScreenWrapper.h"
#include "game/screens/UIWrapper.h"

void RegisterScreenTypes(engine::TypeRegistry& registry) {
    // The one entry marked abstract; the wrappers below are registered as ordinary classes.
    registry.Class<UIWrapper>("UIWrapper").Abstract();
    registry.Class<UIScreenWrapper>("UIScreenWrapper");
    registry.Class<UIGenericWrapper>("UIGenericWrapper");
    registry.Class<UIIndexID>("UIIndexID");
    registry.Class<UIScreen>("UIScreen");
    registry.Class<UIManager>("UIManager");
    registry.Class<UIParticles>("UIParticles");
    // A nested class goes by its outer class's name, a "+" and its own name.
    registry.Class<UIParticles::ParticlePair>("UIParticles+ParticlePair");
    registry.Class<UIReorder>("UIReorder");
    // A plain struct, not a behaviour, listed because AudioManager's scene wiring holds a list of
    // them.
    registry.Class<KeySoundPair>("KeySoundPair");
    registry.Class<AudioManager>("AudioManager");
    registry.Class<SimpleTutorial>("SimpleTutorial");
    registry.Class<BasicSplashScreen>("BasicSplashScreen");
}
