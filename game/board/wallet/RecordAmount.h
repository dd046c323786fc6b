#pragma once
// Numbers in the wallet's stored record. They are written with "." whatever the device's
// culture, so a change of language cannot turn "50.5" into 505, and in the notation of the stored
// JSON ("100000", "1E+15"); older records written with a "," still read, and so do "e+" exponents.

#include <optional>
#include <string>
#include <string_view>

class RecordAmount {
public:
    RecordAmount() = delete;

    // The shortest text that reads back to the same double: "0.30000000000000004", "1E-05".
    static std::string Write(double value);
    static std::optional<double> Read(std::string_view text);
    static std::optional<int> ReadCount(std::string_view text);
};
