#pragma once
// The look of a modal alert in the UI model: a screen canvas whose dimmed backdrop covers the
// whole screen and takes every tap, and a box in its middle with a title, a message and three
// buttons along its bottom edge (neutral on the left, negative and positive on the right), as a
// phone draws them. Callers fill the texts and hide the buttons they do not use.

#include <array>
#include <cstddef>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace platform {

class AlertPanelLayout {
public:
    AlertPanelLayout() = delete;

    // Above every canvas of the app, the loading screen included.
    static constexpr int SortingOrder = 30000;

    static constexpr std::size_t PositiveSlot = 0;
    static constexpr std::size_t NegativeSlot = 1;
    static constexpr std::size_t NeutralSlot = 2;

    struct Parts {
        engine::Canvas* canvas = nullptr;
        engine::Text* title = nullptr;
        engine::Text* message = nullptr;
        // By slot; each button's label is the text on a child of its object.
        std::array<engine::Button*, 3> buttons{};
        std::array<engine::Text*, 3> labels{};
    };

    // Makes `root` the alert's canvas at `sortingOrder`.
    static Parts Build(engine::GameObject& root, int sortingOrder);
};

}  // namespace platform
