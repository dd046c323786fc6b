#pragma once
// Names one stored save state and where it lives: a read-only asset among the program's
// resources, or a text file in the data folder written during play.

#include <string>
#include <utility>

namespace Vorn::Save {

class SaveStateInfo {
public:
    enum class Source { EditorAsset = 0, DuringGameplaySave = 1 };

    SaveStateInfo(std::string stateName, Source stateSource, bool asCloudSave = false)
        : StateName(std::move(stateName)), StateSource(stateSource), AsCloudSave(asCloudSave) {}

    std::string StateName;
    Source StateSource;
    bool AsCloudSave;
};

}  // namespace Vorn::Save
