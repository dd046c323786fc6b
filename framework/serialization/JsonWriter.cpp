#include "framework/serialization/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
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
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return kForbiddenInName[static_cast<unsigned char>(c)]; });
}

// The writer's own names for shared objects: a member of that name would be read as one.
bool IsSharingName(std::string_view name) { return name == "$id" || name == "$ref"; }

bool IsWritableName(std::string_view name) { return IsPlainName(name) && !IsSharingName(name); }

char* PutUnitEscape(char* out, unsigned unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char escape[6] = {
        '\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
    return std::copy(escape, escape + sizeof(escape), out);
}

char* PutCodePointEscape(char* out, char32_t codePoint) {
    if (codePoint < 0x10000) return PutUnitEscape(out, codePoint);
    const char32_t offset = codePoint - 0x10000;
    return PutUnitEscape(PutUnitEscape(out, 0xD800 + (offset >> 10)), 0xDC00 + (offset & 0x3FF));
}

// The most bytes a quoted string can take: each byte becomes at most one \uXXXX escape.
std::size_t QuotedBound(std::string_view utf8) { return utf8.size() * 6 + 2; }

// Writes the quoted string at out, which has room for QuotedBound bytes; gives its end.
char* PutQuoted(char* out, std::string_view utf8) {
    *out++ = '"';
    std::size_t position = 0;
    while (position < utf8.size()) {
        const char c = utf8[position];
        const char escape = kEscapeOf[static_cast<unsigned char>(c)];
        if (escape == 0) {
            *out++ = c;
            ++position;
        } else if (escape != 'u') {
            *out++ = '\\';
            *out++ = escape;
            ++position;
        } else {
            out = PutCodePointEscape(out, DecodeUtf8(utf8, position));
        }
    }
    *out++ = '"';
    return out;
}

// Writes `"name":` at out, which has room for name.size() + 3 bytes, and gives its end; or
// nullptr when a byte of the name may not stand raw in it.
char* PutMemberName(char* out, std::string_view name) {
    *out++ = '"';
    for (const char c : name) {
        if (kForbiddenInName[static_cast<unsigned char>(c)]) return nullptr;
        *out++ = c;
    }
    *out++ = '"';
    *out++ = ':';
    return out;
}

// The writer's output: grown in large steps and written through a cursor, so that the many
// small pieces of a text cost no call and no capacity check each.
class Output {
public:
    explicit Output(std::size_t initialBytes) { text_.resize(initialBytes); }

    // Room for at least bytes at the cursor; End moves the cursor to what was written there.
    char* Room(std::size_t bytes) {
        if (text_.size() - used_ < bytes) text_.resize(std::max(text_.size() * 2, used_ + bytes));
        return text_.data() + used_;
    }
    void End(const char* written) { used_ = static_cast<std::size_t>(written - text_.data()); }

    void Put(char c) {
        *Room(1) = c;
        ++used_;
    }
    void Put(std::string_view piece) {
        std::memcpy(Room(piece.size()), piece.data(), piece.size());
        used_ += piece.size();
    }
    template <class Integer>
    void PutInteger(Integer value) {
        char* const at = Room(24);
        End(std::to_chars(at, at + 24, value).ptr);
    }

    void Clear() { used_ = 0; }
    std::string Take() {
        text_.resize(used_);
        return std::move(text_);
    }

private:
    std::string text_;
    std::size_t used_ = 0;
};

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
        if (!WriteValue(root, 0)) {
            if (!needsWalk_) return MakeJsonError(error_);
            out_.Clear();
            leftOut_.clear();
            walked_ = true;
            if (!Walk(root) || !WriteValue(root, 0)) return MakeJsonError(error_);
        }
        if (leftOut) leftOut->insert(leftOut->end(), leftOut_.begin(), leftOut_.end());
        return out_.Take();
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
            case JsonKind::Null:
                out_.Put("null");
                break;
            case JsonKind::Bool:
                out_.Put(*value.AsBool() ? "true" : "false");
                break;
            case JsonKind::Integer:
                out_.PutInteger(*value.AsInteger());
                break;
            case JsonKind::Unsigned:
                out_.PutInteger(*value.AsUnsigned());
                break;
            case JsonKind::Double:
                PutDouble(*value.AsDouble());
                break;
            case JsonKind::Float:
                PutDouble(FloatToStoredDouble(static_cast<float>(*value.AsDouble())));
                break;
            case JsonKind::String:
                PutString(*value.AsString());
                break;
            case JsonKind::Array:
                return WriteArray(*value.AsArray(), depth + 1);
            case JsonKind::Object:
                return WriteObject(value, depth + 1);
        }
        return true;
    }

    void PutDouble(double value) {
        number_.clear();
        AppendJsonDouble(number_, value);
        out_.Put(number_);
    }

    void PutString(std::string_view utf8) { out_.End(PutQuoted(out_.Room(QuotedBound(utf8)), utf8)); }

    bool CheckDepth(std::size_t depth) {
        if (depth <= kJsonMaxDepth) return true;
        return Fail("The value is nested deeper than " + std::to_string(kJsonMaxDepth) + " levels.");
    }

    bool WriteArray(const JsonArray& array, std::size_t depth) {
        if (!CheckDepth(depth)) return false;
        out_.Put('[');
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i > 0) out_.Put(',');
            if (!WriteValue(array[i], depth)) return false;
        }
        out_.Put(']');
        return true;
    }

    bool WriteObject(const JsonValue& value, std::size_t depth) {
        if (!CheckDepth(depth)) return false;
        const JsonObject& object = *value.AsObject();
        bool first = true;
        out_.Put('{');
        if (value.NodeMayBeShared()) {
            if (!walked_) {
                needsWalk_ = true;
                return false;
            }
            NodeVisit& visit = visits_[&object];
            if (visit.reaches > 1) {
                if (visit.id != 0) {
                    out_.Put("\"$ref\":\"" + std::to_string(visit.id) + "\"}");
                    return true;
                }
                visit.id = ++lastId_;
                out_.Put("\"$id\":\"" + std::to_string(visit.id) + '"');
                first = false;
            }
        }
        for (const auto& [name, member] : object) {
            if (!PutMember(name, first)) continue;
            first = false;
            if (!WriteValue(member, depth)) return false;
        }
        out_.Put('}');
        return true;
    }

    // Writes the separator and `"name":`, or leaves the member out and writes nothing.
    bool PutMember(std::string_view name, bool first) {
        char* const at = out_.Room(name.size() + 4);
        char* const nameAt = first ? at : at + 1;
        char* const end = IsSharingName(name) ? nullptr : PutMemberName(nameAt, name);
        if (!end) {
            LeaveOut(name);
            return false;
        }
        if (!first) *at = ',';
        out_.End(end);
        return true;
    }

    void LeaveOut(std::string_view name) {
        leftOut_.push_back(LeftOutEntry(
            name, IsSharingName(name) ? "the name is reserved for shared objects."
                                      : "its name holds a double quote, a backslash or a control character."));
    }

    Output out_{kInitialBytes};
    std::string number_;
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
    const std::size_t start = out.size();
    out.resize(start + QuotedBound(utf8));
    out.resize(static_cast<std::size_t>(PutQuoted(out.data() + start, utf8) - out.data()));
}

}  // namespace Vorn::Serialization
