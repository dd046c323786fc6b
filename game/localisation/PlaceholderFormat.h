#pragma once
// Texts with numbered placeholders: "{0}", "{1}", ... stand for the arguments by index, and
// "{{" and "}}" are literal braces. Anything else between braces is malformed: the caller
// gets the reason and decides what to show.

#include <span>
#include <string>
#include <string_view>
#include <vector>

class PlaceholderFormat {
public:
    PlaceholderFormat() = delete;

    struct Formatted {
        std::string text;
        std::string error;  // empty when the text was formatted
        bool Ok() const { return error.empty(); }
    };
    static Formatted Format(std::string_view format, std::span<const std::string> args);

    struct Placeholders {
        std::vector<std::size_t> indices;  // sorted, each once
        std::string error;                 // empty when the format is well formed
        bool Ok() const { return error.empty(); }
    };
    static Placeholders Find(std::string_view format);
};
