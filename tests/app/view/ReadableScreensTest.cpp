// The full scene as a player reads it: every button, under each screen it can open, has a label
// of at least 4.5:1 against what is painted under it, and the selected tab is marked.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/core/Player.h"
#include "app/view/FramePainter.h"
#include "app/view/WindowSpace.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BoardShops.h"
#include "game/board/BoardTiles.h"
#include "game/board/CenterToObject.h"
#include "game/progression/StatTracker.h"
#include "game/progression/UpgradeController.h"
#include "game/screens/UIScreen.h"
#include "support/TemporaryFolder.h"
#include "support/app/view/LabelContrast.h"

namespace {

constexpr double LeastContrast = 4.5;

// Boots a real player on a temporary data folder and fills the board, so the tests judge the frame
// that app::PaintFrame would give in play. Buttons and screens are found through engine searches,
// then matched with the draw commands by text, colour and position, because the checks have only
// the commands to go by.
class ReadableScreensTest : public ::testing::Test {
protected:
    ReadableScreensTest() : player(Options(folder)) {
        engine::Log::SetSink([](const engine::LogLine&) {});
        player.Boot();
        player.Step(kFrame);
        const std::vector<CenterToObject*>& tiles = BoardTiles::Find()->Tiles();
        // The index runs from 0 to 7 and starts over, so tile 9 gets 1; this puts a spread of
        // different items on the board.
        for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->SetupAtIndex(static_cast<int>(i % 8), false);
        // A reached achievement, so that its claim button can be pressed.
        StatTracker::Instance()->SetStat("merges", 1e6);
        player.RunFrames(2);
    }

    static app::PlayerOptions Options(const testing_support::TemporaryFolder& folder) {
        app::PlayerOptions options;
        options.dataDir = folder.Path();
        return options;
    }

    // Only a canvas on the topmost object decides. Nested canvases are passed over on the way up,
    // and an object whose top parent has no canvas counts as not on screen.
    static bool OnScreenCanvas(const engine::GameObject& object) {
        for (const engine::GameObject* o = &object; o; o = o->GetParent())
            if (const auto* canvas = o->GetComponent<engine::Canvas>(); canvas && !o->GetParent())
                return canvas->IsScreenSpace();
        return false;
    }

    // Takes the world corners as screen points and drops their depth, which suits screen-space
    // canvases only. Callers must rule out other canvases first.
    static engine::Rect WindowBox(const engine::RectTransform& rect) {
        app::Corners corners;
        const auto world = rect.GetWorldCorners();
        for (std::size_t i = 0; i < world.size(); ++i) corners[i] = app::ScreenToWindow(world[i].ToVector2());
        return app::BoundingBox(corners);
    }

    // The texts a button shows of its own.
    static std::set<std::string> OwnTexts(const engine::GameObject& button) {
        std::set<std::string> texts;
        for (const engine::Text* text : button.GetComponentsInChildren<engine::Text>())
            if (!text->text.empty()) texts.insert(text->text);
        return texts;
    }

    // Each visible label of a shown button in the frame, with its contrast.
    static void ExpectReadableButtons() {
        // One painted frame serves all the buttons, and the index of a label in it is what lets
        // LabelContrast find that label among the other commands.
        const app::DrawList frame = app::PaintFrame();
        for (const engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
            const engine::GameObject& object = *button->GetGameObject();
            const auto* rect = object.GetComponent<engine::RectTransform>();
            if (!rect || !OnScreenCanvas(object)) continue;
            const engine::Rect box = WindowBox(*rect);
            const std::set<std::string> texts = OwnTexts(object);
            for (std::size_t i = 0; i < frame.commands.size(); ++i) {
                const auto* label = std::get_if<app::TextLabel>(&frame.commands[i]);
                // A label belongs to the button if it shows one of the button's texts and its
                // centre lies in the button's box. Text alone would not do, as several buttons may
                // share a caption. Labels faded to almost nothing are skipped.
                if (!label || !texts.contains(label->text) || label->colour.a < 0.01f ||
                    !box.Contains(label->box.Center()))
                    continue;
                EXPECT_GE(testing_support::LabelContrast(frame, i), LeastContrast)
                    << object.Name() << " \"" << label->text << "\"";
            }
        }
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    // Must stay above the player: members are built in this order, and the player's options read
    // the folder's path. Destruction runs the other way, so the folder goes last.
    testing_support::TemporaryFolder folder;
    app::Player player;
};

TEST_F(ReadableScreensTest, EveryButtonLabelIsReadableUnderEveryScreen) {
    SCOPED_TRACE("board");
    ExpectReadableButtons();
    // The argument brings in inactive screens too, which closed ones may be.
    for (UIScreen* screen : engine::FindObjectsOfType<UIScreen>(true)) {
        SCOPED_TRACE(screen->GetGameObject()->Name());
        screen->Open();
        player.RunFrames(60);  // until it has faded in
        ExpectReadableButtons();
        // Closes without a fade, so that this screen does not cover the next one when that is
        // checked.
        screen->CloseInstant();
        player.RunFrames(2);
    }
}

// The strip under a tab shows in the tab selected, in no other.
TEST_F(ReadableScreensTest, OnlyTheSelectedTabIsMarked) {
    UpgradeController& upgrades = *BoardShops::Find()->BoardObject()->GetComponent<UpgradeController>();
    upgrades.upgradeScreen->Open();
    // The wait matters for more than looks: the mark is recognised by its exact colour, and a
    // screen still fading in would paint it with a lower alpha.
    player.RunFrames(60);
    auto marked = [](const engine::Button& tab) {
        const engine::Rect box = WindowBox(*tab.GetGameObject()->GetComponent<engine::RectTransform>());
        // The colour is read from the image itself, so it is known even for a tab whose strip is
        // not painted.
        const engine::Color mark = tab.GetGameObject()->Find("Selected")->GetComponent<engine::Image>()->color;
        const app::DrawList frame = app::PaintFrame();
        for (const app::DrawCommand& command : frame.commands)
            if (const auto* quad = std::get_if<app::FilledQuad>(&command);
                quad && quad->colour == mark && box.Contains(app::BoundingBox(quad->corners).Center()))
                return true;
        return false;
    };
    EXPECT_TRUE(marked(*upgrades.standardButton));
    EXPECT_FALSE(marked(*upgrades.epicButton));
    upgrades.SelectEpic();
    player.RunFrames(2);
    // Both tabs are checked again after the switch, so a mark that stayed put or showed under both
    // would fail.
    EXPECT_FALSE(marked(*upgrades.standardButton));
    EXPECT_TRUE(marked(*upgrades.epicButton));
}

}  // namespace
