#pragma once
// An editor reference to a folder, by the folder's asset GUID.

#include <string>

#include "engine/reflection/Reflected.h"

namespace Vorn::General {

class FolderReference : public engine::Reflected {
    VORN_CLASS(FolderReference, engine::Reflected)

public:
    std::string GUID;
};

}  // namespace Vorn::General
