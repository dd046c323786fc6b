// The typed calls that keep a framework save value in step with the bridge's older stores.

#include <memory>
#include <string>
#include <type_traits>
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
Held PlainOf(const Held& value) {
    return value;
}
// Chosen over the template above for a string save value, which holds its text behind a shared
// pointer; a null pointer reads as an empty string.
std::string PlainOf(const std::shared_ptr<std::string>& value) { return value ? *value : std::string(); }

// ---- Reads

template <class Value, class Read>
auto ReadMirrored(std::string_view key, Value* saveValue, Read read) {
    if (!saveValue) {
        WarnUnbound(key);
        return read();
    }
    // A populated save value answers alone: read() is not run, so the older stores are not asked
    // and nothing is migrated.
    if (saveValue->IsPopulated()) return PlainOf(saveValue->Value());
    auto result = read();
    // The default is stored too when the older stores have nothing. With GetInt("lastShop", 0,
    // saveLastShop) the save value takes 0, and once that has populated it, a later call with
    // default 5 still gets 0.
    saveValue->SetValue(result);
    return result;
}

// Adds or replaces the entry; a save value that refuses a new dictionary (blocked) stores nothing.
template <class Dictionary, class Entry>
void StoreEntry(std::string_view key, Entry entry, Dictionary& saveValue) {
    using Map = typename Dictionary::Held::element_type;
    // The dictionary is made on the first entry. An existing one is changed in place through its
    // pointer, without another SetValue.
    if (!saveValue.Value()) saveValue.SetValue(std::make_shared<Map>());
    if (const auto& map = saveValue.Value()) map->Set(std::string(key), std::move(entry));
}

template <class Dictionary, class Read>
auto ReadEntry(std::string_view key, Dictionary* saveValue, Read read) {
    if (!saveValue) {
        WarnUnbound(key);
        return read();
    }
    // A populated dictionary may still lack this key. If it holds only "a", a read of "b" falls
    // through to the older stores and then adds "b" beside it.
    if (saveValue->IsPopulated() && saveValue->Value())
        if (const auto* entry = saveValue->Value()->Find(key)) return *entry;
    auto result = read();
    StoreEntry(key, result, *saveValue);
    return result;
}

template <class Plain, class Mirror>
constexpr bool IsDictionary = std::is_same_v<Mirror, typename BridgeMirrors<Plain>::Dictionary>;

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
    // MayMirror has already turned away a null save value, so the dereference is reached only with
    // a real one.
    if (MayMirror(key, saveValue)) StoreEntry(key, std::move(newValue), *saveValue);
}

}  // namespace

template <class Plain, MirrorOf<Plain> Mirror>
Plain SaveManager::Get(std::string_view key, BridgePassed<Plain> defaultValue, Mirror* saveValue) {
    // Names the unmirrored Get, which runs only when the save value or its entry cannot answer.
    const auto read = [&] { return Get<Plain>(key, defaultValue); };
    if constexpr (IsDictionary<Plain, Mirror>)
        return ReadEntry(key, saveValue, read);
    else
        return ReadMirrored(key, saveValue, read);
}

template <class Plain, MirrorOf<Plain> Mirror>
void SaveManager::Set(std::string_view key, BridgePassed<Plain> newValue, Mirror* saveValue) {
    // Must come before both steps below, so that a held write reaches neither the older stores nor
    // the save value.
    if (Instance()->IsHeldUntilSceneLoad()) return;
    // The older stores come first because the mirror step may be skipped, before the bridge has
    // started or without a save value, and the value is then still kept.
    Set<Plain>(key, newValue);
    if constexpr (IsDictionary<Plain, Mirror>)
        WriteEntry(key, Plain(newValue), saveValue);
    else
        WriteMirrored(key, Plain(newValue), saveValue);
}

#define VORN_BRIDGE_MIRRORED(Plain, Mirror)                                                         \
    template Plain SaveManager::Get<Plain, Mirror>(std::string_view, BridgePassed<Plain>, Mirror*); \
    template void SaveManager::Set<Plain, Mirror>(std::string_view, BridgePassed<Plain>, Mirror*)

// The header only declares the mirrored Get and Set, so callers in other files link against these
// instantiations. A further mirror class needs its entry in BridgeMirrors and a line here.
VORN_BRIDGE_MIRRORED(int, SaveValueInt);
VORN_BRIDGE_MIRRORED(int, SaveValueIntDictionary);
VORN_BRIDGE_MIRRORED(double, SaveValueDouble);
VORN_BRIDGE_MIRRORED(double, SaveValueDoubleDictionary);
VORN_BRIDGE_MIRRORED(std::string, SaveValueString);
VORN_BRIDGE_MIRRORED(std::string, SaveValueStringDictionary);

#undef VORN_BRIDGE_MIRRORED

int SaveManager::GetInt(std::string_view key, std::string_view alias, int defaultValue,
                        SaveValueIntDictionary* saveValue) {
    // The result is filed under key even when alias supplied it, so the next read finds the entry
    // without trying either older key.
    return ReadEntry(key, saveValue, [&] { return GetInt(key, alias, defaultValue); });
}
