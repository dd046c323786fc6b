/*
 * Tests how InputFieldHandler filters, upper-cases, stores and restores the text of an input
 * field. Text comes in through the handler's SetText or through field events wired to
 * OnInputUpdated and OnInputComplete, and the result is seen in the field, in PlayerPrefs and in
 * the completed list. The handler reads its settings when it is enabled and started, so tests set
 * them before calling Enable.
 */
#include "framework/ui/InputFieldHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "support/EngineTest.h"

namespace {

using engine::PlayerPrefs;
using Vorn::UI::InputFieldHandler;

// A field and its handler on one object, made inactive so the test sets the handler up before
// it is enabled; the object's scene text is "Scene".
class InputFieldHandlerTest : public testing_support::EngineTest {
protected:
    // The object must be inactive before the handler is added, or the handler could be enabled
    // before inputField and saveKey are set.
    InputFieldHandlerTest() {
        AddScene("Main");
        LoadNow("Main");
        object = engine::GameObject::Create("Field");
        object->SetActive(false);
        field = object->AddComponent<engine::InputField>();
        field->SetText("Scene");
        handler = object->AddComponent<InputFieldHandler>();
        handler->inputField = field;
        handler->saveKey = "PlayerName";
        // Keeps each completed text in order, so tests can check how many notifications came as
        // well as the last one.
        handler->inputCompleteAction.Add([this](const std::string& text) { completed.push_back(text); });
    }

    // Enabled (OnEnable), then its first frame (Start).
    void Enable() {
        object->SetActive(true);
        Step();
    }

    engine::GameObject* object = nullptr;
    engine::InputField* field = nullptr;
    InputFieldHandler* handler = nullptr;
    std::vector<std::string> completed;
};

TEST_F(InputFieldHandlerTest, FilterAndUpperCaseShapeEachNewText) {
    // The expression names what is removed, not what is kept: "[^0-9]" turns "a1b22c3" into
    // "1223".
    struct Case {
        const char* name;
        bool applyRegex;
        const char* regex;
        bool toUpper;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"digits only, in order", true, "[^0-9]", false, "a1b22c3", "1223"},
        {"upper case alone removes nothing", false, "[^0-9]", true, "merge 1 forgé", "MERGE 1 FORGÉ"},
        {"filter, then upper case", true, "[0-9]", true, "ab12cd", "ABCD"},
        {"neither", false, "", false, "Keep 1", "Keep 1"},
    };
    Enable();
    // The settings change while the handler stays enabled, so each SetText must use the current
    // ones. The field, CurrentValue and the notification must all agree on the shaped text.
    for (const Case& c : cases) {
        handler->applyRegexToInput = c.applyRegex;
        handler->regexString = c.regex;
        handler->toUpper = c.toUpper;
        handler->SetText(c.typed);
        EXPECT_EQ(field->GetText(), c.kept) << c.name;
        EXPECT_EQ(handler->CurrentValue(), c.kept) << c.name;
        EXPECT_EQ(completed.back(), c.kept) << c.name;
    }
}

TEST_F(InputFieldHandlerTest, TypingIntoAWiredFieldLeavesTheFilteredText) {
    handler->applyRegexToInput = true;
    handler->regexString = "[^0-9]";
    // The handler changes the field from inside the field's own change event, so the text has to
    // settle on the filtered form: "12ab3" ends as "123".
    field->onValueChanged.Add([this](const std::string& text) { handler->OnInputUpdated(text); });
    field->onEndEdit.Add([this](const std::string& text) { handler->OnInputComplete(text); });
    Enable();

    field->SetText("12ab3");
    EXPECT_EQ(field->GetText(), "123");
    // Leaving the field ends the edit, which raises onEndEdit and so calls OnInputComplete.
    field->ActivateInputField();
    field->DeactivateInputField();
    EXPECT_EQ(field->GetText(), "123");
    EXPECT_EQ(completed.back(), "123");
}

TEST_F(InputFieldHandlerTest, BadExpressionIsLoggedAndLeavesTheTextUnfiltered) {
    handler->applyRegexToInput = true;
    // The bracket and the group are never closed, so the expression cannot be compiled.
    handler->regexString = "([0-9";
    Enable();
    // Drops earlier log lines so that the count below covers this one SetText.
    engine::Log::ClearCaptured();

    handler->SetText("ab12");
    EXPECT_EQ(field->GetText(), "ab12");
    EXPECT_EQ(engine::Log::CountContaining("InputFieldHandler: cannot apply the regular expression \"([0-9\"",
                                           engine::LogLevel::Error),
              1u);
}

TEST_F(InputFieldHandlerTest, SavedTextIsStoredAtEverySetAndRestoredAtStart) {
    handler->saveValue = true;
    Enable();
    EXPECT_EQ(field->GetText(), "Scene");  // nothing stored yet
    handler->SetText("Dravo");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Dravo");

    // A second handler with the same saveKey plays the part of a later session reading the stored
    // text.
    auto* again = engine::GameObject::Create("Again");
    again->SetActive(false);
    auto* otherField = again->AddComponent<engine::InputField>();
    auto* restoring = again->AddComponent<InputFieldHandler>();
    restoring->inputField = otherField;
    restoring->saveValue = true;
    restoring->saveKey = "PlayerName";
    restoring->toUpper = true;
    std::vector<std::string> restored;
    restoring->inputCompleteAction.Add([&](const std::string& text) { restored.push_back(text); });
    again->SetActive(true);
    Step();
    EXPECT_EQ(otherField->GetText(), "DRAVO");
    // Restoring notifies twice, both times with the text already in upper case.
    EXPECT_EQ(restored, (std::vector<std::string>{"DRAVO", "DRAVO"}));
    // The shaped text is stored back, replacing "Dravo".
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "DRAVO");
}

TEST_F(InputFieldHandlerTest, StoredEmptyTextCountsAsNothingStored) {
    PlayerPrefs::SetString("PlayerName", "");
    handler->saveValue = true;
    Enable();
    EXPECT_EQ(field->GetText(), "Scene");
    // When nothing is restored, listeners are not called either.
    EXPECT_TRUE(completed.empty());
}

TEST_F(InputFieldHandlerTest, ClearOnEnableEmptiesAndStoresEmptySoNothingIsRestored) {
    PlayerPrefs::SetString("PlayerName", "Dravo");
    handler->saveValue = true;
    handler->clearOnEnable = true;
    Enable();
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "");
    // Exactly one notification: the clear on enable raises it, and the start that follows finds
    // nothing to restore and adds none.
    EXPECT_EQ(completed, (std::vector<std::string>{""}));

    object->SetActive(false);
    handler->SetText("Again");
    // No Step follows, so the clearing must happen during activation itself, and on each
    // activation, not just the first.
    object->SetActive(true);
    EXPECT_EQ(field->GetText(), "");
}

}  // namespace
