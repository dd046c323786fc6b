// The game scene's objects for merging, the income style, the options and the away screen: the
// splash and tutorial, the vault and gift services, the automatic merger, the away screen, the
// new-item reveal, the quick-merge button, the option toggles and the board's effects. Built
// after the board, so they start after it.
#include "game/scene/GameSceneMerging.h"

#include <functional>
#include <string>

#include "engine/render/Light.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/board/AutoMerger.h"
#include "game/board/MergeManager.h"
#include "game/board/NewItemDisplay.h"
#include "game/board/TimeSinceAwayHandler.h"
#include "game/progression/GiftManager.h"
#include "game/progression/Vault.h"
#include "game/scene/GameSceneParts.h"
#include "game/screens/BasicSplashScreen.h"
#include "game/screens/SimpleTutorial.h"
#include "game/screens/UIScreen.h"

namespace {

engine::Text* Label(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

engine::GameObject* Part(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent);
}

engine::Button* ButtonTo(const char* name, engine::GameObject* parent, std::function<void()> press) {
    auto* button = Part(name, parent)->AddComponent<engine::Button>();
    button->onClick.Add(std::move(press));
    return button;
}

engine::Toggle* ToggleTo(const char* name, engine::GameObject* parent, std::function<void(bool)> change) {
    auto* toggle = Part(name, parent)->AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(false);  // the options shown at start are set by the board
    toggle->onValueChanged.Add(std::move(change));
    return toggle;
}

// The screen object stays inactive until opened; the handler beside it runs its waits.
TimeSinceAwayHandler* BuildAwayScreen(engine::GameObject& canvas, BasicSplashScreen* splash) {
    auto* handler = Part("TimeSinceAway", &canvas)->AddComponent<TimeSinceAwayHandler>();
    engine::GameObject* screenObject = ScreenObject("AwayScreen", &canvas);
    handler->screen = screenObject->AddComponent<UIScreen>();
    // The offer stands until it is collected: a back key that closed it would drop the gold.
    handler->screen->canBeForcedClosed = false;
    handler->basicSplash = splash;
    handler->displayText = Label("DisplayText", screenObject);
    handler->earnedText = Label("EarnedText", screenObject);
    handler->collectButton = ButtonTo("Collect", screenObject, [handler] { handler->Collect(); })->GetGameObject();
    LocalisedLabel("Label", handler->collectButton, "away_collect");
    // "or collect": the plain collection offered beside the double and triple buttons.
    handler->orText = ButtonTo("Or", screenObject, [handler] { handler->Collect(); })->GetGameObject();
    LocalisedLabel("OrText", handler->orText, "away_collect");
    handler->doubleButton = ButtonTo("Double", screenObject, [handler] { handler->DoubleUp(); });
    engine::GameObject* doubleObject = handler->doubleButton->GetGameObject();
    handler->adButtonDoubleText = LocalisedLabel("DoubleText", doubleObject, "away_double");
    handler->adButtonWatchText = LocalisedLabel("WatchText", doubleObject, "away_watch");
    handler->loadingText = LocalisedLabel("LoadingText", doubleObject, "away_loading");
    handler->spinner = Part("Spinner", doubleObject);
    handler->tripleButton = ButtonTo("Triple", screenObject, [handler] { handler->TripleEarnings(); });
    // The handler writes it: the price, or why tripling is refused.
    handler->tripleText = Label("Label", handler->tripleButton->GetGameObject());
    return handler;
}

void BuildQuickMerge(MergeManager& board, engine::GameObject& canvas) {
    engine::GameObject* button =
        ButtonTo("QuickMerge", &canvas, [&board] { board.QuickMergeItems(); })->GetGameObject();
    LocalisedLabel("Label", button, "qm_button");
    board.quickMergeText = Label("QuickMergeText", &canvas);
    engine::GameObject* cooldown = Part("QuickMergeCooldown", button);
    // Over the whole button, a shade that empties as the cooldown runs out.
    cooldown->AddComponent<engine::RectTransform>()->StretchToParent();
    board.quickMergeCooldown = cooldown->AddComponent<engine::Image>();
    board.quickMergeCooldown->color = {0, 0, 0, 0.5f};
    board.quickMergeCooldown->raycastTarget = false;
    board.quickMergeCooldown->SetFillAmount(0);
}

void BuildIncomeStyle(MergeManager& board, engine::GameObject& canvas) {
    engine::GameObject* style =
        ButtonTo("IncomeStyle", &canvas, [&board] { board.CycleIncomeStyle(); })->GetGameObject();
    board.incomeStyleText = Label("IncomeStyleText", style);
}

void BuildOptions(MergeManager& board, engine::GameObject& canvas) {
    engine::GameObject* options = Part("Options", &canvas);
    options->SetActive(false);
    board.scientificToggle = ToggleTo("Scientific", options, [&board](bool on) { board.SetUseScientific(on); });
    board.popoffToggle = ToggleTo("ModifiedPopoff", options, [&board](bool on) { board.SetShowModifiedPopoff(on); });
    board.backgroundToggle = ToggleTo("HideBackground", options, [&board](bool on) { board.SetShowBackground(on); });
    board.runeToggle = ToggleTo("Runes", options, [&board](bool on) { board.SetShowRunes(on); });
    board.syncToggle = ToggleTo("SyncIncome", options, [&board](bool on) { board.SetSync(on); });
    board.powerSaverToggle = ToggleTo("PowerSaver", options, [&board](bool on) { board.SetPowerSaver(on); });
    board.offlineMergeToggle = ToggleTo("OfflineMerge", options, [&board](bool on) { board.SetMergeOffline(on); });
    board.oldShaderToggle = ToggleTo("OldShader", options, [&board](bool on) { board.SetUseOldShader(on); });
}

void BuildBoardEffects(MergeManager& board) {
    engine::GameObject& boardObject = *board.GetGameObject();
    board.backgroundObject = Part("Background", &boardObject);
    board.outliner = boardObject.AddComponent<engine::OutlineEffect>();
    board.directionalLight = Part("Directional Light", nullptr)->AddComponent<engine::Light>();
    board.gemSprite = Part("GemSprite", &boardObject)->AddComponent<engine::SpriteRenderer>();
    board.gemSprite->spriteName = "gem";
    board.gemSprite->color.a = 0;
    board.gemSprite->raycastTarget = false;  // a gem over a tile never takes the tile's drags
    board.gemEffect = Part("GemEffect", &boardObject)->AddComponent<engine::ParticleSystem>();
    board.mergeEffect = Part("MergeEffect", &boardObject)->AddComponent<engine::ParticleSystem>();
}

}  // namespace

void BuildTutorial() { Part("Tutorial", nullptr)->AddComponent<SimpleTutorial>(); }

void BuildMerging(GameSceneParts& parts) {
    MergeManager& board = *parts.board;
    engine::GameObject& canvas = *parts.canvas;
    auto* splash = Part("Splash", &canvas)->AddComponent<BasicSplashScreen>();
    BuildTutorial();
    Part("Vault", nullptr)->AddComponent<Vault>();
    Part("Gifts", nullptr)->AddComponent<GiftManager>();
    Part("AutoMerger", nullptr)->AddComponent<AutoMerger>();
    board.timeSinceAwayScreen = BuildAwayScreen(canvas, splash);
    board.newItemScreen = ScreenObject("NewItemScreen", &canvas)->AddComponent<NewItemDisplay>();
    BuildQuickMerge(board, canvas);
    BuildIncomeStyle(board, canvas);
    BuildOptions(board, canvas);
    BuildBoardEffects(board);
}
