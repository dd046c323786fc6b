/*
 * Writes the board and the controls on screen as lines of text that a tool can read. LayoutReport
 * reads the board once, then adds the size, tile, wallet, offer, bonus, button and alert lines in
 * a fixed order. The helpers for the parts after the tiles return whole lines, or an empty string
 * when their part is not showing, so the report is built by plain joining. Positions are window
 * pixels, and a box is given by its centre and size.
 */
#include "app/view/LayoutReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/view/BoardPainter.h"
#include "app/view/BoardView.h"
#include "app/view/DrawList.h"
#include "app/view/WindowSpace.h"
#include "engine/device/Screen.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/TimeSinceAwayHandler.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/BonusManager.h"
#include "platform/android/AlertPanels.h"

namespace app {

namespace {

// Here x and y are the centre of the box, not its corner: x 10 with width 50 is written as x=35.
// Values are rounded to whole pixels.
std::string Box(const engine::Rect& box) {
    char line[96];
    std::snprintf(line, sizeof line, "x=%.0f y=%.0f w=%.0f h=%.0f", box.x + box.width * 0.5f, box.y + box.height * 0.5f,
                  box.width, box.height);
    return line;
}

const char* StateName(TileState state) {
    switch (state) {
        case TileState::Active:
            return "Active";
        case TileState::Empty:
            return "Empty";
        case TileState::Display:
            return "Display";
        case TileState::Merging:
            return "Merging";
        case TileState::Gift:
            return "Gift";
    }
    return "Unknown";
}

// The square as the board paints it.
std::string SquareHex(const TileView& view) {
    const engine::Color square = TileSquareColour(view);
    return HexColour(square.r, square.g, square.b);
}

std::string TileLine(const TileView& view) {
    // Box adds half the size again, so taking half away here makes it write the centre itself:
    // centre 100 and width 60 give 70, and Box writes 100.
    engine::Rect box = view.box;
    // The tile's own position is its centre, whatever its square's size.
    box.x = view.centre.x - box.width * 0.5f;
    box.y = view.centre.y - box.height * 0.5f;
    const ColourProfile& p = view.profile;
    // The name goes last, so that spaces in it cannot be taken for the start of another field.
    return Box(box) + " state=" + StateName(view.state) + " item=" + std::to_string(view.itemIndex) +
           " main=" + HexColour(p.mainColour.r, p.mainColour.g, p.mainColour.b) +
           " detail=" + HexColour(p.detailColour.r, p.detailColour.g, p.detailColour.b) +
           " banding=" + HexColour(p.bandingColour.r, p.bandingColour.g, p.bandingColour.b) +
           " square=" + SquareHex(view) + " name=" + view.itemName;
}

// World corners are read as screen pixels, as they are on a screen-space canvas; no camera is
// asked.
std::string WindowBox(const engine::RectTransform& rect) {
    Corners corners;
    const auto world = rect.GetWorldCorners();
    for (std::size_t i = 0; i < world.size(); ++i) corners[i] = ScreenToWindow(world[i].ToVector2());
    return Box(BoundingBox(corners));
}

// Tells where the text lies, not what it reads. A text that is null, inactive or without a rect
// transform gives no line at all.
std::string TextLine(const char* name, const engine::Text* text) {
    const auto* rect = text ? text->GetRectTransform() : nullptr;
    if (!rect || !text->IsActiveAndEnabled()) return {};
    return std::string("text ") + name + " " + WindowBox(*rect) + "\n";
}

// The top alert's title and each of its buttons with its label, so that a tool can tap one.
std::string AlertLines() {
    const auto showing = platform::android::AlertPanels::Showing();
    const engine::GameObject* panel = platform::android::AlertPanels::TopPanel();
    // Tested before back is called, which needs a list that is not empty.
    if (showing.empty() || !panel) return {};
    std::string lines = "alert title=" + showing.back()->Title() + "\n";
    for (const engine::Button* button : panel->GetComponentsInChildren<engine::Button>()) {
        const auto* rect = button->GetGameObject()->GetComponent<engine::RectTransform>();
        const auto* label = button->GetGameObject()->GetComponentInChildren<engine::Text>();
        // A button without a label is left out here, while ButtonLines keeps one with an empty
        // label.
        if (rect && label) lines += "alertbutton " + WindowBox(*rect) + " label=" + label->text + "\n";
    }
    return lines;
}

// Every button a tap reaches now (active, interactable), named "<parent>/<name>", with the
// label of its first shown text.
std::string ButtonLines() {
    std::string lines;
    for (const engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        if (!button->IsInteractable()) continue;
        const engine::GameObject* object = button->GetGameObject();
        const auto* rect = object->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const engine::GameObject* parent = object->GetParent();
        const std::string path = (parent ? parent->Name() + "/" : std::string()) + object->Name();
        const auto* label = object->GetComponentInChildren<engine::Text>();
        lines += "button " + path + " " + WindowBox(*rect) + " label=" + (label ? label->text : "") + "\n";
    }
    return lines;
}

// The gold the away screen offers while it is open, as a plain number.
std::string AwayLine() {
    const TimeSinceAwayHandler* away = TimeSinceAwayHandler::Instance();
    if (!away || !away->IsOpening()) return {};
    char line[64];
    std::snprintf(line, sizeof line, "away offer=%.3f\n", away->Amount());
    return line;
}

// Double income while it runs, with the time its badge on the HUD shows.
std::string BonusLine() {
    const BonusManager* bonuses = BonusManager::Instance();
    // Both the bonus and its badge must be showing. When the badge has no text component, the line
    // ends after "shown=".
    if (!bonuses || !bonuses->IsDoubleActive() || !bonuses->doubleNotification ||
        !bonuses->doubleNotification->ActiveInHierarchy())
        return {};
    return "bonus double shown=" + (bonuses->doubleNotText ? bonuses->doubleNotText->text : std::string()) + "\n";
}

}  // namespace

std::string HexColour(float r, float g, float b) {
    // Rounds to the nearest step: 0.5 becomes 127.5, then 128, written as 80. Clamping first keeps
    // each channel to two digits, so the six digits and the closing zero fit in hex.
    const auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(r), byte(g), byte(b));
    return hex;
}

std::string LayoutReport() {
    const std::optional<BoardView> board = ReadBoardView();
    // Without a board the report is empty and has no end line either.
    if (!board) return {};
    std::string report = "layout width=" + std::to_string(engine::Screen::Width()) +
                         " height=" + std::to_string(engine::Screen::Height()) + "\n";
    if (board->forge) report += "forge " + TileLine(*board->forge) + "\n";
    for (const TileView& view : board->slots)
        report += "tile " + std::to_string(view.slotIndex) + " " + TileLine(view) + "\n";
    if (const CurrencyController* wallet = CurrencyController::Instance()) {
        report += TextLine("gold", wallet->goldText);
        report += TextLine("gems", wallet->gemsText);
    }
    report += AwayLine();
    report += BonusLine();
    report += ButtonLines();
    report += AlertLines();
    // The end line lets a reader tell a finished report from one cut short.
    return report + "end\n";
}

}  // namespace app
