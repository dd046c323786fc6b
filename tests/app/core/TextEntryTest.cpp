/*
 * Checks the path from the window's keyboard events to an input field: typing, erasing and
 * submitting act on whichever field has the focus. The fixture makes two fields in a loaded scene,
 * and a test focuses one before sending text.
 */
#include "app/core/TextEntry.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "support/EngineTest.h"

namespace {

class TextEntryTest : public testing_support::EngineTest {
protected:
    TextEntryTest() {
        AddScene("Main");
        LoadNow("Main");
        field = engine::GameObject::Create("Field")->AddComponent<engine::InputField>();
        other = engine::GameObject::Create("Other")->AddComponent<engine::InputField>();
    }

    engine::InputField* field = nullptr;
    engine::InputField* other = nullptr;
};

TEST_F(TextEntryTest, TypingGoesOnlyToTheFocusedField) {
    // No field has the focus yet, so this text must vanish and not turn up in the field focused
    // next.
    app::TypeIntoFocusedField("lost");
    field->ActivateInputField();
    app::TypeIntoFocusedField("Жар");
    app::TypeIntoFocusedField("!");

    EXPECT_EQ(field->GetText(), "Жар!");
    EXPECT_EQ(other->GetText(), "");
}

TEST_F(TextEntryTest, BackspaceTakesOffOneWholeCharacter) {
    field->ActivateInputField();
    // The second letter takes two bytes in UTF-8; erasing a single byte would leave a broken
    // character behind.
    field->SetText("aЖ");
    app::EraseInFocusedField();
    EXPECT_EQ(field->GetText(), "a");
    app::EraseInFocusedField();
    // One erase more than there are characters: on an empty field it must do nothing.
    app::EraseInFocusedField();
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(TextEntryTest, ReturnEndsTheEditWithTheText) {
    std::string submitted;
    auto handle = field->onEndEdit.Subscribe([&](const std::string& text) { submitted = text; });
    field->ActivateInputField();
    app::TypeIntoFocusedField("CAFE1234");
    app::SubmitFocusedField();

    EXPECT_EQ(submitted, "CAFE1234");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(TextEntryTest, FieldThatCannotBeUsedTakesNoTyping) {
    field->ActivateInputField();
    // Switched off after it was focused, so having been activated is not enough to accept text.
    field->interactable = false;
    app::TypeIntoFocusedField("x");
    EXPECT_EQ(field->GetText(), "");
}

}  // namespace
