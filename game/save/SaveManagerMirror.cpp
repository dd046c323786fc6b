// The typed calls that keep a framework save value in step with the bridge's older stores.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "framework/save/SaveValueKinds.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveValueDoubleDictionary.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/save/SaveValueStringDictionary.h"

namespace {

using Vorn::Save::SaveValueDouble;
using Vorn::Save::SaveValueInt;
using Vorn::Save::SaveValueString;

// A component made after its scene was bound has no save values yet: it is served by the older
// stores alone rather than crashing.
void WarnUnbound(std::string_view key) {
    engine::Log::Warning("No save value mirrors " + std::string(key) + ": its owner is not bound yet");
}

template <class Held>
Held Plain(const Held& value) {
    return value;
}
std::string Plain(const std::shared_ptr<std::string>& value) { return value ? *value : std::string(); }

// ---- Reads

template <class Value, class Read>
auto ReadMirrored(std::string_view key, Value* saveValue, Read read) {
    if (!saveValue) {
        WarnUnbound(key);
        return read();
    }
    if (saveValue->IsPopulated()) return Plain(saveValue->Value());
    auto result = read();
    saveValue->SetValue(result);
    return result;
}

// Adds or replaces the entry; a save value that refuses a new dictionary (blocked) stores nothing.
template <class Dictionary, class Entry>
void StoreEntry(std::string_view key, Entry entry, Dictionary& saveValue) {
    using Map = typename Dictionary::Held::element_type;
    if (!saveValue.Value()) saveValue.SetValue(std::make_shared<Map>());
    if (const auto& map = saveValue.Value()) map->Set(std::string(key), std::move(entry));
}

template <class Dictionary, class Read>
auto ReadEntry(std::string_view key, Dictionary* saveValue, Read read) {
    if (!saveValue) {
        WarnUnbound(key);
        return read();
    }
    if (saveValue->IsPopulated() && saveValue->Value())
        if (const auto* entry = saveValue->Value()->Find(key)) return *entry;
    auto result = read();
    StoreEntry(key, result, *saveValue);
    return result;
}

// ---- Writes: the older stores have the value already; the save value follows once started.

bool MayMirror(std::string_view key, const void* saveValue) {
    if (!SaveManager::Initialised()) {
        engine::Log::Warning("Failed to save " + std::string(key) + " to new system: Not yet initialised");
        return false;
    }
    if (!saveValue) WarnUnbound(key);
    return saveValue != nullptr;
}

template <class Value, class Plain>
void WriteMirrored(std::string_view key, Plain newValue, Value* saveValue) {
    if (MayMirror(key, saveValue)) saveValue->SetValue(std::move(newValue));
}

template <class Dictionary, class Entry>
void WriteEntry(std::string_view key, Entry newValue, Dictionary* saveValue) {
    if (MayMirror(key, saveValue)) StoreEntry(key, std::move(newValue), *saveValue);
}

}  // namespace

int SaveManager::GetInt(std::string_view key, int defaultValue, SaveValueInt* saveValue) {
    return ReadMirrored(key, saveValue, [&] { return GetInt(key, defaultValue); });
}

int SaveManager::GetInt(std::string_view key, int defaultValue, SaveValueIntDictionary* saveValue) {
    return ReadEntry(key, saveValue, [&] { return GetInt(key, defaultValue); });
}

int SaveManager::GetInt(std::string_view key, std::string_view alias, int defaultValue,
                        SaveValueIntDictionary* saveValue) {
    return ReadEntry(key, saveValue, [&] { return GetInt(key, alias, defaultValue); });
}

double SaveManager::GetDouble(std::string_view key, double defaultValue, SaveValueDouble* saveValue) {
    return ReadMirrored(key, saveValue, [&] { return GetDouble(key, defaultValue); });
}

double SaveManager::GetDouble(std::string_view key, double defaultValue, SaveValueDoubleDictionary* saveValue) {
    return ReadEntry(key, saveValue, [&] { return GetDouble(key, defaultValue); });
}

std::string SaveManager::GetString(std::string_view key, std::string_view defaultValue, SaveValueString* saveValue) {
    return ReadMirrored(key, saveValue, [&] { return GetString(key, defaultValue); });
}

std::string SaveManager::GetString(std::string_view key, std::string_view defaultValue,
                                   SaveValueStringDictionary* saveValue) {
    return ReadEntry(key, saveValue, [&] { return GetString(key, defaultValue); });
}

void SaveManager::SetInt(std::string_view key, int newValue, SaveValueInt* saveValue) {
    SetInt(key, newValue);
    WriteMirrored(key, newValue, saveValue);
}

void SaveManager::SetInt(std::string_view key, int newValue, SaveValueIntDictionary* saveValue) {
    SetInt(key, newValue);
    WriteEntry(key, newValue, saveValue);
}

void SaveManager::SetDouble(std::string_view key, double newValue, SaveValueDouble* saveValue) {
    SetDouble(key, newValue);
    WriteMirrored(key, newValue, saveValue);
}

void SaveManager::SetDouble(std::string_view key, double newValue, SaveValueDoubleDictionary* saveValue) {
    SetDouble(key, newValue);
    WriteEntry(key, newValue, saveValue);
}

void SaveManager::SetString(std::string_view key, std::string_view newValue, SaveValueString* saveValue) {
    SetString(key, newValue);
    WriteMirrored(key, std::string(newValue), saveValue);
}

void SaveManager::SetString(std::string_view key, std::string_view newValue, SaveValueStringDictionary* saveValue) {
    SetString(key, newValue);
    WriteEntry(key, std::string(newValue), saveValue);
}
