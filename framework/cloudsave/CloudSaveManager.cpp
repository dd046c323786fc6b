#include "framework/cloudsave/CloudSaveManager.h"

#include "engine/storage/PlayerPrefs.h"

namespace Vorn::CloudSave {

bool CloudSaveManager::OverwriteCloudSaveWithLocal() {
    return engine::PlayerPrefs::GetInt(OverwriteCloudSaveWithLocalSaveKey) != 0;
}

void CloudSaveManager::SetOverwriteCloudSaveWithLocal(bool overwrite) {
    engine::PlayerPrefs::SetInt(OverwriteCloudSaveWithLocalSaveKey, overwrite ? 1 : 0);
}

}  // namespace Vorn::CloudSave
