/*
 * Raises the tutorial's begin and completion events, both only while the stored flag is unset.
 */
#include "game/screens/SimpleTutorial.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/SceneInstance.h"

SimpleTutorial* SimpleTutorial::Instance() { return SceneInstance<SimpleTutorial>::Get(); }

bool SimpleTutorial::Completed() const {
    // Only a completed state is cached; until then each call reads the preference again.
    if (!complete && engine::PlayerPrefs::GetInt(CompleteKey, 0) > 0) complete = true;
    return complete;
}

void SimpleTutorial::Begin() {
    if (!Completed()) StartCoroutine(BeginNextFrame());
}

void SimpleTutorial::Complete() {
    if (Completed()) return;
    // Raised before the flag is stored, so listeners still see Completed() as false.
    onComplete.Invoke();
    engine::PlayerPrefs::SetInt(CompleteKey, 1);
}

engine::Routine SimpleTutorial::BeginNextFrame() {
    co_await engine::NextFrame{};
    onBegin.Invoke();
}
