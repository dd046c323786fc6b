#pragma once
// Texts for the game's own components: the scene's localisation, or "Not Localised" when the
// scene has none (as for a missing key).
//
//   label->text = Localised::Format("shop_mult", {"3"});

#include <initializer_list>
#include <string>

class Localised {
public:
    Localised() = delete;

    static std::string Text(const std::string& key);
    static std::string Format(const std::string& key, std::initializer_list<std::string> args);
};
