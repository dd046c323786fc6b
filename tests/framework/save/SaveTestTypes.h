#pragma once
// Owners of marked save values for the registry's tests, and the program's type list with
// them added: a static owner, a scene component of several kinds, and a value whose kind the
// serializer cannot write.

#include <memory>

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "framework/save/SaveValueDateTime.h"
#include "framework/save/SaveValueDictionaryKinds.h"
#include "framework/save/SaveValueKinds.h"

namespace save_test {

// Not registered, so a value of it cannot be written.
struct Unlisted {
    int count = 0;
};
class SaveValueUnlisted : public Vorn::Save::SaveValue<Unlisted> {
    VORN_CLASS(SaveValueUnlisted, Vorn::Save::SaveValue<Unlisted>)
};

class StaticOwner {
public:
    static Vorn::Save::SaveValueBool*& SavedConsent();
};

class KindsOwner : public engine::Behaviour {
    VORN_CLASS(KindsOwner, engine::Behaviour)
public:
    Vorn::Save::SaveValueInt* saveGold = nullptr;
    Vorn::Save::SaveValueBool* saveFlag = nullptr;
    Vorn::Save::SaveValueFloat* saveRate = nullptr;
    Vorn::Save::SaveValueDouble* saveTotal = nullptr;
    Vorn::Save::SaveValueString* saveName = nullptr;
    Vorn::Save::SaveValueVector3* savePosition = nullptr;
    Vorn::Save::SaveValueListString* saveTags = nullptr;
    Vorn::Save::SaveValueListBool* saveSwitches = nullptr;
    Vorn::Save::SaveValueDictionaryStringInt* saveLevels = nullptr;
    Vorn::Save::SaveValueDictionaryIntDouble* saveByIndex = nullptr;
    Vorn::Save::SaveValueDateTime* saveFirstPlay = nullptr;
};

// Holds the gold key too, as a second class.
class GoldReader : public engine::Behaviour {
    VORN_CLASS(GoldReader, engine::Behaviour)
public:
    Vorn::Save::SaveValueInt* saveGold = nullptr;
};

// Registered before KindsOwner, so its value is written first in a full save.
class BrokenOwner : public engine::Behaviour {
    VORN_CLASS(BrokenOwner, engine::Behaviour)
public:
    SaveValueUnlisted* saveBroken = nullptr;
};

std::shared_ptr<const engine::TypeRegistry> SaveTestTypes();

}  // namespace save_test
