#pragma once
// A save value holding a map, with a list-of-pairs mirror for an editing tool. The map is the
// value; the mirror is rebuilt from it after the load and never reaches the store, except that
// an editing tool outside play stores the mirror's edits.

#include <memory>

#include "engine/platform/RuntimePlatform.h"
#include "framework/save/SaveValueOf.h"
#include "framework/serialization/OrderedMap.h"
#include "framework/serialization/SerializableDictionary.h"

namespace Vorn::Save {

template <class TKey, class TValue>
class SaveValueDictionary : public SaveValue<OrderedMap<TKey, TValue>> {
    using Map = OrderedMap<TKey, TValue>;
    using Typed = SaveValue<Map>;
    VORN_CLASS(SaveValueDictionary, Typed)

public:
    using Mirror = Serialization::SerializableDictionary<TKey, TValue>;
    using Typed::ProcessSave;

    const Mirror& DictionaryValue() const { return dictionaryValue; }
    Mirror& DictionaryValue() { return dictionaryValue; }

    Serialization::JsonStatus ProcessSave() override;

protected:
    void OnInitializeComplete() override;

private:
    Mirror dictionaryValue;
};

// Outside the class, as SaveValue<T>'s steps are, for the kinds instantiated once.
template <class TKey, class TValue>
Serialization::JsonStatus SaveValueDictionary<TKey, TValue>::ProcessSave() {
    if (engine::Platform::IsPlaying()) return Typed::ProcessSave();
    return Typed::Save(std::make_shared<Map>(Mirror::ToDictionary(dictionaryValue)));
}

template <class TKey, class TValue>
void SaveValueDictionary<TKey, TValue>::OnInitializeComplete() {
    if (this->Value()) dictionaryValue = Mirror::FromDictionary(*this->Value());
}

}  // namespace Vorn::Save
