#include "framework/ui/InputFieldHandler.h"

#include <regex>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "framework/helper/SimpleUppercase.h"
#include "framework/serialization/JsonUtf8.h"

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

// Every character by its simple one-to-one mapping; bytes that start no well-formed character
// stay as they are.
std::string ToUpper(const std::string& text) {
    std::string upper;
    upper.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const auto lead = static_cast<unsigned char>(text[position]);
        const char32_t codePoint = lead < 0x80 ? text[position++] : Serialization::DecodeUtf8(text, position);
        if (codePoint == Serialization::kReplacementCharacter)
            upper.append(text, start, position - start);
        else
            Serialization::AppendUtf8(upper, Helper::SimpleUppercase(codePoint));
    }
    return upper;
}

}  // namespace

std::string InputFieldHandler::CurrentValue() const { return inputField ? inputField->GetText() : std::string(); }

void InputFieldHandler::SetText(std::string text) {
    if (inputField) inputField->SetText(Filtered(std::move(text)));
    const std::string current = CurrentValue();
    inputCompleteAction.Invoke(current);
    if (saveValue) engine::PlayerPrefs::SetString(saveKey, current);
}

std::string InputFieldHandler::Filtered(std::string text) const {
    if (applyRegexToInput) text = WithoutMatches(text, regexString);
    if (toUpper) text = ToUpper(text);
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
