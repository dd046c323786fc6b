#pragma once
// SaveValue<T>: the typed save value. The value starts as T's default (null for reference
// kinds), is loaded once from the store at creation, and is written only while populated and
// not blocked. Owners read it through Value() or the conversion, set it through SetValue().

#include <exception>
#include <functional>
#include <memory>
#include <string>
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
    // A reference kind set from a plain value holds a copy of it.
    void SetValue(T newValue)
        requires IsReferenceKind
    {
        OnSetValue(std::make_shared<T>(std::move(newValue)));
    }

    // The stored text is not empty (whether or not it reads).
    bool HasSaveData() const { return !GetSerializedSavedValue().empty(); }
    // The stored value, or the default when there is none or it cannot be read (logged).
    Held LoadValue() {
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
    // Writes the text of `toSave` when populated and not blocked; the store is not flushed.
    Serialization::JsonStatus Save(const Held& toSave) {
        if (BlockChanges() || !IsPopulated()) return Serialization::JsonDone{};
        Serialization::JsonResult<std::string> text = SaveValueCodec<T>::Write(toSave);
        if (!text) return Serialization::JsonError{text.Error()};
        ProcessSave(text.Value());
        return Serialization::JsonDone{};
    }
    // Asked for the current value before each full save.
    void SetGrabSaveValueFunction(std::function<Held()> function) { grabSaveValueFunction = std::move(function); }

    // ---- Steps
    void Initialize() override {
        if (hasInitialized) return;
        SetPopulated(HasSaveData());
        value = LoadValue();
        hasInitialized = true;
        OnInitializeComplete();
    }
    Serialization::JsonStatus ProcessSave() override {
        if (BlockChanges()) return Serialization::JsonDone{};
        if (grabSaveValueFunction) GrabValue();
        return Save(value);
    }
    bool IsSavedValueDifferentToCurrentValue() const override {
        const std::string stored = GetSerializedSavedValue();
        if (stored.empty() || !IsPopulated()) return false;
        Serialization::JsonResult<std::string> current = SaveValueCodec<T>::Write(value);
        return !current || current.Value() != stored;
    }
    void ProcessLoad() override { SetValue(LoadValue()); }
    void ResetValue() override {
        OnSetValue(Held{});
        SetPopulated(false);
        engine::PlayerPrefs::DeleteKey(SaveKey());
    }
    bool TryGetValueAsObject(Serialization::BoxedValue& valueAsObject) const override {
        if constexpr (IsReferenceKind) valueAsObject = Serialization::BoxedValue::Share(value);
        else valueAsObject = Serialization::BoxedValue::Of(value);
        return !valueAsObject.IsNull();
    }
    void OnBlockChangesStateChanged() override {
        if (BlockChanges()) TakeSnapshot();
        else RestoreSnapshot();
    }

protected:
    // After the one load.
    virtual void OnInitializeComplete() {}

    void OnSetValue(Held newValue) {
        if (BlockChanges()) return;
        if (!IsPopulated()) OnSetValueForFirstTime();
        value = std::move(newValue);
        if (SaveOnChangeValue()) ReportWriteFailure(Save(value));
    }

private:
    void GrabValue() {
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

    void TakeSnapshot() {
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

    void RestoreSnapshot() {
        if (!didSetOnBlockValue) return;
        SetValue(valueOnBlock);
        didSetOnBlockValue = false;
    }

    void ReportWriteFailure(const Serialization::JsonStatus& written) const {
        if (!written) engine::Log::Error("Could not save save value: " + SaveKey() + ". Error: " + written.Error());
    }

    Held value{};
    Held valueOnBlock{};
    bool hasInitialized = false;
    std::function<Held()> grabSaveValueFunction;
    bool didSetOnBlockValue = false;
};

}  // namespace Vorn::Save
