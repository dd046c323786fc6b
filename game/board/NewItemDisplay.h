#pragma once
// The reveal of a new highest item: the item turning on its stand with its name, over the board.
// It stands apart from the screen stack and holds the back key while shown. Each item it was
// asked to show is kept, in order.

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "game/board/visuals/ColourProfile.h"
#include "game/screens/UIScreen.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Text;
class Transform;
class TypeRegistry;
}  // namespace engine
namespace Vorn::Save {
class SaveValueBool;
}
class DragRotate;

class NewItemDisplay : public UIScreen {
    VORN_CLASS(NewItemDisplay, UIScreen)

public:
    struct ShownItem {
        std::string itemName;
        engine::MeshPtr mesh;
        engine::MaterialPtr material;
        ColourProfile colourProfile;
        engine::Vector3 position, scale;
        engine::Quaternion rotation;
    };

    // Opens unless a prestige reset is running.
    void ShowNewItem(engine::MeshPtr newMesh, engine::MaterialPtr newMat, engine::Vector3 position,
                     engine::Vector3 scale, engine::Quaternion rot, const std::string& itemName,
                     const ColourProfile& colourProfile);
    void Open() override;
    void Close() override;

    const std::vector<ShownItem>& Shown() const { return shown; }

    engine::Animator* itemAnimation = nullptr;
    engine::MeshFilter* itemFilter = nullptr;
    engine::MeshRenderer* itemRenderer = nullptr;
    engine::GameObject* itemObject = nullptr;
    DragRotate* turntable = nullptr;
    engine::Transform* objTransform = nullptr;
    engine::Text* itemNameText = nullptr;
    UIScreen* feedbackPopup = nullptr;  // optional
    static constexpr double FeedbackGold = 50'000'000;

    // Filled by the save registry (the key stands in NewItemDisplay.cpp): the feedback offer was
    // made.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueBool* saveHasPestered = nullptr;

private:
    void ShowItem(const ShownItem& item);
    // Once in the player's life, at the first close after 50,000,000 gold earned ever.
    void OfferFeedback();
    bool HasPestered() const;

    std::vector<ShownItem> shown;
};
