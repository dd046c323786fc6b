#pragma once
// What the backend accepts as ids, keys, save codes and save texts. Anything else is refused
// before it reaches a store, with the reason.

#include <optional>
#include <string>
#include <string_view>

namespace services::backend {

class IdentifierRules {
public:
    IdentifierRules() = delete;

    static constexpr std::size_t MaxIdLength = 128;
    static constexpr std::size_t SaveCodeLength = 8;
    static constexpr std::size_t MaxDeviceModelLength = 128;

    // Ids and data keys: 1 to 128 of A-Z, a-z, 0-9, "_", "-", ".", ":". The reason when not.
    static std::optional<std::string> CheckId(std::string_view what, std::string_view id);
    // Eight characters of 0-9 and A-F, either case.
    static bool IsSaveCode(std::string_view code);
    // An even number of hexadecimal digits, empty included.
    static bool IsHexText(std::string_view text);
    // Printable ASCII and UTF-8 text without control characters, at most 128 bytes.
    static bool IsDeviceModel(std::string_view model);
    static std::string UpperCase(std::string_view text);
};

}  // namespace services::backend
