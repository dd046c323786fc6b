#pragma once
// The texts of the prestige screens, through the scene's LocalisationManager. Without one the
// screens still work: the text reads "Not Localised" and the lack is logged once.

#include <string>

class SoulGemTexts {
public:
    SoulGemTexts() = delete;

    static std::string Localised(const std::string& key);
    static std::string Formatted(const std::string& key, const std::string& argument);
    // A single-precision value as its default text: seven significant digits, so that 0.3 x 100
    // reads "30" and not the binary value beside it; the device's decimal separator.
    static std::string FloatText(float value);
};
