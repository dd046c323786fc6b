#pragma once
// A small translation sheet for the localisation tests.

#include "game/localisation/LocCollection.h"

namespace testing_support {

inline LocalisationItem Row(std::string key, std::string english, std::string german = {}, std::string spanish = {}) {
    LocalisationItem row;
    row.Key = std::move(key);
    row.English = std::move(english);
    row.German = std::move(german);
    row.Spanish = std::move(spanish);
    return row;
}

// Every imported column of a row filled, with the language's name after the English text.
inline LocalisationItem FullRow(std::string key, const std::string& english) {
    LocalisationItem row = Row(std::move(key), english, english + " (de)", english + " (es)");
    row.Russian = english + " (ru)";
    row.Italian = english + " (it)";
    row.French = english + " (fr)";
    row.Portuguese = english + " (pt)";
    return row;
}

inline LocCollection SampleSheet() {
    LocalisationItem greeting = FullRow("greeting", "Hello");
    greeting.Japanese = "こんにちは";  // a column the import leaves out
    return LocCollection{{
        greeting,
        Row("only_english", "Only in English"),
        Row("items", "{0} items of {1}", "{0} Gegenstände aus {1}", "{0} objetos de {1}"),
        Row("broken", "{0} gold", "{0 Gold"),
        Row("", "a row without a key"),
    }};
}

}  // namespace testing_support
