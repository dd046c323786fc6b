#pragma once
// The gem store, the second tab of the upgrade screen: a list of items bought with gems, each
// opening a pop-up with its description, the amount it gives and its price. It also keeps the
// player's first-start reference time, which the board's gift tiles ask about, and the two
// time-span texts that other screens show. One source file per concern:
//   EpicUpgradeController.cpp       the items, the pop-up and purchase
//   EpicUpgradeControllerTime.cpp   the reference time and the time-span texts
//   EpicUpgradeControllerItems.cpp  the items' tuning rows (Tuning/GemStore.json)
//
// The reference time is fixed at the first start to 24 hours after it, on the
// clock-change-resistant clock, and stored under "starterEnd" as the board's date text.

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/progression/EpicUpgrade.h"
#include "game/progression/EpicUpgradeGrant.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
class TypeRegistry;
}  // namespace engine
namespace Vorn::Save {
class SaveValueString;
}
class TuningFile;
class UIScreen;

// One tuning row of the store: the item, what buying it gives and its title in the list.
struct EpicUpgradeRow {
    EpicUpgradeDefinition item;
    EpicUpgradeGrant grant;
    std::string title;  // localisation key
};

class EpicUpgradeController final : public engine::Behaviour {
    VORN_CLASS(EpicUpgradeController, engine::Behaviour)

public:
    static constexpr float FirstStartGraceHours = 24;

    // The stored instance, else the first in the active scene; null when there is none.
    static EpicUpgradeController* Instance();
    // The rows of a store table; empty, with every problem logged, when refused.
    static std::vector<EpicUpgradeRow> ReadItems(TuningFile& file);

    // ---- Items and the pop-up; an id that names no item is ignored
    void Select(const std::string& id);
    void Purchase() {
        double gemCost = 0;
        Purchase(selectedID, gemCost);
    }
    bool Purchase(const std::string& itemId, double& gemCost);
    const EpicUpgrade* Find(std::string_view id) const;

    // ---- Scrolling the list
    void OpenOnInstant() { OpenAtPos(1); }
    void OpenAtPos(float position);
    void OpenOnBoxes() { OpenAtPos(boxPos); }
    void OpenOnGems() { OpenAtPos(gemPos); }

    // ---- Texts
    // "2hrs": the formatted gold of that many hours of income; another number: formatted;
    // anything else as it is.
    std::string ParseInput(const std::string& format) const;
    std::string FormatDescription(const std::string& description, const std::string& format) const;
    // "time_hm" from one hour on, else "time_ms".
    static std::string FormatCountdown(engine::TimeSpan span);
    // Hours, minutes and seconds components, unpadded: "1:5:9".
    static std::string FormatWithColons(engine::TimeSpan span);

    // ---- Reference time
    // Whether at least `hours` have passed since the reference time.
    bool GetHasElapsed(float hours) const;
    const engine::DateTime& ReferenceTime() const { return starterEnd; }

    // ---- Scene data; items are not moved once listed, so their events stay wired
    std::deque<EpicUpgrade> epicUpgrades;
    std::string selectedID;
    UIScreen* popup = nullptr;
    engine::Text* popupDescription = nullptr;
    engine::GameObject* currencyObject = nullptr;
    engine::Text* currencyText = nullptr;
    engine::Image* currencyIcon = nullptr;
    std::string goldIcon;  // sprite names
    std::string gemIcon;
    engine::Text* costText = nullptr;
    engine::Button* purchaseButton = nullptr;
    engine::GameObject* getMoreButton = nullptr;
    engine::ScrollRect* content = nullptr;
    float gemPos = 0.2375f;
    float boxPos = 0.75625f;
    float permaPos = 0.51875f;

    // Filled by the save registry; the key stands in EpicUpgradeControllerTime.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueString* saveStarterEnd = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowItem(const EpicUpgrade& item);
    engine::Routine StoreReferenceTime();

    std::map<std::string, const EpicUpgrade*, std::less<>> epicDictionary;
    engine::DateTime starterEnd;
};
