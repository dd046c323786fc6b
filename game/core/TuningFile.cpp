/*
 * Loads one table into root and reads typed fields from it, collecting problems instead of
 * stopping at the first. Readers by key find their value through Field, check its type and range,
 * and on a mismatch call Refuse and return the fallback or an empty value. Once RefuseTable has
 * marked the table unreadable, Refuse adds nothing more, so a broken file reports one problem
 * while its readers still run. A returned value alone does not show whether it was refused;
 * Refused and LogProblems do.
 */
#include "game/core/TuningFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "game/core/TuningDocument.h"

namespace {

// Array returns a reference, so its empty result has to outlive the call; a local list would
// dangle.
const nlohmann::json& EmptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();  // immutable: shared safely
    return empty;
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// Beyond the float's range a conversion is undefined, and in practice infinite.
bool FitsFloat(double value) { return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max(); }

}  // namespace

// When reading or parsing fails, root stays null: later field reads find nothing and give their
// fallbacks, and the unreadable mark keeps them from adding problems.
TuningFile::TuningFile(std::string_view name) : label("Tuning/" + std::string(name) + ".json") {
    const auto path = engine::DataFolders::Assets() / "Tuning" / (std::string(name) + ".json");
    std::string error;
    auto text = engine::ReadFileText(path, &error);
    if (!text) {
        RefuseTable("file", "cannot be read: " + error);
        return;
    }
    TuningDocument::Failure failure;
    std::optional<Json> document = TuningDocument::Parse(*text, failure);
    if (!document) {
        RefuseTable(failure.entry, failure.message);
        return;
    }
    root = std::move(*document);
    if (!root.is_object()) RefuseTable("file", "is not a JSON object");
}

TuningFile::TuningFile(std::string_view name, Json document)
    : label("Tuning/" + std::string(name) + ".json"), root(std::move(document)) {
    if (!root.is_object()) RefuseTable("file", "is not a JSON object");
}

void TuningFile::Refuse(std::string_view entry, std::string_view message) {
    // Every field of a table that could not be read would only be missing once more.
    if (unreadable) return;
    problems.push_back(label + ": " + std::string(entry) + ": " + std::string(message));
}

void TuningFile::RefuseTable(std::string_view entry, std::string_view message) {
    // This has to come before the mark is set, because Refuse drops whatever reaches it
    // afterwards.
    Refuse(entry, message);
    unreadable = true;
}

// The problems are kept, so a second call logs them again.
bool TuningFile::LogProblems() const {
    for (const std::string& problem : problems) engine::Log::Error(problem);
    return problems.empty();
}

// An object that is not a JSON object counts as lacking the field. A field present with the value
// null does count as found, so the readers refuse it as mistyped even when they have a fallback.
const TuningFile::Json* TuningFile::Field(const Json& object, std::string_view key, std::string_view entry,
                                          bool required) {
    if (object.is_object()) {
        auto it = object.find(key);
        if (it != object.end()) return &*it;
    }
    if (required) Refuse(entry, Quoted(key) + " is missing");
    return nullptr;
}

// The result points into the document and must not outlive it. A list of exactly MaxListEntries
// still passes; one entry more gives the empty list, not a shortened one.
const TuningFile::Json& TuningFile::Array(const Json& object, std::string_view key, std::string_view entry) {
    const Json* field = Field(object, key, entry, true);
    if (!field) return EmptyArray();
    if (!field->is_array()) {
        Refuse(entry, Quoted(key) + " is not a list");
        return EmptyArray();
    }
    if (field->size() > MaxListEntries) {
        Refuse(entry, Quoted(key) + " holds " + std::to_string(field->size()) + " entries, more than " +
                          std::to_string(MaxListEntries));
        return EmptyArray();
    }
    return *field;
}

std::string TuningFile::String(const Json& object, std::string_view key, std::string_view entry) {
    const Json* field = Field(object, key, entry, true);
    if (!field) return {};
    if (field->is_string()) return field->get<std::string>();
    Refuse(entry, Quoted(key) + " is not a text");
    return {};
}

// An absent field gives the fallback without a problem here, since Field has already refused it if
// it was required.
double TuningFile::Number(const Json* field, std::string_view what, std::string_view entry,
                          std::optional<double> fallback, bool integral) {
    if (!field) return fallback.value_or(0.0);
    if (field->is_number()) {
        const double value = field->get<double>();
        if (!integral && std::isfinite(value)) return value;
        // Whole numbers must be written as such: 3 passes, but 3.0 is stored as a floating-point
        // number and is refused. The int limits keep the casts in Int and IntAt within range, so
        // 3000000000 is refused too.
        if (field->is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max())
            return value;
    }
    Refuse(entry, std::string(what) + (integral ? " is not a whole number" : " is not a number"));
    return fallback.value_or(0.0);
}

int TuningFile::Int(const Json& object, std::string_view key, std::string_view entry, std::optional<int> fallback) {
    // A field is required exactly when the caller gives no fallback; Double, Float and Vector
    // follow the same rule.
    return static_cast<int>(Number(Field(object, key, entry, !fallback), Quoted(key), entry, fallback, true));
}

double TuningFile::Double(const Json& object, std::string_view key, std::string_view entry,
                          std::optional<double> fallback) {
    return Number(Field(object, key, entry, !fallback), Quoted(key), entry, fallback, false);
}

float TuningFile::Float(const Json& object, std::string_view key, std::string_view entry,
                        std::optional<float> fallback) {
    const double value = Number(Field(object, key, entry, !fallback), Quoted(key), entry, fallback, false);
    // Number accepts any finite double, so 1e39 gets this far and is refused here, above the float
    // limit of about 3.4e38. A value Number refused comes back as the fallback, or 0.
    if (FitsFloat(value)) return static_cast<float>(value);
    Refuse(entry, Quoted(key) + " is past the range of a float");
    return fallback.value_or(0.0f);
}

std::optional<float> TuningFile::FloatOf(const Json& value) {
    if (!value.is_number() || !FitsFloat(value.get<double>())) return std::nullopt;
    return static_cast<float>(value.get<double>());
}

engine::Color TuningFile::Colour(const Json& object, std::string_view key, std::string_view entry) {
    const Json* field = Field(object, key, entry, true);
    if (!field) return {};
    // Only the count and the float range are checked; channels outside 0 to 1 are passed on as
    // they are.
    const bool fits = field->is_array() && (field->size() == 3 || field->size() == 4) &&
                      std::all_of(field->begin(), field->end(), [](const Json& c) { return FloatOf(c).has_value(); });
    if (!fits) {
        Refuse(entry, Quoted(key) + " is not a colour [r, g, b] or [r, g, b, a]");
        return {};
    }
    // Dereferencing the optional relies on the check above having accepted every channel. [1, 0.5,
    // 0] gives alpha 1.
    const auto channel = [&](std::size_t i) { return *FloatOf((*field)[i]); };
    return {channel(0), channel(1), channel(2), field->size() == 4 ? channel(3) : 1.0f};
}

engine::Vector3 TuningFile::Vector(const Json& object, std::string_view key, std::string_view entry,
                                   std::optional<engine::Vector3> fallback) {
    return VectorValue(Field(object, key, entry, !fallback), Quoted(key), entry, fallback);
}

// Shared by Vector, which names the field by its key, and VectorAt, which names it by its index.
// One bad component refuses the whole vector.
engine::Vector3 TuningFile::VectorValue(const Json* field, std::string_view what, std::string_view entry,
                                        std::optional<engine::Vector3> fallback) {
    if (!field) return fallback.value_or(engine::Vector3{});
    const bool fits = field->is_array() && field->size() == 3 &&
                      std::all_of(field->begin(), field->end(), [](const Json& c) { return FloatOf(c).has_value(); });
    if (!fits) {
        Refuse(entry, std::string(what) + " is not a vector [x, y, z]");
        return fallback.value_or(engine::Vector3{});
    }
    return {*FloatOf((*field)[0]), *FloatOf((*field)[1]), *FloatOf((*field)[2])};
}

int TuningFile::IntAt(const Json& list, std::size_t index, std::string_view entry) {
    // at() throws for an index past the end; inside a ReadList reader that becomes a refusal of
    // the entry.
    return static_cast<int>(Number(&list.at(index), "element " + std::to_string(index), entry, {}, true));
}

engine::Vector3 TuningFile::VectorAt(const Json& list, std::size_t index, std::string_view entry) {
    return VectorValue(&list.at(index), "element " + std::to_string(index), entry, {});
}
