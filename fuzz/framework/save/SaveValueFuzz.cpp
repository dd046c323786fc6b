// The stored text of every kind of save value of the program (each concrete save-value class in
// its type list), as the preference store hands it back: the first byte picks the kind, the
// rest is the text. A text that loads must be saved, load again and save the same text again.

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/ProgramLists.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/save/SaveValue.h"
#include "support/FuzzWorld.h"

namespace {

using Vorn::Save::SaveValue;

// One value of each kind, each under a key of its own, made at the first input.
std::vector<SaveValue<>*> MakeOnePerKind() {
    fuzzing::FuzzWorld::Get();
    std::vector<SaveValue<>*> values;
    const engine::TypeInfo& base = engine::TypeOf<SaveValue<>>();
    for (const engine::TypeInfo* type : app::ProgramTypes()->Types())
        if (type != &base && base.IsAssignableFrom(*type) && !type->IsAbstract() && type->CanCreate())
            values.push_back(SaveValue<>::CreateInstance(*type, "fuzz." + type->FullName()));
    if (values.empty()) fuzzing::Fail("The program has no save-value kinds", "");
    return values;
}

// Loads the text stored under the value's key; false when it did not read.
bool LoadsFrom(SaveValue<>& value, std::string_view text) {
    fuzzing::FuzzWorld::Get().BeginInput();
    engine::PlayerPrefs::SetString(value.SaveKey(), text);
    value.Load();
    return !fuzzing::FuzzWorld::Get().Logged("Could not load save value");
}

std::string Saved(SaveValue<>& value) {
    const Vorn::Serialization::JsonStatus written = value.Save();
    if (!written) fuzzing::Fail("A value that loaded cannot be saved: " + value.SaveKey(), written.Error());
    return value.GetSerializedSavedValue();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<SaveValue<>*> values = MakeOnePerKind();
    if (size == 0) return 0;
    SaveValue<>& value = *values[data[0] % values.size()];
    if (!LoadsFrom(value, fuzzing::AsText(data + 1, size - 1))) return 0;
    const std::string first = Saved(value);
    if (!LoadsFrom(value, first)) fuzzing::Fail("A saved text does not load back: " + value.SaveKey(), first);
    const std::string second = Saved(value);
    if (second != first) fuzzing::Fail("The two saves differ: " + value.SaveKey(), first + "\n" + second);
    return 0;
}
