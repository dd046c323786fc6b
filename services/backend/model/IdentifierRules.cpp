/*
 * Checks ids, save codes, hex text and device models byte by byte with fixed ASCII ranges, so no
 * locale changes a verdict. CheckId answers with a sentence for the caller or nothing when the id
 * passes; the other checks answer yes or no.
 */
#include "services/backend/model/IdentifierRules.h"

#include <algorithm>

namespace services::backend {

namespace {

bool IsIdCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == ':';
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::optional<std::string> IdentifierRules::CheckId(std::string_view what, std::string_view id) {
    if (id.empty()) return std::string(what) + " is empty";
    if (id.size() > MaxIdLength) return std::string(what) + " is longer than 128 characters";
    if (!std::all_of(id.begin(), id.end(), IsIdCharacter))
        return std::string(what) + " may hold only letters, digits and _ - . :";
    return std::nullopt;
}

bool IdentifierRules::IsSaveCode(std::string_view code) {
    return code.size() == SaveCodeLength && std::all_of(code.begin(), code.end(), IsHexDigit);
}

bool IdentifierRules::IsHexText(std::string_view text) {
    return text.size() % 2 == 0 && std::all_of(text.begin(), text.end(), IsHexDigit);
}

bool IdentifierRules::IsDeviceModel(std::string_view model) {
    // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
    // negative there and count as control characters. Whether the UTF-8 is well formed is not
    // checked.
    return model.size() <= MaxDeviceModelLength && std::none_of(model.begin(), model.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
           });
}

std::string IdentifierRules::UpperCase(std::string_view text) {
    std::string upper(text);
    // Only a to z move, as 'a' (97) becomes 'A' (65); other bytes stay as they are.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    return upper;
}

}  // namespace services::backend
