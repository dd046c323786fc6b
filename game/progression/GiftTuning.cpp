/*
 * Reads the gift table into a list of gifts, each a standard choice and a boost choice. Load opens
 * the table and hands it to Read, which has every entry pass through ReadGift and ReadChoice.
 * These record problems on the shared TuningFile and read on, and Read decides at the end whether
 * the list stands.
 */
#include "game/progression/GiftTuning.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/TuningFile.h"

namespace {

Gift::Choice ReadChoice(TuningFile& file, const TuningFile::Json& gift, const char* key, const std::string& entry) {
    const std::string at = entry + "." + key;
    Gift::Choice choice;
    // When the object is missing there are no fields to read, so the problem goes on the whole
    // entry and a default choice fills the place; Read then drops the table.
    const auto found = gift.find(key);
    if (found == gift.end() || !found->is_object()) {
        file.Refuse(entry, std::string("\"") + key + "\" is missing or not an object");
        return choice;
    }
    choice.grant.kind = file.Enum<GiftGrant::Kind>(*found, "grant", at, GiftGrant::KindNames);
    choice.grant.amount = file.Int(*found, "amount", at);
    if (choice.grant.amount <= 0) file.Refuse(at, "\"amount\" must be at least 1");
    choice.body = file.String(*found, "text", at);
    if (choice.body.empty()) file.Refuse(at, "\"text\" is empty");
    return choice;
}

Gift ReadGift(TuningFile& file, const TuningFile::Json& json, const std::string& entry) {
    // Braces evaluate left to right, so the problems of "standard" are recorded before those of
    // "boost".
    return {ReadChoice(file, json, "standard", entry), ReadChoice(file, json, "boost", entry)};
}

}  // namespace

std::vector<Gift> GiftTuning::Load() {
    TuningFile file("Gifts");
    return Read(file);
}

std::vector<Gift> GiftTuning::Read(TuningFile& file) {
    std::vector<Gift> gifts = file.ReadList<Gift>("gifts", ReadGift);
    // True means no problem was recorded; otherwise even the gifts that read well are dropped.
    if (file.LogProblems()) return gifts;
    engine::Log::Error("Gifts: " + file.Label() + " refused; no gift is offered until it is mended");
    return {};
}
