#pragma once
// Lucky boxes: a box of a tier holds a fixed number of random runes, which go into the rune
// inventory the moment the box is shown. The box screen drops the box in, opens it on a tap and
// reveals its runes row by row; each can then be tapped for its details. Several boxes wait in a
// queue, stored as their tiers joined by "," ("1,2"), so that boxes still waiting when the game
// stops are granted at the next start, once. One per game scene. One source file per concern:
//   LuckyBoxManager.cpp        the templates, drawing and the stored queue
//   LuckyBoxManagerReveal.cpp  the box screen and its reveal
// The templates come from Tuning/LuckyBoxes.json.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "game/board/Rune.h"
#include "game/progression/LuckyBoxTemplate.h"
#include "game/progression/RewardRow.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
class TypeRegistry;
}  // namespace engine
namespace Vorn::Save {
class SaveValueString;
}
class RewardSlot;
class RuneManager;
class TuningFile;
class UIScreen;

class LuckyBoxManager : public engine::Behaviour {
    VORN_CLASS(LuckyBoxManager, engine::Behaviour)

public:
    static constexpr float DropInSeconds = 1.5f;
    static constexpr float OpenSeconds = 0.75f;

    // The one made last, else the first found in the loaded scenes; null without one.
    static LuckyBoxManager* Instance();
    // The templates of a box table; empty, with every problem logged, when refused.
    static std::vector<LuckyBoxTemplate> ReadTemplates(TuningFile& file);
    // The tiers of a queue text; parts that are not whole numbers are skipped.
    static std::vector<int> ParseTiers(std::string_view text);
    // Rebuilds boxDictionary from boxTemplates; the first template of a tier wins.
    void BuildDictionary();
    const LuckyBoxTemplate* Find(Tier tier) const;

    // ---- Showing boxes; a tier without template is logged and shows nothing.
    void OpenMenu(int tier);
    void OpenMenu(Tier tier);
    // Queues the tiers of "0,0,2" and shows the first.
    void Setup(std::string_view tierIndices);
    void TapOpen();
    // The reveal, without counting the tap.
    void OpenLuckyBox();
    void PressDone();
    void CloseMenu();
    void OpenPopup(RuneEffect effect, Tier tier);
    void ClosePopup();
    void DEBUGOpenRandomBox();

    // Draws a box's runes into the inventory and saves it once.
    std::vector<Rune> GetRunes(Tier tier);
    // Fills the rows by `format` with `toShow`, hiding the rest; the filled cells in order.
    std::vector<RewardSlot*> Setup(const std::vector<int>& format, const std::vector<Rune>& toShow);

    std::string GetQueueText() const;
    const std::deque<Tier>& BoxQueue() const { return boxQueue; }

    std::vector<LuckyBoxTemplate> boxTemplates;
    std::vector<RewardRow> rows;
    engine::GameObject* rowsDisplay = nullptr;
    engine::GameObject* doneButton = nullptr;
    engine::GameObject* tapToOpen = nullptr;
    engine::GameObject* menuObject = nullptr;
    UIScreen* popup = nullptr;
    RewardSlot* popupDisplay = nullptr;
    engine::Text* popupNameText = nullptr;
    engine::Text* popupDescText = nullptr;
    engine::Animator* animator = nullptr;
    engine::Image* boxImage = nullptr;
    float revealDelay = 0.3f;

    // Filled by the save registry; the key stands in LuckyBoxManager.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueString* saveBoxQueue = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    // The tier of a queued index when a template holds it; otherwise logged, nothing.
    std::optional<Tier> KnownTier(int index, std::string_view where) const;
    void StoreQueue();
    void GrantStoredQueue();
    void ShowNext();
    engine::Routine ShowTapAfterDrop();
    engine::Routine Reveal();

    std::map<Tier, LuckyBoxTemplate> boxDictionary;
    std::deque<Tier> boxQueue;
    std::vector<Rune> runes;
    Tier currentTier = Tier::Common;
    engine::RoutineHandle dropRoutine;
    engine::RoutineHandle revealRoutine;
};
