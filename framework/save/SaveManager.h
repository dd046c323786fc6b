#pragma once
// The registry of all save values. Before the first scene it scans the program's types for
// fields marked with ManagedSaveValueAttribute, makes and loads one value per key and assigns
// static fields at once; from the first valid scene on it fills the empty marked fields of each
// loaded scene's components, so every holder of a key shares one value. It writes every value
// when the app loses focus and before a scene unloads, then flushes the store.
//
// Not the game's save bridge of the same name, which lives in the global namespace.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/reflection/MemberInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValue.h"
#include "framework/save/SaveValueDictionary.h"
#include "framework/serialization/OrderedMap.h"

namespace Vorn::Save {

class SaveManager {
public:
    SaveManager() = delete;

    static constexpr std::string_view EstablishedVariantIdsByTypeSaveKey = "EstablishedVariantIdsByTypeSaveKey";

    // The variant ids established for one class.
    struct VariantIdCollection {
        std::vector<std::string> collection;
        bool operator==(const VariantIdCollection&) const = default;
    };
    // Class simple name -> its variant ids, each list sorted ascending. Made by code, so it
    // never enters a save state.
    using VariantIdsByTypeValue = SaveValueDictionary<std::string, VariantIdCollection>;
    class SaveValueEstablishedVariantIdsByType : public VariantIdsByTypeValue {
        VORN_CLASS(SaveValueEstablishedVariantIdsByType, VariantIdsByTypeValue)
    };

    using SaveValueLookup = OrderedMap<std::string, SaveValue<>*>;
    using ValuesByVariant = std::map<std::string, std::vector<SaveValue<>*>>;

    // ---- Lookups (read-only)
    static SaveValueEstablishedVariantIdsByType* SaveValueEstablishedVariantsByType();
    static const OrderedMap<const engine::TypeInfo*, std::vector<SaveValue<>*>>&
    SingleSaveValuesByContainingTypeLookup();
    static const OrderedMap<const engine::TypeInfo*, ValuesByVariant>& VariantSaveValuesByContainingTypeLookup();
    static const OrderedMap<std::string, const engine::TypeInfo*>& VariantBaseSaveKeyToContainingTypeLookup();
    // Every value made for a marked field, and every variant value: the shared instances.
    static const SaveValueLookup& ManagedSaveValueInstanceLookup();
    // Every value ever initialised, in first-registration order; full saves walk it.
    static const SaveValueLookup& AllSaveValueInstancesLookup();
    static const OrderedMap<std::string, std::vector<const engine::TypeInfo*>>& CategoryContainingTypes();
    static bool IsIntialized();
    static bool SaveBlock();
    static bool AppIsQuitting();

    // ---- Events
    static engine::Event<>& InitializedAction();
    static engine::Event<>& PreSaveAction();
    // After every full save, once the store is on disk (on the main thread, when the writer
    // reports it); not raised when the store could not be written.
    static engine::Event<>& SavedAllAction();
    // After every Reset: the local data was wiped, so stores that keep a copy of the values (the
    // game's save file) drop theirs.
    static engine::Event<>& LocalDataWipedAction();

    // ---- Operations
    // Load initialiser: the start-up scan.
    static void RuntimeInitializeOnLoad();
    static void Initialize(bool forceInitialize = false);
    // Writes every value and hands the store to the save writer. A value that cannot be written
    // is logged and the others are still written.
    static void SaveAll();
    static void BlockAllChanges(bool block);
    // Every value back to its default, unpopulated, its key deleted (flushed with the next save);
    // then LocalDataWipedAction.
    static void Reset();
    // Reset, and the cloud copy marked to be replaced by the local one.
    static void ResetLocalAndCloud();
    static void EditorConfirmClearCloudData();

    // ---- Variants and registration
    static void RegisterVariant(const engine::TypeInfo& containingType, const std::string& variant);
    static void DeleteVariant(const engine::TypeInfo& containingType, const std::string& variant);
    static bool TryCreatePossibleVariantFromSaveKey(const std::string& saveKey, SaveValue<>*& createdSaveValueVariant);
    static SaveValue<>* CreateAndCacheVariantSaveValue(const engine::TypeInfo& containingType,
                                                       const engine::MemberInfo& field,
                                                       const ManagedSaveValueAttribute& attribute,
                                                       const std::string& variant);
    static void RegisterSaveValueInstance(SaveValue<>& saveValue);
    // The factory hands every value it makes to the registry, which keeps it for the runtime's life.
    static SaveValue<>& Keep(std::unique_ptr<SaveValue<>> saveValue);
};

// Built once, in framework/save/instances.
extern template class SaveValue<OrderedMap<std::string, SaveManager::VariantIdCollection>>;
extern template class SaveValueDictionary<std::string, SaveManager::VariantIdCollection>;

}  // namespace Vorn::Save
