#include "framework/serialization/JsonWriter.h"

#include <array>
#include <unordered_map>

#include "framework/serialization/JsonLimits.h"
#include "framework/serialization/JsonNumberFormat.h"
#include "framework/serialization/JsonUtf8.h"

namespace Vorn::Serialization {

namespace {

// ---- Strings ---------------------------------------------------------------------------

// What each byte becomes in a string: 0 = written as it is, 'u' = start of a UTF-8 sequence
// (escaped as UTF-16 units), anything else = the letter after the backslash.
constexpr std::array<char, 256> MakeEscapeTable() {
    std::array<char, 256> table{};
    for (int byte = 0x80; byte < 0x100; ++byte) table[byte] = 'u';
    table['"'] = '"';
    table['\\'] = '\\';
    table['\a'] = 'a';
    table['\b'] = 'b';
    table['\f'] = 'f';
    table['\n'] = 'n';
    table['\r'] = 'r';
    table['\t'] = 't';
    table['\0'] = '0';
    return table;
}
constexpr std::array<char, 256> kEscapeOf = MakeEscapeTable();

// Bytes that a raw member name may not hold: they would end it early or not read back.
constexpr std::array<bool, 256> MakeForbiddenInNameTable() {
    std::array<bool, 256> table{};
    for (int byte = 0; byte < 0x20; ++byte) table[byte] = true;
    table['"'] = true;
    table['\\'] = true;
    table[0x7F] = true;
    return table;
}
constexpr std::array<bool, 256> kForbiddenInName = MakeForbiddenInNameTable();

bool IsPlainName(std::string_view name) {
    for (const char c : name) {
        if (kForbiddenInName[static_cast<unsigned char>(c)]) return false;
    }
    return true;
}

// The writer's own names for shared objects: a member of that name would be read as one.
bool IsSharingName(std::string_view name) {
    return name == "$id" || name == "$ref";
}

bool IsWritableName(std::string_view name) {
    return IsPlainName(name) && !IsSharingName(name);
}

void AppendUnitEscape(std::string& out, unsigned unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char escape[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                            kHex[unit & 0xF]};
    out.append(escape, sizeof(escape));
}

void AppendCodePointEscape(std::string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        AppendUnitEscape(out, codePoint);
        return;
    }
    const char32_t offset = codePoint - 0x10000;
    AppendUnitEscape(out, 0xD800 + (offset >> 10));
    AppendUnitEscape(out, 0xDC00 + (offset & 0x3FF));
}

// ---- Graph walk ------------------------------------------------------------------------

struct NodeVisit {
    int reaches = 0;
    bool open = false;  // on the path being walked: reaching it again is a cycle
    int id = 0;         // given when first written, for nodes reached more than once
};

// Writes in one pass while the graph holds no node that may be shared. On meeting one, it
// starts over after a walk that counts how often each such node is reached, so that only
// nodes reached twice get "$id" and "$ref", and that finds cycles.
class GraphWriter {
public:
    JsonResult<std::string> Write(const JsonValue& root, JsonLeftOut* leftOut) {
        out_.reserve(kInitialBytes);
        if (!WriteValue(root, 0)) {
            if (!needsWalk_) return MakeJsonError(error_);
            out_.clear();
            leftOut_.clear();
            walked_ = true;
            if (!Walk(root) || !WriteValue(root, 0)) return MakeJsonError(error_);
        }
        if (leftOut) leftOut->insert(leftOut->end(), leftOut_.begin(), leftOut_.end());
        return std::move(out_);
    }

private:
    static constexpr std::size_t kInitialBytes = 4096;

    bool Walk(const JsonValue& value) {
        if (const JsonArray* array = value.AsArray()) {
            for (const JsonValue& item : *array) {
                if (!Walk(item)) return false;
            }
            return true;
        }
        const JsonObject* object = value.AsObject();
        if (!object) return true;
        NodeVisit* visit = nullptr;
        if (value.NodeMayBeShared()) {
            visit = &visits_[object];  // unordered_map references stay valid as it grows
            if (visit->open) return Fail("Self referencing loop detected: an object contains itself.");
            if (++visit->reaches > 1) return true;
            visit->open = true;
        }
        for (const auto& [name, member] : *object) {
            if (IsWritableName(name) && !Walk(member)) return false;
        }
        if (visit) visit->open = false;
        return true;
    }

    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    bool WriteValue(const JsonValue& value, std::size_t depth) {
        switch (value.Kind()) {
            case JsonKind::Null: out_ += "null"; break;
            case JsonKind::Bool: out_ += *value.AsBool() ? "true" : "false"; break;
            case JsonKind::Integer: AppendJsonInteger(out_, *value.AsInteger()); break;
            case JsonKind::Unsigned: AppendJsonUnsigned(out_, *value.AsUnsigned()); break;
            case JsonKind::Double: AppendJsonDouble(out_, *value.AsDouble()); break;
            case JsonKind::Float: AppendJsonDouble(out_, FloatToStoredDouble(static_cast<float>(*value.AsDouble()))); break;
            case JsonKind::String: JsonWriter::AppendString(out_, *value.AsString()); break;
            case JsonKind::Array: return WriteArray(*value.AsArray(), depth + 1);
            case JsonKind::Object: return WriteObject(value, depth + 1);
        }
        return true;
    }

    bool CheckDepth(std::size_t depth) {
        if (depth <= kJsonMaxDepth) return true;
        return Fail("The value is nested deeper than " + std::to_string(kJsonMaxDepth) + " levels.");
    }

    bool WriteArray(const JsonArray& array, std::size_t depth) {
        if (!CheckDepth(depth)) return false;
        out_ += '[';
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i > 0) out_ += ',';
            if (!WriteValue(array[i], depth)) return false;
        }
        out_ += ']';
        return true;
    }

    bool WriteObject(const JsonValue& value, std::size_t depth) {
        if (!CheckDepth(depth)) return false;
        const JsonObject& object = *value.AsObject();
        bool first = true;
        out_ += '{';
        if (value.NodeMayBeShared()) {
            if (!walked_) {
                needsWalk_ = true;
                return false;
            }
            NodeVisit& visit = visits_[&object];
            if (visit.reaches > 1) {
                if (visit.id != 0) {
                    out_ += "\"$ref\":\"" + std::to_string(visit.id) + "\"}";
                    return true;
                }
                visit.id = ++lastId_;
                out_ += "\"$id\":\"" + std::to_string(visit.id) + '"';
                first = false;
            }
        }
        for (const auto& [name, member] : object) {
            if (!IsWritableName(name)) {
                LeaveOut(name);
                continue;
            }
            if (!first) out_ += ',';
            first = false;
            out_ += '"';
            out_ += name;
            out_.append("\":", 2);
            if (!WriteValue(member, depth)) return false;
        }
        out_ += '}';
        return true;
    }

    void LeaveOut(std::string_view name) {
        leftOut_.push_back(
            LeftOutEntry(name, IsSharingName(name)
                                   ? "the name is reserved for shared objects."
                                   : "its name holds a double quote, a backslash or a control character."));
    }

    std::string out_;
    std::string error_;
    JsonLeftOut leftOut_;
    bool walked_ = false;
    bool needsWalk_ = false;
    std::unordered_map<const JsonObject*, NodeVisit> visits_;
    int lastId_ = 0;
};

}  // namespace

JsonResult<std::string> JsonWriter::Write(const JsonValue& value, JsonLeftOut* leftOut) {
    return GraphWriter().Write(value, leftOut);
}

void JsonWriter::AppendString(std::string& out, std::string_view utf8) {
    out += '"';
    std::size_t position = 0;
    while (position < utf8.size()) {
        const std::size_t plainStart = position;
        while (position < utf8.size() && kEscapeOf[static_cast<unsigned char>(utf8[position])] == 0) ++position;
        out.append(utf8.data() + plainStart, position - plainStart);
        if (position == utf8.size()) break;
        const char escape = kEscapeOf[static_cast<unsigned char>(utf8[position])];
        if (escape != 'u') {
            const char pair[2] = {'\\', escape};
            out.append(pair, 2);
            ++position;
        } else {
            AppendCodePointEscape(out, DecodeUtf8(utf8, position));
        }
    }
    out += '"';
}

}  // namespace Vorn::Serialization
