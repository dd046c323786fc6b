// Reads each input as a plain value, as a save state (an object map of typed entries) and as
// two records. Whatever reads must write: whole, or without only the members whose names cannot
// be written back (which the writer reports as left out). The text must read again and write
// again to the same text. Anything else aborts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "framework/serialization/JsonConvert.h"
#include "framework/serialization/JsonMapForm.h"
#include "framework/serialization/JsonReader.h"
#include "framework/serialization/JsonTypeAnnotation.h"
#include "framework/serialization/JsonTypeTable.h"
#include "framework/serialization/JsonWriter.h"

namespace {

using namespace Vorn::Serialization;

// Aborting is how a broken rule reaches the fuzzer, which treats the crash as a finding. Because
// this never returns, callers may use a result right after its check without an else branch. The
// detail is printed as a C string, so it ends at its first zero byte.
[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

// A raw member name reads back only without quotes, backslashes and control characters, and
// "$id" and "$ref" would read as shared objects.
bool IsWritableName(std::string_view name) {
    if (name == "$id" || name == "$ref") return false;
    for (const char c : name) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would compare as -61 and fall under
        // 0x20. The cast keeps it at 195, so names with non-ASCII letters stay writable while a
        // tab (0x09) does not.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '"' || c == '\\') return false;
    }
    return true;
}

// The value without the members whose names cannot be written; shared objects stay shared.
class Pruner {
public:
    // Rebuilds the tree from the leaves up: arrays item by item, objects member by member, and
    // other values returned as they are. Array items are never dropped, so positions hold; a
    // dropped member takes its whole subtree with it, and nothing inside that subtree is counted.
    JsonValue Prune(const JsonValue& value) {
        if (const JsonArray* items = value.AsArray()) {
            JsonArray pruned;
            for (const JsonValue& item : *items) pruned.push_back(Prune(item));
            return JsonValue(std::move(pruned));
        }
        const JsonObject* object = value.AsObject();
        if (!object) return value;
        // A second meeting with the same object yields a share of the copy already made. This
        // preserves the sharing and keeps the object's dropped members from being counted twice.
        if (auto found = copies_.find(object); found != copies_.end()) return found->second.Share();
        JsonObject pruned;
        for (const auto& [name, member] : *object) {
            if (IsWritableName(name)) {
                pruned.Set(name, Prune(member));
            } else {
                ++dropped_;
            }
        }
        JsonValue made(std::move(pruned));
        copies_.emplace(object, made.Share());
        return made;
    }
    std::size_t Dropped() const { return dropped_; }

private:
    // Keyed by the address of the source object, so the value being pruned must outlive the
    // pruner; a reused address would return the wrong copy.
    std::unordered_map<const JsonObject*, JsonValue> copies_;
    std::size_t dropped_ = 0;
};

// Runs the checks on one value and returns its written text, which by then is known to read back
// and to write again to the same text. CheckRecord relies on that.
std::string WriteBack(const JsonValue& value) {
    JsonLeftOut leftOut;
    JsonResult<std::string> first = JsonWriter::Write(value, &leftOut);
    if (!first) Fail("A value that was read cannot be written:", first.Error());
    Pruner pruner;
    JsonResult<std::string> pruned = JsonWriter::Write(pruner.Prune(value));
    // The two writes reach the same text by different routes: the first lets the writer leave
    // members out, the second gives it a value already without them. The counts must agree too:
    // one unwritable name among three members means one reported and one dropped.
    if (!pruned || pruned.Value() != first.Value() || leftOut.size() != pruner.Dropped())
        Fail("The write left out other members than those whose names cannot be written:", first.Value());
    JsonResult<JsonValue> again = JsonReader::Read(first.Value());
    if (!again) Fail("A written text does not read back:", first.Value() + "\n" + again.Error());
    JsonLeftOut leftOutAgain;
    JsonResult<std::string> second = JsonWriter::Write(again.Value(), &leftOutAgain);
    // The first text holds only names that could be written, so a second write has no reason to
    // leave anything out.
    if (!second || !leftOutAgain.empty())
        Fail("A text that was written once cannot be written again whole:", first.Value());
    if (second.Value() != first.Value()) Fail("The two writes differ:", first.Value() + "\n" + second.Value());
    return std::move(first).Value();
}

// ---- Records ------------------------------------------------------------------------------

struct DateRecord {
    std::int32_t fields[6] = {};
};
// Position ties each name to its slot in DateRecord::fields, so index 0 is the year and index 5
// the second, for reading and writing alike.
constexpr const char* kDateFields[6] = {"year", "month", "day", "hour", "minute", "second"};

std::optional<DateRecord> ReadDate(const JsonValue& json) {
    const JsonObject* object = json.AsObject();
    if (!object) return std::nullopt;
    DateRecord date;
    for (int i = 0; i < 6; ++i) {
        const JsonValue* member = object->Find(kDateFields[i]);
        // A missing member keeps its 0, so an empty object reads as a date of six zeros. A member
        // that is present but is not a 32-bit integer refuses the whole record.
        if (!member) continue;
        JsonResult<std::int32_t> number = ToInteger<std::int32_t>(*member);
        if (!number) return std::nullopt;
        date.fields[i] = number.Value();
    }
    return date;
}

JsonValue WriteDate(const DateRecord& date) {
    JsonObject object;
    // All six members are written, even those the input lacked, so the written form is complete
    // from the first write on.
    for (int i = 0; i < 6; ++i) object.Set(kDateFields[i], date.fields[i]);
    return JsonValue(std::move(object));
}

// The defaults here are what an absent member reads as: no balances, an empty name, not locked.
struct WalletRecord {
    std::vector<double> balances;
    std::string name;
    bool locked = false;
};

std::optional<WalletRecord> ReadWallet(const JsonValue& json) {
    const JsonObject* object = json.AsObject();
    if (!object) return std::nullopt;
    WalletRecord wallet;
    if (const JsonValue* balances = object->Find("balances")) {
        const JsonArray* items = balances->AsArray();
        // Absent balances are accepted, but balances of another shape refuse the record, as does a
        // single item that is not a number.
        if (!items) return std::nullopt;
        for (const JsonValue& item : *items) {
            JsonResult<double> amount = ToDouble(item);
            if (!amount) return std::nullopt;
            wallet.balances.push_back(amount.Value());
        }
    }
    if (const JsonValue* name = object->Find("name")) {
        JsonResult<std::string> text = ToString(*name);
        if (!text) return std::nullopt;
        wallet.name = text.Value();
    }
    if (const JsonValue* locked = object->Find("locked")) {
        JsonResult<bool> flag = ToBool(*locked);
        if (!flag) return std::nullopt;
        wallet.locked = flag.Value();
    }
    return wallet;
}

JsonValue WriteWallet(const WalletRecord& wallet) {
    JsonArray balances;
    for (double amount : wallet.balances) balances.emplace_back(amount);
    JsonObject object;
    object.Set("balances", JsonValue(std::move(balances)));
    object.Set("name", wallet.name);
    object.Set("locked", wallet.locked);
    return JsonValue(std::move(object));
}

// ---- Save state: key → typed entry ---------------------------------------------------------

enum class EntryKind { Int, Bool, Double, String, StringIntMap };
using Entry = std::variant<std::int32_t, bool, double, std::string, Vorn::OrderedMap<std::string, std::int32_t>>;
using SaveState = Vorn::OrderedMap<std::string, Entry>;

// Built once, on the first call, and shared by later reads.
const JsonTypeTable<EntryKind>& Types() {
    static const JsonTypeTable<EntryKind> table = [] {
        JsonTypeTable<EntryKind> made;
        (void)made.Register("System.Int32", EntryKind::Int);
        (void)made.Register("System.Boolean", EntryKind::Bool);
        (void)made.Register("System.Double", EntryKind::Double);
        (void)made.Register("System.String", EntryKind::String);
        (void)made.Register("StringIntMap", EntryKind::StringIntMap);
        return made;
    }();
    return table;
}

// Indexed by Entry::index(), so the order must follow the variant's alternatives, and each name
// must also be registered in Types(). A bool entry has index 1 and gets "System.Boolean"; a
// swapped pair would write entries under the wrong type.
constexpr const char* kTypeNames[] = {"System.Int32", "System.Boolean", "System.Double", "System.String",
                                      "StringIntMap"};

std::optional<Vorn::OrderedMap<std::string, std::int32_t>> ReadStringIntMap(const JsonValue& json) {
    Vorn::OrderedMap<std::string, std::int32_t> map;
    JsonStatus read = ForEachMapEntry(json, [&](const JsonValue& key, const JsonValue& value) -> JsonStatus {
        JsonResult<std::string> name = ToString(key);
        if (!name) return JsonError{name.Error()};
        JsonResult<std::int32_t> number = ToInteger<std::int32_t>(value);
        if (!number) return JsonError{number.Error()};
        map.Set(name.Value(), number.Value());
        return JsonDone{};
    });
    // One bad key or number discards the pairs already gathered; a partial map is never returned.
    if (!read) return std::nullopt;
    return map;
}

// The annotated type name alone picks the conversion, and the variant alternative returned
// remembers it for WriteEntry.
std::optional<Entry> ReadEntry(const JsonValue& json) {
    JsonResult<JsonTypeAnnotation> annotation = ReadTypeAnnotation(json);
    if (!annotation) return std::nullopt;
    JsonResult<EntryKind> kind = Types().Resolve(annotation.Value().typeName);
    if (!kind) return std::nullopt;
    const JsonValue& content = *annotation.Value().content;
    switch (kind.Value()) {
        case EntryKind::Int:
            if (auto v = ToInteger<std::int32_t>(content)) return Entry(v.Value());
            break;
        case EntryKind::Bool:
            if (auto v = ToBool(content)) return Entry(v.Value());
            break;
        case EntryKind::Double:
            if (auto v = ToDouble(content)) return Entry(v.Value());
            break;
        case EntryKind::String:
            if (auto v = ToString(content)) return Entry(v.Value());
            break;
        case EntryKind::StringIntMap:
            if (auto v = ReadStringIntMap(content)) return Entry(std::move(*v));
            break;
    }
    // Reached when the content does not convert to the type it was annotated with.
    return std::nullopt;
}

std::optional<SaveState> ReadSaveState(const JsonValue& json) {
    const JsonObject* root = json.AsObject();
    const JsonValue* entries = root ? root->Find("saveStateEntries") : nullptr;
    const JsonObject* members = entries ? entries->AsObject() : nullptr;
    // Covers a root that is no object, a missing "saveStateEntries" and one that is no object. An
    // empty object passes and gives an empty state, which is still checked.
    if (!members) return std::nullopt;
    SaveState state;
    for (const auto& [key, value] : *members) {
        std::optional<Entry> entry = ReadEntry(value);
        // One unreadable entry refuses the whole state.
        if (!entry) return std::nullopt;
        state.Set(key, std::move(*entry));
    }
    return state;
}

JsonValue WriteEntry(const Entry& entry) {
    const char* typeName = kTypeNames[entry.index()];
    return std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // Decided at compile time, so the plain JsonValue(value) conversion below is never
            // instantiated for the map, which is built member by member instead.
            if constexpr (std::is_same_v<T, Vorn::OrderedMap<std::string, std::int32_t>>) {
                JsonObject object;
                for (const auto& [key, number] : value) object.Set(key, number);
                return WithTypeName(JsonValue(std::move(object)), typeName);
            } else {
                return WithTypeName(JsonValue(value), typeName);
            }
        },
        entry);
}

JsonValue WriteSaveState(const SaveState& state) {
    JsonObject entries;
    for (const auto& [key, entry] : state) entries.Set(key, WriteEntry(entry));
    JsonObject root;
    root.Set("saveStateEntries", JsonValue(std::move(entries)));
    return JsonValue(std::move(root));
}

// A record that read is written, read as the same record and written again.
template <class Record>
void CheckRecord(const std::optional<Record>& record, std::optional<Record> (*read)(const JsonValue&),
                 JsonValue (*write)(const Record&)) {
    if (!record) return;
    const std::string text = WriteBack(write(*record));
    // Value() needs no check here, since WriteBack has already read this same text and would have
    // aborted.
    std::optional<Record> again = read(JsonReader::Read(text).Value());
    if (!again) Fail("A written record does not read back:", text);
    // Texts are compared, not records, so the record types need no equality operator. Keys that
    // could not be written are already gone from the text, and the record read from it must match
    // that shorter form.
    JsonResult<std::string> second = JsonWriter::Write(write(*again));
    if (!second || second.Value() != text) Fail("The record's two writes differ:", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonResult<JsonValue> value = JsonReader::Read(text);
    // Input that is not readable JSON is an ordinary outcome, not a finding.
    if (!value) return 0;
    WriteBack(value.Value());
    // Each record reader gets the same value and skips it quietly when it does not fit. An empty
    // object, for instance, is checked as a date and as a wallet but not as a save state.
    CheckRecord(ReadSaveState(value.Value()), ReadSaveState, WriteSaveState);
    CheckRecord(ReadDate(value.Value()), ReadDate, WriteDate);
    CheckRecord(ReadWallet(value.Value()), ReadWallet, WriteWallet);
    return 0;
}
