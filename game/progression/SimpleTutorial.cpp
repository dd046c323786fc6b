/*
 * Raises onBegin for a player without the stored completion mark, a frame after Begin, so
 * listeners added later in that frame are still reached.
 */
#include "game/progression/SimpleTutorial.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/board/SceneInstance.h"

SimpleTutorial* SimpleTutorial::Instance() { return SceneInstance<SimpleTutorial>::Get(); }

bool SimpleTutorial::Completed() const { return engine::PlayerPrefs::GetInt("tutComplete", 0) > 0; }

void SimpleTutorial::Begin() {
    if (!Completed()) StartCoroutine(BeginNextFrame());
}

engine::Routine SimpleTutorial::BeginNextFrame() {
    co_await engine::NextFrame{};
    onBegin.Invoke();
}
