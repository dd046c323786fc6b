#pragma once
// SaveValue<T>: the typed save value. The value starts as T's default (null for reference
// kinds), is loaded once from the store at creation, and is written only while populated and
// not blocked. Owners read it through Value() or the conversion, set it through SetValue().

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/save/SaveValue.h"
#include "framework/save/SaveValueCodec.h"
#include "framework/save/StoredTextExcerpt.h"

namespace Vorn::Save {

template <class T>
class SaveValue : public SaveValue<> {
    VORN_CLASS(SaveValue, SaveValue<>)

public:
    using Held = SaveValueHeld<T>;
    static constexpr bool IsReferenceKind = !IsSaveValueKind<T>;

    using SaveValue<>::Initialize;
    using SaveValue<>::ProcessSave;
    using SaveValue<>::Save;

    const Held& Value() const { return value; }
    operator const Held&() const { return value; }  // NOLINT: owners read their values through it
    void SetValue(Held newValue) { OnSetValue(std::move(newValue)); }
    // A reference kind set from a plain value holds a copy of it. A member template, so that an
    // explicit instantiation of a plain kind does not build it (clang 14 builds every member).
    template <class U = T>
    requires IsReferenceKind void SetValue(std::type_identity_t<U> newValue) {
        OnSetValue(std::make_shared<T>(std::move(newValue)));
    }

    // The stored text is not empty (whether or not it reads).
    bool HasSaveData() const { return !GetSerializedSavedValue().empty(); }
    // The stored value, or the default when there is none or it cannot be read (logged).
    Held LoadValue();
    // Writes the text of `toSave` when populated and not blocked; the store is not flushed.
    Serialization::JsonStatus Save(const Held& toSave);
    // Asked for the current value before each full save.
    void SetGrabSaveValueFunction(std::function<Held()> function) { grabSaveValueFunction = std::move(function); }

    // ---- Steps
    void Initialize() override;
    Serialization::JsonStatus ProcessSave() override;
    bool IsSavedValueDifferentToCurrentValue() const override;
    void ProcessLoad() override { SetValue(LoadValue()); }
    void ResetValue() override;
    bool TryGetValueAsObject(Serialization::BoxedValue& valueAsObject) const override;
    void OnBlockChangesStateChanged() override;

protected:
    // After the one load.
    virtual void OnInitializeComplete() {}

    void OnSetValue(Held newValue);

private:
    void GrabValue();
    void TakeSnapshot();
    void RestoreSnapshot();
    void ReportWriteFailure(const Serialization::JsonStatus& written) const;

    Held value{};
    Held valueOnBlock{};
    bool hasInitialized = false;
    std::function<Held()> grabSaveValueFunction;
    bool didSetOnBlockValue = false;
};

// The steps stand outside the class, not inline, so that a kind instantiated once in its own
// source (the extern declarations of SaveValueKinds.h and SaveValueDictionaryKinds.h) is not
// compiled again by every user.

template <class T>
auto SaveValue<T>::LoadValue() -> Held {
    const std::string text = GetSerializedSavedValue();
    if (text.empty()) return Held{};
    Serialization::JsonResult<Held> read = SaveValueCodec<T>::Read(text);
    if (!read) {
        engine::Log::Error("Could not load save value: " + SaveKey() + ". Error: " + read.Error() +
                           ". Stored text: " + StoredTextExcerpt(text));
        return Held{};
    }
    SetPopulated(true);
    return std::move(read).Value();
}

template <class T>
Serialization::JsonStatus SaveValue<T>::Save(const Held& toSave) {
    if (BlockChanges() || !IsPopulated()) return Serialization::JsonDone{};
    Serialization::JsonResult<std::string> text = SaveValueCodec<T>::Write(toSave);
    if (!text) return Serialization::JsonError{text.Error()};
    ProcessSave(text.Value());
    return Serialization::JsonDone{};
}

template <class T>
void SaveValue<T>::Initialize() {
    if (hasInitialized) return;
    SetPopulated(HasSaveData());
    value = LoadValue();
    hasInitialized = true;
    OnInitializeComplete();
}

template <class T>
Serialization::JsonStatus SaveValue<T>::ProcessSave() {
    if (BlockChanges()) return Serialization::JsonDone{};
    if (grabSaveValueFunction) GrabValue();
    return Save(value);
}

template <class T>
bool SaveValue<T>::IsSavedValueDifferentToCurrentValue() const {
    const std::string stored = GetSerializedSavedValue();
    if (stored.empty() || !IsPopulated()) return false;
    Serialization::JsonResult<std::string> current = SaveValueCodec<T>::Write(value);
    return !current || current.Value() != stored;
}

template <class T>
void SaveValue<T>::ResetValue() {
    OnSetValue(Held{});
    SetPopulated(false);
    engine::PlayerPrefs::DeleteKey(SaveKey());
}

template <class T>
bool SaveValue<T>::TryGetValueAsObject(Serialization::BoxedValue& valueAsObject) const {
    if constexpr (IsReferenceKind)
        valueAsObject = Serialization::BoxedValue::Share(value);
    else
        valueAsObject = Serialization::BoxedValue::Of(value);
    return !valueAsObject.IsNull();
}

template <class T>
void SaveValue<T>::OnBlockChangesStateChanged() {
    if (BlockChanges())
        TakeSnapshot();
    else
        RestoreSnapshot();
}

template <class T>
void SaveValue<T>::OnSetValue(Held newValue) {
    if (BlockChanges()) return;
    if (!IsPopulated()) OnSetValueForFirstTime();
    value = std::move(newValue);
    if (SaveOnChangeValue()) ReportWriteFailure(Save(value));
}

template <class T>
void SaveValue<T>::GrabValue() {
    try {
        SetValue(grabSaveValueFunction());
        SetPopulated(true);
    } catch (const std::exception& error) {
        engine::Log::Error(
            std::string("Tried to grab save value function failed, but caught in a try/catch. Setting function to "
                        "null now. Error: ") +
            error.what());
        grabSaveValueFunction = nullptr;
    }
}

template <class T>
void SaveValue<T>::TakeSnapshot() {
    if (!IsPopulated()) return;
    if constexpr (IsReferenceKind) {
        if (!value) return;
    }
    Serialization::JsonResult<Held> copy = SaveValueCodec<T>::Copy(value);
    if (!copy) {
        engine::Log::Error("Could not keep the value of " + SaveKey() + " while blocked. Error: " + copy.Error());
        return;
    }
    valueOnBlock = std::move(copy).Value();
    didSetOnBlockValue = true;
}

template <class T>
void SaveValue<T>::RestoreSnapshot() {
    if (!didSetOnBlockValue) return;
    SetValue(valueOnBlock);
    didSetOnBlockValue = false;
}

template <class T>
void SaveValue<T>::ReportWriteFailure(const Serialization::JsonStatus& written) const {
    if (!written) engine::Log::Error("Could not save save value: " + SaveKey() + ". Error: " + written.Error());
}

}  // namespace Vorn::Save
