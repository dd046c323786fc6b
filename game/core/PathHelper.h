#pragma once
// Keeps the application's data folder under the preference key "savedDataPath", where the
// save bridge finds it.

#include <string_view>

#include "framework/general/Singleton.h"

class PathHelper : public Singleton<PathHelper> {
    VORN_CLASS(PathHelper, Singleton<PathHelper>)

public:
    static constexpr std::string_view SavedDataPathKey = "savedDataPath";

    // Stores the data folder unless the key already holds it or holds an empty text.
    void LoadPath();
};
