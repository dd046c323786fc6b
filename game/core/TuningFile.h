#pragma once
// One tuning table of assets/Tuning, read as JSON, with every problem found in it. A problem
// names the file and the entry ("Tuning/Shops.json: shops[2] \"armour\": ..."); a file with
// any problem is refused as a whole by its reader.
//
// Nothing here throws: text the JSON library cannot read is refused at the entry where it
// stopped, and an element whose reader throws is refused by its entry and left out. The field
// readers refuse a missing or mistyped field, a list longer than MaxListEntries and a float
// past a float's range, and give back the fallback, so that a reader can go on and report
// every problem at once.

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/EnumNames.h"

class TuningFile {
public:
    using Json = nlohmann::json;

    // The longest list a table may hold: far more than any mesh needs, few enough to read at start.
    static constexpr std::size_t MaxListEntries = 10000;

    // "Shops" reads assets/Tuning/Shops.json; a missing or unparsable file is refused.
    explicit TuningFile(std::string_view name);
    // Over a document already in memory (tests, built-in tables).
    TuningFile(std::string_view name, Json document);

    const std::string& Label() const { return label; }
    const Json& Root() const { return root; }
    bool Refused() const { return !problems.empty(); }
    const std::vector<std::string>& Problems() const { return problems; }
    void Refuse(std::string_view entry, std::string_view message);
    // Logs every problem as an error line; true when there was none.
    bool LogProblems() const;

    // ---- Field readers; `entry` names the object in problems
    const Json& Array(const Json& object, std::string_view key, std::string_view entry);
    std::string String(const Json& object, std::string_view key, std::string_view entry);
    int Int(const Json& object, std::string_view key, std::string_view entry, std::optional<int> fallback = {});
    double Double(const Json& object, std::string_view key, std::string_view entry,
                  std::optional<double> fallback = {});
    float Float(const Json& object, std::string_view key, std::string_view entry, std::optional<float> fallback = {});
    // [r, g, b] or [r, g, b, a], alpha 1 when left out.
    engine::Color Colour(const Json& object, std::string_view key, std::string_view entry);
    engine::Vector3 Vector(const Json& object, std::string_view key, std::string_view entry,
                           std::optional<engine::Vector3> fallback = {});

    // ---- Readers of list elements; problems name the element ("vertex 3")
    int IntAt(const Json& list, std::size_t index, std::string_view entry);
    engine::Vector3 VectorAt(const Json& list, std::size_t index, std::string_view entry);
    // A number that a float holds as it is: finite and within the float's range.
    static std::optional<float> FloatOf(const Json& value);

    // Every element of the root's list `key`, each read by readOne(file, element, "key[i]").
    template <class Record, class ReadOne>
    std::vector<Record> ReadList(std::string_view key, ReadOne readOne) {
        std::vector<Record> records;
        const Json& list = Array(root, key, key);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string entry = std::string(key) + "[" + std::to_string(i) + "]";
            try {
                records.push_back(readOne(*this, list[i], entry));
            } catch (const std::exception& e) {  // the library's own errors and any other
                Refuse(entry, std::string("cannot be read: ") + e.what());
            }
        }
        return records;
    }

    template <class E, std::size_t N>
    E Enum(const Json& object, std::string_view key, std::string_view entry,
           const std::array<std::string_view, N>& names) {
        const std::string name = String(object, key, entry);
        if (auto value = EnumFromName<E>(names, name)) return *value;
        if (!name.empty()) Refuse(entry, std::string(key) + " \"" + name + "\" is not a known value");
        return E{};
    }

private:
    // Refuses the table as a whole; what its readers find in it after that is not reported.
    void RefuseTable(std::string_view entry, std::string_view message);
    // The field, or nullptr (refused when `required`).
    const Json* Field(const Json& object, std::string_view key, std::string_view entry, bool required);
    // `field` may be null (absent); `what` names it in problems.
    double Number(const Json* field, std::string_view what, std::string_view entry, std::optional<double> fallback,
                  bool integral);
    engine::Vector3 VectorValue(const Json* field, std::string_view what, std::string_view entry,
                                std::optional<engine::Vector3> fallback);

    std::string label;
    Json root;
    std::vector<std::string> problems;
    bool unreadable = false;
};
