/*
 * Exercises the board's tiles in the game scene: what they pay each second, their runes, how an
 * item's mesh is fitted and painted, gifts, dragging and pop-offs. The base fixture pauses the
 * forge and replaces the rune table with round magnitudes, so payments can be worked out by hand;
 * random draws are queued where luck matters. The drag fixture resumes the forge because moves
 * need it, and the pop-off fixture gives slot 0 a rune that doubles every payment. Board options
 * and the random queue are reached through static calls, so tests that change them set them back
 * or clear them.
 */
#include "game/board/CenterToObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/random/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BoardOptions.h"
#include "game/board/BoardTiles.h"
#include "game/board/ForgeSettings.h"
#include "game/board/MultPopoff.h"
#include "game/board/Popoff.h"
#include "game/board/TileBoard.h"
#include "game/board/visuals/ColourHelper.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/RuneManager.h"
#include "support/engine/random/LargestDraw.h"
#include "support/game/board/SceneBoard.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::GameSceneTest;
using testing_support::SceneBoard;

class CenterToObjectTest : public GameSceneTest {
protected:
    // Draws left in the queue by an earlier test would be used up by the first payment here, and a
    // running forge could put items on the tiles under test. The magnitudes are percentages:
    // Earnings 50 adds 0.5, Haste 20 adds 0.2, and Fortune gives a double chance of 1 at Common
    // and 0.1 at Uncommon.
    CenterToObjectTest() {
        engine::Random::ClearQueued();
        PauseForge();
        // Effect, symbol, background, magnitudes by tier.
        runes().allRunes = {{RuneEffect::Earnings, "EarnSymbol", "EarnBack", {50}, "", "", ""},
                            {RuneEffect::Haste, "HasteSymbol", "HasteBack", {20}, "", "", ""},
                            {RuneEffect::Fortune, "LuckSymbol", "LuckBack", {100, 10}, "", "", ""}};
        runes().BuildTemplates();
    }

    static RuneManager& runes() { return *RuneManager::Instance(); }
    double Gold() const { return Wallet().GetCurrency(Currency::Gold); }
    // Changes the shop's own entry for the level, so it has to run before the tile is set up with
    // that level.
    void SetType(int level, ItemType type) const {
        SceneBoard::EditShop(0).shopItems[static_cast<std::size_t>(level)].itemType = type;
    }

    // Points on a sphere of the given diameter: the same extent whatever the item's turn.
    static engine::MeshPtr Ball(float diameter) {
        auto mesh = std::make_shared<engine::Mesh>();
        const int count = 20000;
        // The golden angle, about 2.4 radians, turns each point away from the last so that they
        // spread evenly instead of lining up.
        const double golden = std::numbers::pi * (3 - std::sqrt(5.0));
        for (int i = 0; i < count; ++i) {
            // The half step keeps y strictly between -1 and 1, so the square root below has no
            // negative argument. The first y is 0.99995, which leaves the extent short by far less
            // than the tolerance of the scale test.
            const double y = 1 - 2 * (i + 0.5) / count;
            const double r = std::sqrt(1 - y * y);
            const double a = golden * i;
            mesh->vertices.push_back(engine::Vector3(static_cast<float>(r * std::cos(a)), static_cast<float>(y),
                                                     static_cast<float>(r * std::sin(a))) *
                                     (diameter / 2));
        }
        return mesh;
    }
};

TEST_F(CenterToObjectTest, ADoubleChanceOfOnePaysAStreakOfTwoToTenThatAMissResets) {
    Slot(0).SetupAtIndex(0, false);  // 5 gold a second
    Slot(0).SetRune(0, Rune(RuneEffect::Fortune, Tier::Common));
    // After the queued draws, the generator's largest: it still hits a chance of 1.
    engine::Random::QueueFloats({0, 0.5f, 0.99f, 0, 0});
    // Five draws are queued for six payments, so the sixth comes from this seeded generator.
    engine::Random::InitState(testing_support::SeedOfLargestFirstDraw);
    std::vector<double> paid;
    const double before = Gold();
    for (int second = 0; second < 6; ++second) {
        Slot(0).AddOneSecondsIncome();
        paid.push_back(Slot(0).LastIncome());
    }
    Slot(0).SetRune(0, Rune(RuneEffect::Fortune, Tier::Uncommon));  // a chance of 0.1
    // A draw must lie below the chance: 0.1 misses, pays the plain 5 and ends the streak, then
    // 0.05 hits and starts again at 2 times 5.
    engine::Random::QueueFloats({0.1f, 0.05f});
    for (int second = 0; second < 2; ++second) {
        Slot(0).AddOneSecondsIncome();
        paid.push_back(Slot(0).LastIncome());
    }
    // The streak multiplies by 2, 4, 6, 8 and 10 and then stays at 10, hence 50 twice. The sum is
    // 200 + 5 + 10 = 215.
    EXPECT_EQ(paid, (std::vector<double>{10, 20, 30, 40, 50, 50, 5, 10}));
    EXPECT_DOUBLE_EQ(Gold() - before, 215);
}

TEST_F(CenterToObjectTest, AnActiveItemPaysEverySecondAndAnEmptyOrMergingTileDoesNot) {
    Slot(0).SetupAtIndex(1, false);  // 15 gold a second
    Slot(1).SetupAtIndex(1, false);
    // Slot 1 holds the same item as slot 0, so if a merging tile paid, the total would be 90
    // instead of 45.
    Slot(1).SetMerging();
    const double before = Gold();
    // The extra hundredth carries the clock past the third payment without reaching a fourth.
    AdvanceSeconds(3.01);
    EXPECT_DOUBLE_EQ(Gold() - before, 45);
}

TEST_F(CenterToObjectTest, RunesRaiseTheTilesEarningsSpeedAndLuck) {
    CenterToObject& slot = Slot(0);
    slot.SetRune(0, Rune(RuneEffect::Earnings, Tier::Common));
    slot.SetRune(1, Rune(RuneEffect::Haste, Tier::Common));
    slot.SetRune(2, Rune(RuneEffect::Fortune, Tier::Uncommon));
    // The multiplier is 1 + 0.5 from Earnings + 0.1 from the Fortune chance. Haste counts towards
    // the spawn rate alone, and without Earnings 1.1 is left.
    EXPECT_FLOAT_EQ(slot.TotalMult(), 1.6f);
    EXPECT_FLOAT_EQ(slot.SpawnRate(), 1.2f);
    slot.RemoveRune(0);
    EXPECT_FLOAT_EQ(slot.TotalMult(), 1.1f);
    // The sockets are 0 to 2; an index past them gives no rune instead of failing.
    EXPECT_FALSE(slot.GetRune(3).has_value());
}

TEST_F(CenterToObjectTest, RuneTextKeepsSocketsInOrderAndLoadingKeepsSocketsWithoutAPart) {
    CenterToObject& slot = Slot(2);
    slot.LoadRunes("#1|2#");
    EXPECT_EQ(slot.SaveRunes(), "#1|2#");
    // The text has a part for socket 0 only, so socket 1 keeps the rune loaded before. Empty text
    // is the exception: it clears all three sockets.
    slot.LoadRunes("2|0");
    EXPECT_EQ(slot.SaveRunes(), "2|0#1|2#");
    slot.LoadRunes("");
    EXPECT_EQ(slot.SaveRunes(), "##");
    EXPECT_FALSE(slot.GetHasRune());
}

TEST_F(CenterToObjectTest, TheSocketsAreGivenInOrderWithTheEmptyOnes) {
    Slot(1).LoadRunes("2|0#1|2#");
    // In the text the effect comes before the tier: "2|0" is Fortune at Common and "1|2" is Haste
    // at Rare.
    const std::array<std::optional<Rune>, 3> sockets{Rune(RuneEffect::Fortune, Tier::Common),
                                                     Rune(RuneEffect::Haste, Tier::Rare), std::nullopt};
    EXPECT_EQ(Slot(1).GetRunes(), sockets);
}

TEST_F(CenterToObjectTest, RuneIconsArePackedAndFollowTheShowRunesOption) {
    CenterToObject& slot = Slot(0);
    ASSERT_EQ(slot.runeDisplays.size(), 3u);
    // Socket 0 is empty, yet the first display is used: the icons move up, so a display's index is
    // not its socket's index.
    slot.LoadRunes("#1|0#2|1");
    EXPECT_TRUE(slot.runeDisplays[0].background->ActiveSelf());
    EXPECT_EQ(slot.runeDisplays[0].runeFill->spriteName, "HasteSymbol");
    EXPECT_EQ(slot.runeDisplays[0].runeBack->spriteName, "HasteBack");
    EXPECT_EQ(slot.runeDisplays[1].runeFill->spriteName, "LuckSymbol");
    EXPECT_EQ(slot.runeDisplays[1].runeFill->color, ColourHelper::Instance()->GetTierColour(Tier::Uncommon));
    EXPECT_FALSE(slot.runeDisplays[2].background->ActiveSelf());

    BoardOptions::Current().showRunes = false;
    // The option is written directly and not through a setter, so the displays have to be told to
    // refresh.
    SceneBoard::RefreshRunes();
    EXPECT_FALSE(slot.runeDisplays[0].background->ActiveSelf());
    BoardOptions::Current().showRunes = true;
}

TEST_F(CenterToObjectTest, HeadwearShowsAtItsOwnSizeAndOtherItemsFillTheTile) {
    struct Case {
        ItemType type;
        float meshSize;
        float scale;
    };
    // Helmet and Hat get the same 3.875 from meshes of 0.3 and 2.0, so the mesh size plays no part
    // for headwear. The others are scaled to a fixed extent: a 0.5 ball spans 1.2 as a Sword (0.5
    // * 2.4), 1.0 as a Shield and 0.875 as a Dagger.
    for (const Case& c :
         {Case{ItemType::Helmet, 0.3f, 3.875f}, Case{ItemType::Hat, 2.0f, 3.875f}, Case{ItemType::Circlet, 0.5f, 4.5f},
          Case{ItemType::Sword, 0.5f, 2.4f}, Case{ItemType::Shield, 0.5f, 2.0f}, Case{ItemType::Dagger, 0.5f, 1.75f}}) {
        SetType(1, c.type);
        Slot(0).Setup(Ball(c.meshSize), {}, 1, false);
        EXPECT_NEAR(Slot(0).FittedScale(), c.scale, 0.002f) << static_cast<int>(c.type);
        EXPECT_NEAR(Slot(0).MainTransform()->LocalScale().x, c.scale, 0.002f);
    }
}

TEST_F(CenterToObjectTest, AMeshIsCentredOnItsTile) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, 0, 1}, {0, 0.5f, 0}, {0, 0.5f, 1}};  // off centre once turned
    SetType(1, ItemType::Shield);                                         // turned (-90, 0, 0)
    Slot(0).Setup(mesh, {}, 1, false);
    // The middle of the mesh in its own space is (0, 0.25, 0.5). Taken through the item's turn,
    // scale and offset it must land on the tile in x and y; depth is not compared.
    const engine::Vector3 centre = Slot(0).ItemTransform()->TransformPoint({0, 0.25f, 0.5f});
    const engine::Vector3 tile = Slot(0).GetTransform()->Position();
    EXPECT_NEAR(centre.x, tile.x, 1e-4f);
    EXPECT_NEAR(centre.y, tile.y, 1e-4f);
}

TEST_F(CenterToObjectTest, TheOldShaderRepaintsAnItemThatCannotBeShownInItsLastColours) {
    CenterToObject& slot = Slot(0);
    slot.SetupAtIndex(2, false);
    SceneBoard::SetUseOldShader(true);
    ColourProfile last;
    last.mainColour = engine::Color::Black();
    slot.Setup(testing_support::Cube(1), last, 2, false);  // colours taken, not yet painted
    // One past the last level has no shop data, so the setup fails and logs a line, but it still
    // repaints with the colours taken just before.
    slot.SetupAtIndex(BoardAs<TileBoard>().GetMaxIndex() + 1, false);
    engine::Color painted;
    const auto* renderer = slot.meshFilter->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(renderer->GetPropertyBlock().TryGetColor("_BlueFilter", painted));
    EXPECT_EQ(painted, engine::Color::Black());
    EXPECT_TRUE(LogContains("Failed to get data for index: "));
    SceneBoard::SetUseOldShader(false);
}

TEST_F(CenterToObjectTest, IncrementIndexRaisesTheItemOneLevelUntilTheLast) {
    const int last = BoardAs<TileBoard>().GetMaxIndex();
    // The last pair shows the upper limit: an item at the last level stays there, with its income
    // unchanged and the tile still active.
    for (const auto& [from, to] : {std::pair{3, 4}, std::pair{last - 1, last}, std::pair{last, last}}) {
        Slot(0).SetupAtIndex(from, false);
        Slot(0).IncrementIndex();
        EXPECT_EQ(Slot(0).ItemIndex(), to) << from;
        EXPECT_DOUBLE_EQ(Slot(0).Income(), BoardAs<TileBoard>().GetMoneyEarnedAtLevel(to)) << from;
        EXPECT_TRUE(Slot(0).IsActive());
    }
}

// The gift's index is set through the registry as scene data would set it.
TEST_F(CenterToObjectTest, ATileThatBecomesAGiftStartsAtGiftIndexZero) {
    const engine::MemberInfo* giftIndex = CenterToObject::StaticType().FindMember("giftIndex");
    ASSERT_NE(giftIndex, nullptr);
    // Any value but 0 would do; it makes the reset by SetupGift visible.
    ASSERT_TRUE(giftIndex->Set(Slot(1), 4));
    Slot(1).SetupGift();
    EXPECT_EQ(giftIndex->Get<int>(Slot(1)), 0);
    EXPECT_EQ(Slot(1).giftIndex, 0);
}

TEST_F(CenterToObjectTest, AGiftIsSavedAsAnEmptySlotAndATapClearsIt) {
    Slot(0).SetupAtIndex(3, false);
    Slot(1).SetupGift();
    // A gift is written like an empty slot, so it does not come back when the saved board is
    // loaded.
    EXPECT_EQ(Slot(1).GetSaveData(), "-1");
    EXPECT_EQ(Slot(0).GetSaveData(), "3");
    engine::PointerEventData tap;
    Slot(1).OnPointerClick(tap);
    EXPECT_EQ(Slot(1).State(), TileState::Empty);
}

}  // namespace

namespace {

// Drives the drag handlers directly with a hand-made pointer event. The base constructor runs
// first and pauses the forge, so resuming it here has the last word.
class CenterToObjectDragTest : public CenterToObjectTest {
protected:
    // Moves and swaps wait while spawning is paused; no frame runs here, so the forge stays idle.
    CenterToObjectDragTest() { ResumeForge(); }

    // Drags slot `from` and lets go over `over` (-1: over nothing).
    void DragOnto(int from, int over) {
        engine::PointerEventData pointer;
        Slot(from).OnBeginDrag(pointer);
        // The hit is the item's object and not the tile's, so the drop code has to find the tile
        // that the object belongs to. Over nothing, the raycast stays without an object.
        if (over >= 0) pointer.pointerCurrentRaycast.gameObject = Slot(over).ItemTransform()->GetGameObject();
        Slot(from).OnDrag(pointer);
        Slot(from).OnEndDrag(pointer);
    }
};

TEST_F(CenterToObjectDragTest, DraggingHighlightsTheItemsOfTheSameLevelUntilTheDrop) {
    // Slots 0 and 1 share level 2 and both light up, the dragged one included; slot 2 has another
    // level and slot 3 is empty.
    SetBoard({2, 2, 3, -1});
    engine::PointerEventData pointer;
    Slot(0).OnBeginDrag(pointer);
    EXPECT_TRUE(Slot(0).highlightBack->ActiveSelf());
    EXPECT_TRUE(Slot(1).highlightBack->ActiveSelf());
    EXPECT_FALSE(Slot(2).highlightBack->ActiveSelf());
    EXPECT_FALSE(Slot(3).highlightBack->ActiveSelf());
    Slot(0).OnEndDrag(pointer);
    EXPECT_FALSE(Slot(1).highlightBack->ActiveSelf());
    EXPECT_FALSE(Slot(0).highlightBack->ActiveSelf());
}

TEST_F(CenterToObjectDragTest, DraggingOutlinesTheItemsOfTheSameLevelUntilTheDrop) {
    SetBoard({2, 2, 3});
    // The forge's display tile shows level 2 as well, so it would match the dragged item if it
    // were not left out.
    BoardAs<ForgeSettings>().SetDisplayIndex(2);
    auto outlined = [](const CenterToObject& tile) {
        // An item without the effect counts as not outlined, so the check does not depend on
        // whether the component is added on demand.
        const auto* outline = tile.MainTransform()->GetGameObject()->GetComponent<engine::OutlineEffect>();
        return outline && outline->Enabled();
    };
    engine::PointerEventData pointer;
    Slot(0).OnBeginDrag(pointer);
    EXPECT_TRUE(outlined(Slot(0)));
    EXPECT_TRUE(outlined(Slot(1)));
    EXPECT_FALSE(outlined(Slot(2)));
    EXPECT_FALSE(outlined(*BoardAs<BoardTiles>().ForgeTile())) << "the forge display never highlights";
    Slot(0).OnEndDrag(pointer);
    EXPECT_FALSE(outlined(Slot(0)));
    EXPECT_FALSE(outlined(Slot(1)));
}

TEST_F(CenterToObjectDragTest, ADropDecidesByTheTileUnderThePointer) {
    struct Case {
        const char* what;
        int over;
        std::vector<int> board;
        std::string after;
    };
    // The nine slots after the three under test, all of them empty on the board of twelve.
    const std::string rest = "#-1#-1#-1#-1#-1#-1#-1#-1#-1";
    // When an equal item merges, the target rises from 2 to 3 and the source is emptied. A swap
    // exchanges the two levels and leaves the slot between them alone.
    const std::vector<Case> cases = {
        {"an equal item merges", 1, {2, 2, 5}, "-1#3#5"},
        {"an empty tile takes the item", 1, {2, -1, 5}, "-1#2#5"},
        {"another item swaps", 2, {2, 4, 5}, "5#4#2"},
        {"the tile itself keeps it", 0, {2, 2, 5}, "2#2#5"},
        {"nothing under the pointer keeps it", -1, {2, 2, 5}, "2#2#5"},
    };
    for (const Case& c : cases) {
        SetBoard(c.board);
        DragOnto(0, c.over);
        EXPECT_EQ(BoardText(), c.after + rest) << c.what;
    }
}

TEST_F(CenterToObjectDragTest, AFocusedTileTakesTheDropUntilItLosesFocus) {
    for (const bool lost : {false, true}) {
        SetBoard({2, 2});
        engine::PointerEventData pointer;
        Slot(0).OnBeginDrag(pointer);
        // The pointer event has no object under it, so the target can come from the focus alone.
        // With focus the pair merges to 3; once it is lost, both items stay at 2.
        Slot(0).Focus(&Slot(1));
        if (lost) Slot(0).LoseFocus(&Slot(1));
        Slot(0).OnEndDrag(pointer);
        EXPECT_EQ(Slot(1).ItemIndex(), lost ? 2 : 3) << "focus lost " << lost;
        EXPECT_EQ(Slot(0).IsActive(), lost);
    }
}

TEST_F(CenterToObjectDragTest, ADropOnAGiftOrAMergingTileChangesNothing) {
    // All three slots start at level 2, so a drop between ordinary tiles would merge; it is the
    // target's state that prevents it.
    SetBoard({2, 2, 2});
    Slot(1).SetupGift();
    Slot(2).SetMerging();
    DragOnto(0, 1);
    DragOnto(0, 2);
    EXPECT_TRUE(Slot(0).IsActive());
    EXPECT_EQ(Slot(0).ItemIndex(), 2);
    EXPECT_EQ(Slot(1).State(), TileState::Gift);
    EXPECT_EQ(Slot(2).State(), TileState::Merging);
}

}  // namespace

namespace {

class CenterToObjectPopoffTest : public CenterToObjectTest {
protected:
    // A chance of 1 makes each payment a hit, so the streak, and with it the expected text,
    // depends only on how many payments came before.
    CenterToObjectPopoffTest() {
        Slot(0).SetupAtIndex(0, false);  // 5 gold a second
        Slot(0).SetRune(0, Rune(RuneEffect::Fortune, Tier::Common));
    }
    // The option outlives the fixture, and later tests expect its default.
    ~CenterToObjectPopoffTest() override { BoardOptions::Current().showModifiedPopoff = true; }

    // The texts of slot 0's pop-offs, "" while hidden.
    static std::string Shown(const engine::Behaviour& popoff, const engine::Text* text) {
        // A hidden pop-off may still hold old text, so it reads as empty whatever its text is.
        return popoff.GetGameObject()->ActiveSelf() && text ? text->text : "";
    }
};

TEST_F(CenterToObjectPopoffTest, EachTilesPopoffsShowItsPaymentAndStreakAsTheOptionSays) {
    const auto& popoffs = SceneBoard::PopoffParent().GetComponentsInChildren<Popoff>(true);
    const auto& mults = SceneBoard::PopoffParent().GetComponentsInChildren<MultPopoff>(true);
    ASSERT_EQ(popoffs.size(), 12u);
    ASSERT_EQ(mults.size(), 12u);
    struct Case {
        bool modified;
        double paid;  // the streak goes on: 2 and 4, then 6 and 8 times 5
        const char* amount;
        const char* mult;
    };
    // The order of the cases matters, as the streak runs on. First 5 * 2 + 5 * 4 = 30 is paid, and
    // the last payment shows as "20" and "x4". Then 5 * 6 + 5 * 8 = 70 is paid, but with the
    // option off the text is the plain 5 and no multiplier appears.
    for (const Case& c : {Case{true, 30, "20", "x4"}, Case{false, 70, "5", ""}}) {
        BoardOptions::Current().showModifiedPopoff = c.modified;
        // Hidden by hand, or the "x4" of the first case could still be showing in the second.
        mults[0]->GetGameObject()->SetActive(false);
        engine::Random::QueueFloats({0, 0});
        const double before = Gold();
        Slot(0).AddOneSecondsIncome();
        Slot(0).AddOneSecondsIncome();
        EXPECT_DOUBLE_EQ(Gold() - before, c.paid) << "the gold paid has every multiplier";
        EXPECT_EQ(Shown(*popoffs[0], popoffs[0]->popoffText), c.amount);
        EXPECT_EQ(Shown(*mults[0], mults[0]->popoffText), c.mult);
    }
}

TEST_F(CenterToObjectPopoffTest, SyncedPopoffsWaitForTheNextSecondAndOffShowsNone) {
    const auto& popoffs = SceneBoard::PopoffParent().GetComponentsInChildren<Popoff>(true);
    SceneBoard::SetPopoffStyle(PopoffStyle::Synced);
    engine::Random::QueueFloats({0});
    Slot(0).AddOneSecondsIncome();
    // The payment has been made but its pop-off is held back; it appears with the next second, as
    // 5 * 2 = 10.
    EXPECT_EQ(Shown(*popoffs[0], popoffs[0]->popoffText), "");
    AdvanceSeconds(1.0);
    EXPECT_EQ(Shown(*popoffs[0], popoffs[0]->popoffText), "10");

    // The "10" is put away first, so that a pop-off seen after this could only come from the
    // payment made with the style off.
    popoffs[0]->GetGameObject()->SetActive(false);
    SceneBoard::SetPopoffStyle(PopoffStyle::Off);
    Slot(0).AddOneSecondsIncome();
    AdvanceSeconds(1.0);
    EXPECT_EQ(Shown(*popoffs[0], popoffs[0]->popoffText), "");
}

}  // namespace
