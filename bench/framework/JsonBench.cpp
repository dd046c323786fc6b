// Writing and reading one save-state-sized document (about 50 KiB of mixed values and maps)
// with the project's codec, beside nlohmann-json and RapidJSON on the same text. The goal is
// the project's codec at least as fast as RapidJSON both ways.

#include <string>

#include "bench/framework/JsonPeers.h"
#include "framework/serialization/JsonMapForm.h"
#include "framework/serialization/JsonTypeAnnotation.h"

namespace {

using namespace Vorn::Serialization;

const char* const kStringIntMap =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

JsonValue MakeShop(int shop) {
    JsonObject levels;
    for (int slot = 0; slot < 12; ++slot) levels.Set("slot" + std::to_string(slot), (shop * 7 + slot) % 40);
    JsonArray runes;
    for (int rune = 0; rune < 6; ++rune) runes.push_back(MakeKeyValueEntry(rune, rune % 2 == 0));
    JsonObject record;
    record.Set("income", 1234.5678 * (shop + 1) * (shop + 1));
    record.Set("spawnTimer", 0.37f * static_cast<float>(shop));
    record.Set("name", "weapon\xc3\xa9shop " + std::to_string(shop));
    record.Set("levels", WithTypeName(JsonValue(std::move(levels)), kStringIntMap));
    record.Set("runes", MakeKeyValueMap(std::move(runes)));
    return JsonValue(std::move(record));
}

JsonValue MakeSaveState() {
    JsonObject entries;
    for (int i = 0; i < 120; ++i) {
        const std::string key = "SaveKey" + std::to_string(i);
        switch (i % 4) {
            case 0:
                entries.Set(key, WithTypeName(i * 37, "System.Int32"));
                break;
            case 1:
                entries.Set(key, WithTypeName(1.5e15 / (i + 1), "System.Double"));
                break;
            case 2:
                entries.Set(key, WithTypeName("2024:5:" + std::to_string(i % 28) + ":13:4:9", "System.String"));
                break;
            case 3:
                entries.Set(key, WithTypeName(i % 3 == 0, "System.Boolean"));
                break;
        }
    }
    for (int shop = 0; shop < 70; ++shop) entries.Set("Shop" + std::to_string(shop), MakeShop(shop));
    JsonObject state;
    state.Set("saveStateEntries", JsonValue(std::move(entries)));
    return JsonValue(std::move(state));
}

const jsonpeers::Document& TheDocument() {
    static const jsonpeers::Document document(MakeSaveState());
    return document;
}

const bool registered = jsonpeers::RegisterDocument("SaveState50KiB", TheDocument);

}  // namespace
