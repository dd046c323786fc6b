#pragma once
// One text of a language under its key.

#include <string>

struct LanguagePair {
    std::string key;
    std::string value;
};
