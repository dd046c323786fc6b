#pragma once
// One persisted value bound to one preference key; what the key holds is the compact JSON of
// the value. SaveValue<> is the untyped base that the registry keeps; SaveValue<T>
// (SaveValueOf.h) holds the value itself. Save values are made by the factory below, owned by
// the registry for the runtime's life, and shared by every field bound to the same key.

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflection/Reflected.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/save/ISaveValueVariant.h"
#include "framework/serialization/BoxedValue.h"
#include "framework/serialization/JsonResult.h"

namespace Vorn::Save {

template <class T = void>
class SaveValue;

template <>
class SaveValue<void> : public engine::Reflected {
    VORN_CLASS(SaveValue<>, engine::Reflected)

public:
    const std::string& SaveKey() const { return saveKey; }
    // The name of the field the registry made the value for; empty otherwise.
    const std::string& Description() const { return description; }
    void SetDescription(std::string fieldName) { description = std::move(fieldName); }
    // While set, sets and writes are ignored.
    bool BlockChanges() const { return blockChanges; }
    // Every set writes the stored text at once.
    bool SaveOnChangeValue() const { return saveOnChangeValue; }
    void SetSaveOnChangeValue(bool saveOnChange) { saveOnChangeValue = saveOnChange; }
    // Real data: only populated values are written and enter save states.
    bool IsPopulated() const { return isPopulated; }

    // ---- Steps of every kind, in slot order
    // Loads the value once.
    virtual void Initialize() = 0;
    // The full-save entry; an error tells why the value's text could not be made.
    virtual Serialization::JsonStatus ProcessSave() = 0;
    virtual bool IsSavedValueDifferentToCurrentValue() const = 0;
    virtual void ProcessLoad() = 0;
    virtual void ResetValue() = 0;
    // The value as a plain object; false when it is null.
    virtual bool TryGetValueAsObject(Serialization::BoxedValue& valueAsObject) const = 0;
    // The store's text for the key (empty when absent).
    virtual std::string GetSerializedSavedValue() const;
    // Stores the text under the key unless blocked.
    virtual void ProcessSave(std::string_view serializedData);
    // Takes the snapshot on block, restores it on unblock.
    virtual void OnBlockChangesStateChanged() = 0;

    // Sets the key, registers the value with the registry and loads it.
    void Initialize(std::string key);
    Serialization::JsonStatus Save() { return ProcessSave(); }
    void Save(std::string_view serializedData) { ProcessSave(serializedData); }
    void Load() { ProcessLoad(); }
    void SetBlockChanges(bool block);
    void OnSetValueForFirstTime() { isPopulated = true; }
    bool TryGetSaveVariantId(std::string& variant) const;
    void SetSaveVariantId(std::string variant) { variantId = std::move(variant); }

    // ---- Factory
    // The managed value of the key when there is one, else a new value of the type, loaded.
    // Null (logged) when the type cannot be made or the key is managed with another type.
    static SaveValue<>* CreateInstance(const engine::TypeInfo& saveValueType, const std::string& saveKey);
    template <class T>
    static T* CreateInstance(const std::string& saveKey) {
        return dynamic_cast<T*>(CreateInstance(engine::TypeOf<T>(), saveKey));
    }
    // The value of baseSaveKey + the owner's variant id; a new one is registered as a variant.
    template <class T>
    static T* CreateInstanceVariant(const std::string& baseSaveKey, const ISaveValueVariant& containingVariant) {
        return dynamic_cast<T*>(CreateVariant(engine::TypeOf<T>(), baseSaveKey, containingVariant));
    }
    // False when the key is not managed; a key managed with another type is logged as an error.
    static bool TryGetManagedInstance(const engine::TypeInfo& saveValueType, const std::string& saveKey,
                                      SaveValue<>*& saveValue);

protected:
    void SetPopulated(bool populated) { isPopulated = populated; }

private:
    enum class ManagedMatch { Absent, Found, OtherType };
    static ManagedMatch FindManaged(const engine::TypeInfo& saveValueType, const std::string& saveKey,
                                    SaveValue<>*& saveValue);
    static SaveValue<>* CreateVariant(const engine::TypeInfo& saveValueType, const std::string& baseSaveKey,
                                      const ISaveValueVariant& containingVariant);

    std::string saveKey;
    std::string description;
    bool blockChanges = false;
    bool saveOnChangeValue = false;
    bool isPopulated = false;
    std::optional<std::string> variantId;
};

}  // namespace Vorn::Save
