#pragma once
// The item library: the current shop's ladder one item at a time on a display tile, items above
// the highest reached shown locked.

#include "engine/math/Color.h"
#include "game/screens/UIScreen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class CenterToObject;
class DragRotate;

class ItemLibrary : public UIScreen {
    VORN_CLASS(ItemLibrary, UIScreen)

public:
    void Open() override;
    void Open(int index);
    void Close() override;
    void SelectIndex(int index);
    void Next();
    void Previous();

    int CurrentIndex() const { return currentIndex; }

    engine::Color visibleColour = engine::Color::White();
    engine::Color lockedColour{0, 0, 0, 0.125f};
    CenterToObject* display = nullptr;  // a tile in the Display state
    engine::GameObject* lockedIcon = nullptr;
    DragRotate* dragRotate = nullptr;
    engine::Text* indexText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Button* prevButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Image* displayImage = nullptr;  // optional

private:
    void ShowLocked(bool locked);

    int currentIndex = 0;
};
