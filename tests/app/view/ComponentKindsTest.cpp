/*
 * Checks app::ComponentKinds, which tells which classes a component belongs to, against
 * dynamic_cast as the reference. One test loads a single object with many component classes and
 * asks about every painted class for each component, twice over with the same table. The other
 * checks that look-ups by class return components in the order they were added, both through an
 * ObjectComponents read from the object and through the table itself.
 */
#include "app/view/ComponentKinds.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// A Selectable that is none of the engine's own controls, so only its base class can identify it.
struct Knob : engine::Selectable {};
// Each N makes a distinct class with a type of its own, which is a cheap way to fill the table.
template <int N>
struct Probe : engine::Behaviour {};

class ComponentKindsTest : public testing_support::EngineTest {
protected:
    ComponentKindsTest() {
        AddScene("Main");
        LoadNow("Main");
    }

    // The sequence only carries the numbers: for 0 to 39 the fold adds Probe<0> first and
    // Probe<39> last.
    template <int... N>
    static void AddProbes(GameObject& object, std::integer_sequence<int, N...>) {
        (object.AddComponent<Probe<N>>(), ...);
    }

    template <class T>
    static void ExpectAgreesWithDynamicCast(const engine::Component& component, app::Kinds kinds) {
        // Equality catches both errors, a class that is missed and one that is wrongly claimed.
        EXPECT_EQ(kinds.Is<T>(), dynamic_cast<const T*>(&component) != nullptr) << typeid(T).name();
    }
    // The unnamed ClassList argument is there so that T... can be deduced from it. The fold then
    // calls the two-argument overload once per class.
    template <class... T>
    static void ExpectAgreesWithDynamicCast(const engine::Component& component, app::Kinds kinds,
                                            app::ClassList<T...>) {
        (ExpectAgreesWithDynamicCast<T>(component, kinds), ...);
    }
};

// More classes than the table first has room for, asked twice: the answers must not change when
// it grows.
TEST_F(ComponentKindsTest, EveryClassIsWhatADynamicCastSaysAsTheTableGrows) {
    GameObject* object = GameObject::Create("Everything");
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    object->AddComponent<engine::Camera>();
    object->AddComponent<engine::MeshFilter>();
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Text>();
    object->AddComponent<engine::Toggle>();
    object->AddComponent<engine::Slider>();
    object->AddComponent<engine::InputField>();
    object->AddComponent<engine::Button>();
    object->AddComponent<Knob>();
    AddProbes(*object, std::make_integer_sequence<int, 40>{});

    // Lives outside the loop over passes: the second pass must ask a table that has already met
    // all 52 classes added above. A fresh one in each pass would merely repeat the first.
    app::ComponentKinds kinds;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            const engine::Component& component = *object->GetComponentAt(i);
            SCOPED_TRACE(typeid(component).name());
            ExpectAgreesWithDynamicCast(component, kinds.Of(component), app::PaintedClasses{});
        }
}

TEST_F(ComponentKindsTest, AnObjectsComponentsAreFoundInTheirOrder) {
    GameObject* object = GameObject::Create("Label");
    auto* text = object->AddComponent<engine::Text>();
    auto* first = object->AddComponent<engine::Image>();
    auto* second = object->AddComponent<engine::Image>();

    app::ComponentKinds kinds;
    app::ObjectComponents components;
    components.Read(*object, kinds);
    // Text and Image are both Graphics, so the text wins by having been added first. A class the
    // object lacks gives null.
    EXPECT_EQ(components.First<engine::Graphic>(), text);
    EXPECT_EQ(components.First<engine::Image>(), first);
    EXPECT_EQ(components.First<engine::Selectable>(), nullptr);
    EXPECT_EQ(kinds.First<engine::Image>(*object), first);
    std::vector<const engine::Image*> images;
    kinds.ForEach<engine::Image>(*object, [&](const engine::Image& image) { images.push_back(&image); });
    EXPECT_EQ(images, (std::vector<const engine::Image*>{first, second}));
}

}  // namespace
