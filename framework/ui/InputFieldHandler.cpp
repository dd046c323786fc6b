/*
 * SetText is the one path for new text, whether it comes from the field's events, Reset or the
 * stored value in Start. It filters the text, puts it into the field, then reports and saves what
 * the field holds.
 */
#include "framework/ui/InputFieldHandler.h"

#include <regex>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "framework/helper/SimpleUppercaseText.h"

namespace Vorn::UI {

namespace {

// The expression is built anew at each call, as the scene may change it between sets.
std::string WithoutMatches(const std::string& text, const std::string& expression) {
    try {
        return std::regex_replace(text, std::regex(expression), "");
    } catch (const std::regex_error& error) {
        engine::Log::Error("InputFieldHandler: cannot apply the regular expression \"" + expression +
                           "\", the text is left unfiltered: " + error.what());
        return text;
    }
}

}  // namespace

std::string InputFieldHandler::CurrentValue() const { return inputField ? inputField->GetText() : std::string(); }

void InputFieldHandler::SetText(std::string text) {
    if (inputField) inputField->SetText(Filtered(std::move(text)));
    // Read back from the field, so listeners and the store get its actual content. Without a field
    // this is empty, yet the action is still called and the empty text saved when saveValue is
    // set.
    const std::string current = CurrentValue();
    inputCompleteAction.Invoke(current);
    if (saveValue) engine::PlayerPrefs::SetString(saveKey, current);
}

std::string InputFieldHandler::Filtered(std::string text) const {
    // The expression sees the text before upper-casing: with "[a-z]" and toUpper, "aB" becomes
    // "B", where the other order would give "AB".
    if (applyRegexToInput) text = WithoutMatches(text, regexString);
    if (toUpper) text = Helper::SimpleUppercaseText(text);
    return text;
}

void InputFieldHandler::OnEnable() {
    if (clearOnEnable) Reset();
}

void InputFieldHandler::Start() {
    if (!saveValue) return;
    const std::string stored = engine::PlayerPrefs::GetString(saveKey);
    if (stored.empty()) return;
    SetText(stored);
    SetText(CurrentValue());
}

}  // namespace Vorn::UI
