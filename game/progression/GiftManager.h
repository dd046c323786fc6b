#pragma once
// The gifts that appear on the board and the gift screen. Every ten to twenty minutes of scaled
// time a gift is put on a random empty tile, but only when a rewarded advert could be shown;
// tapping it opens the screen with a random gift: its standard choice, and its boosted choice for
// watching an advert (the advert-only form hides the standard one). Now and then the vault bonus
// opens instead. The tile and the hurry after an absence come from the board's events.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/progression/Gift.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class UIScreen;

class GiftManager : public engine::Behaviour {
    VORN_CLASS(GiftManager, engine::Behaviour)

public:
    static constexpr const char* Placement = "Gift_Claim";
    static constexpr float HurriedWait = 20;
    // Added to the wait after a gift was placed, so that two gifts never stand at once.
    static constexpr float PlacedExtraWait = 15;

    // The one in the scene; null when the scene has none.
    static GiftManager* Instance();

    // A tapped gift; `adOnly` hides the standard reward.
    void OpenGiftMenu(bool adOnly);
    // The next gift comes soon: the player is back after an absence.
    void HurryFirstGift();
    int TimesHurried() const { return hurried; }
    void ClaimStandard();
    void ClaimBoost();
    void ProcessBoost();

    // Gems of a gift, reported with the source "giftGems<gems>".
    static void AddGems(int gems);
    // "30mins": the gold of 30 minutes of every shop's income; another number: formatted;
    // anything else: as it is.
    static std::string ParseInput(std::string_view format);

    float NextGift() const { return nextGift; }
    // Null while no gift is open.
    const Gift* SelectedGift() const;

    std::vector<Gift> gifts;
    float minTime = 600;
    float maxTime = 1200;
    bool giftsActive = true;

    // Scene data; every part may be absent.
    UIScreen* giftScreen = nullptr;
    engine::Text* standardText = nullptr;
    engine::Text* boostText = nullptr;
    engine::Button* watchAdButton = nullptr;
    std::vector<engine::GameObject*> hideAdOnly;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // A gift tapped on the board: only the advert's reward after two days of the starter
    // offer, and half the time after twelve hours.
    void OpenTappedGift();
    void TryPlaceGift();
    float RandomWait() const;
    void CloseGift();

    float nextGift = 600;
    int selectedGift = -1;
    bool adOnlyShown = false;
    int hurried = 0;
    engine::EventHandle giftTapped, awayEarningsOffered;
};
