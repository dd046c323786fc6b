#include "framework/serialization/JsonWriter.h"

#include <unordered_map>

#include "framework/serialization/JsonLimits.h"
#include "framework/serialization/JsonNumberFormat.h"
#include "framework/serialization/JsonUtf8.h"

namespace Vorn::Serialization {

namespace {

// ---- Strings ---------------------------------------------------------------------------

// The short escape of a byte, or 0 when the byte is written as it is.
char ShortEscape(unsigned char c) {
    switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case '\a': return 'a';
        case '\b': return 'b';
        case '\f': return 'f';
        case '\n': return 'n';
        case '\r': return 'r';
        case '\t': return 't';
        case '\0': return '0';
        default: return 0;
    }
}

bool NeedsEscape(unsigned char c) { return c >= 0x80 || ShortEscape(c) != 0; }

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

class GraphWriter {
public:
    JsonResult<std::string> Write(const JsonValue& root) {
        if (JsonStatus walked = Walk(root, 0); !walked) return JsonError{walked.Error()};
        if (JsonStatus written = WriteValue(root); !written) return JsonError{written.Error()};
        return std::move(out_);
    }

private:
    // Counts how often each possibly shared node is reached; finds cycles and excess depth.
    JsonStatus Walk(const JsonValue& value, std::size_t depth) {
        if (const JsonArray* array = value.AsArray()) {
            if (depth >= kJsonMaxDepth) return TooDeep();
            for (const JsonValue& item : *array) {
                if (JsonStatus walked = Walk(item, depth + 1); !walked) return walked;
            }
            return JsonDone{};
        }
        const JsonObject* object = value.AsObject();
        if (!object) return JsonDone{};
        if (depth >= kJsonMaxDepth) return TooDeep();
        NodeVisit* visit = nullptr;
        if (value.NodeMayBeShared()) {
            visit = &visits_[object];
            if (visit->open) return MakeJsonError("Self referencing loop detected: an object contains itself.");
            if (++visit->reaches > 1) return JsonDone{};
            visit->open = true;
        }
        for (const auto& [name, member] : *object) {
            if (JsonStatus walked = Walk(member, depth + 1); !walked) return walked;
        }
        if (visit) visit->open = false;
        return JsonDone{};
    }

    static JsonStatus TooDeep() {
        return MakeJsonError("The value is nested deeper than " + std::to_string(kJsonMaxDepth) + " levels.");
    }

    JsonStatus WriteValue(const JsonValue& value) {
        switch (value.Kind()) {
            case JsonKind::Null: out_ += "null"; break;
            case JsonKind::Bool: out_ += *value.AsBool() ? "true" : "false"; break;
            case JsonKind::Integer: AppendJsonInteger(out_, *value.AsInteger()); break;
            case JsonKind::Unsigned: AppendJsonUnsigned(out_, *value.AsUnsigned()); break;
            case JsonKind::Double: AppendJsonDouble(out_, *value.AsDouble()); break;
            case JsonKind::Float: AppendJsonDouble(out_, FloatToStoredDouble(static_cast<float>(*value.AsDouble()))); break;
            case JsonKind::String: JsonWriter::AppendString(out_, *value.AsString()); break;
            case JsonKind::Array: return WriteArray(*value.AsArray());
            case JsonKind::Object: return WriteObject(value);
        }
        return JsonDone{};
    }

    JsonStatus WriteArray(const JsonArray& array) {
        out_ += '[';
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i > 0) out_ += ',';
            if (JsonStatus written = WriteValue(array[i]); !written) return written;
        }
        out_ += ']';
        return JsonDone{};
    }

    JsonStatus WriteObject(const JsonValue& value) {
        const JsonObject& object = *value.AsObject();
        bool first = true;
        out_ += '{';
        if (value.NodeMayBeShared()) {
            NodeVisit& visit = visits_[&object];
            if (visit.reaches > 1) {
                if (visit.id != 0) {
                    out_ += "\"$ref\":\"" + std::to_string(visit.id) + "\"}";
                    return JsonDone{};
                }
                visit.id = ++lastId_;
                out_ += "\"$id\":\"" + std::to_string(visit.id) + '"';
                first = false;
            }
        }
        for (const auto& [name, member] : object) {
            if (JsonStatus allowed = CheckWrittenName(name); !allowed) return allowed;
            if (!first) out_ += ',';
            first = false;
            out_ += '"';
            out_ += name;
            out_ += "\":";
            if (JsonStatus written = WriteValue(member); !written) return written;
        }
        out_ += '}';
        return JsonDone{};
    }

    static JsonStatus CheckWrittenName(std::string_view name) {
        if (name == "$id" || name == "$ref") {
            return MakeJsonError("The member name \"" + std::string(name) + "\" is reserved for shared objects.");
        }
        return JsonWriter::CheckMemberName(name);
    }

    std::string out_;
    std::unordered_map<const JsonObject*, NodeVisit> visits_;
    int lastId_ = 0;
};

}  // namespace

JsonResult<std::string> JsonWriter::Write(const JsonValue& value) { return GraphWriter().Write(value); }

void JsonWriter::AppendString(std::string& out, std::string_view utf8) {
    out += '"';
    std::size_t position = 0;
    while (position < utf8.size()) {
        const std::size_t plainStart = position;
        while (position < utf8.size() && !NeedsEscape(static_cast<unsigned char>(utf8[position]))) ++position;
        out.append(utf8.data() + plainStart, position - plainStart);
        if (position == utf8.size()) break;
        const auto c = static_cast<unsigned char>(utf8[position]);
        if (c < 0x80) {
            out += '\\';
            out += ShortEscape(c);
            ++position;
        } else {
            AppendCodePointEscape(out, DecodeUtf8(utf8, position));
        }
    }
    out += '"';
}

JsonStatus JsonWriter::CheckMemberName(std::string_view name) {
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || byte < 0x20 || byte == 0x7F) {
            return MakeJsonError("The member name or key \"" + std::string(name) +
                                 "\" holds a double quote, a backslash or a control character and cannot be "
                                 "written unescaped.");
        }
    }
    return JsonDone{};
}

}  // namespace Vorn::Serialization
