#pragma once
// The board's options as stored: each an integer under the option's name, switched only on a
// change and stored at once; the choice of the old item material; and the low-quality lock,
// which holds for the rest of the run even where it cannot be stored. It is fed the read and
// write of the stored options and of the stored lock.

#include <functional>
#include <string_view>
#include <utility>

class StoredOptions {
public:
    struct Storage {
        std::function<int(std::string_view key, int defaultValue)> read;
        std::function<void(std::string_view key, int value)> write;
        std::function<bool()> lockStored;
        std::function<void()> storeLock;
    };

    explicit StoredOptions(Storage storage) : storage(std::move(storage)) {}

    // ---- Options by name
    int Get(std::string_view key, int defaultValue) const { return storage.read(key, defaultValue); }
    // An option is on while its stored integer is above 0.
    bool IsOn(std::string_view key, int defaultValue) const { return Get(key, defaultValue) > 0; }
    void Set(std::string_view key, int value) { storage.write(key, value); }
    // Sets the flag and stores it as 1 or 0, only when it changes; true then.
    bool Switch(bool& flag, bool value, std::string_view key);

    // ---- The item material
    bool UseOldMaterial() const { return useOldMaterial; }
    void LoadOldMaterial() { useOldMaterial = IsOn(OldMaterialKey, 0); }
    bool SwitchOldMaterial(bool value) { return Switch(useOldMaterial, value, OldMaterialKey); }

    // ---- Quality
    bool LowQualityLocked() const { return lowQualityLock || storage.lockStored(); }
    bool LowQuality(bool powerSaver) const { return powerSaver || LowQualityLocked(); }
    void LockToLowQuality();

private:
    static constexpr std::string_view OldMaterialKey = "oldShader";

    Storage storage;
    bool useOldMaterial = false;
    bool lowQualityLock = false;
};
