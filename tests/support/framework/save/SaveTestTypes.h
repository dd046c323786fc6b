#pragma once
// Owners of marked save values for the registry's tests, and the program's type list with
// them added: a static owner, a scene component of several kinds, a value whose kind the
// serializer cannot write, and an owner of variant values.

#include <memory>
#include <string>

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "framework/save/ISaveValueVariant.h"
#include "framework/save/SaveValueDateTime.h"
#include "framework/save/SaveValueDictionaryKinds.h"
#include "framework/save/SaveValueKinds.h"

namespace testing_support {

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

// One copy of its values per variant id; its second base key starts with its first.
class VariantOwner : public engine::Behaviour, public Vorn::Save::ISaveValueVariant {
    VORN_CLASS(VariantOwner, engine::Behaviour)
public:
    std::string SaveValueVariant() const override { return variant; }

    std::string variant;
    Vorn::Save::SaveValueInt* saveScore = nullptr;       // "VariantScore"
    Vorn::Save::SaveValueInt* saveScoreBonus = nullptr;  // "VariantScoreBonus"
};

std::shared_ptr<const engine::TypeRegistry> SaveTestTypes();

}  // namespace testing_support
