#include "framework/serialization/JsonReader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/serialization/JsonLimits.h"
#include "framework/serialization/JsonNumberFormat.h"
#include "framework/serialization/JsonUtf8.h"

namespace Vorn::Serialization {

namespace {

// Stored texts hold no whitespace, so the first test settles almost every call.
bool IsWhitespace(char c) {
    return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t' || c == '\n' || c == '\r');
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An object that carries "$id": closed once its last member has been read.
struct SharedNode {
    JsonValue alias;
    bool open = true;
};

// Strings up to this long are scanned byte by byte.
constexpr std::size_t kShortRun = 32;
// Any integer of this many digits fits a signed 64-bit integer.
constexpr std::size_t kDigitsThatFit = 18;
// Room on the parser's stacks from the start, so that a document of common size never grows them.
constexpr std::size_t kStackStart = 256;

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {
        values_.reserve(kStackStart);
        names_.reserve(kStackStart);
    }

    JsonResult<JsonValue> ReadDocument() {
        SkipWhitespace();
        if (AtEnd()) return Fail("The text holds no JSON value");
        JsonValue root;
        if (!ReadValue(root, 0)) return JsonError{error_};
        SkipWhitespace();
        if (!AtEnd()) return Fail("Additional text found after the JSON value");
        return root;
    }

private:
    // ---- Values --------------------------------------------------------------------------

    bool ReadValue(JsonValue& out, std::size_t depth) {
        if (AtEnd()) return SetError("Unexpected end of text while reading a value");
        switch (text_[position_]) {
            case '{':
                return ReadObject(out, depth + 1);
            case '[':
                return ReadArray(out, depth + 1);
            case '"':
                return ReadString(out.EmplaceString());
            case 't':
                return ReadWord("true", out, JsonValue(true));
            case 'f':
                return ReadWord("false", out, JsonValue(false));
            case 'n':
                return ReadWord("null", out, JsonValue());
            case 'N':
                return ReadWord("NaN", out, JsonValue(std::nan("")));
            case 'I':
                return ReadWord("Infinity", out, JsonValue(HUGE_VAL));
            default:
                return ReadNumber(out);
        }
    }

    bool ReadWord(std::string_view word, JsonValue& out, JsonValue value) {
        if (text_.substr(position_, word.size()) != word) return SetError("Unexpected character while reading a value");
        position_ += word.size();
        out = std::move(value);
        return true;
    }

    // Children gather on the parser's own stacks and move into a container of exact size
    // once it closes, so containers are allocated once instead of grown.
    bool ReadArray(JsonValue& out, std::size_t depth) {
        if (depth > kJsonMaxDepth) return TooDeep();
        ++position_;
        const std::size_t base = values_.size();
        SkipWhitespace();
        if (Peek() != ']') {
            while (true) {
                SkipWhitespace();
                if (!ReadStackedValue(depth)) return false;
                SkipWhitespace();
                const char next = Peek();
                ++position_;
                if (next == ']') break;
                if (next != ',') return SetError("Expected ',' or ']' in an array", position_ - 1);
            }
        } else {
            ++position_;
        }
        const auto first = values_.begin() + static_cast<std::ptrdiff_t>(base);
        out.EmplaceArray().assign(std::make_move_iterator(first), std::make_move_iterator(values_.end()));
        values_.resize(base);
        return true;
    }

    bool ReadObject(JsonValue& out, std::size_t depth) {
        if (depth > kJsonMaxDepth) return TooDeep();
        ++position_;
        // Built in place: out never lies on the value stack, which the members grow.
        JsonObject& object = out.EmplaceObject();
        std::string ownId;
        const std::size_t base = values_.size();
        const std::size_t nameBase = names_.size();
        SkipWhitespace();
        if (Peek() == '}') {
            ++position_;
            return true;
        }
        for (bool first = true;; first = false) {
            SkipWhitespace();
            const std::size_t nameStart = position_;
            if (Peek() != '"') return SetError("Expected a member name in an object");
            std::string& name = names_.emplace_back();
            if (!ReadString(name)) return false;
            SkipWhitespace();
            if (Peek() != ':') return SetError("Expected ':' after a member name");
            ++position_;
            SkipWhitespace();
            const bool reserved = !name.empty() && name.front() == '$';
            if (reserved && name == "$ref") {
                if (!first) return SetError("\"$ref\" must be the only member of its object", nameStart);
                names_.pop_back();
                return ReadReference(out);
            }
            if (reserved && name == "$id") {
                names_.pop_back();
                if (!ReadId(out, ownId, nameStart)) return false;
            } else if (!ReadStackedValue(depth)) {
                return false;
            }
            SkipWhitespace();
            const char next = Peek();
            ++position_;
            if (next == '}') break;
            if (next != ',') return SetError("Expected ',' or '}' in an object", position_ - 1);
        }
        const std::size_t count = values_.size() - base;
        object.Reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            object.Set(std::move(names_[nameBase + i]), std::move(values_[base + i]));
        names_.resize(nameBase);
        values_.resize(base);
        if (!ownId.empty()) sharedNodes_[ownId].open = false;
        return true;
    }

    // Reads the next value onto the value stack. A container is read aside and moved on,
    // since its children grow the stack under it; any other value is read in place.
    bool ReadStackedValue(std::size_t depth) {
        const char next = Peek();
        if (next != '{' && next != '[') return ReadValue(values_.emplace_back(), depth);
        JsonValue container;
        if (!ReadValue(container, depth)) return false;
        values_.push_back(std::move(container));
        return true;
    }

    // ---- Shared objects --------------------------------------------------------------------

    bool ReadId(const JsonValue& object, std::string& ownId, std::size_t nameStart) {
        if (Peek() != '"') return SetError("\"$id\" must be a string", nameStart);
        std::string id;
        if (!ReadString(id)) return false;
        if (!ownId.empty()) return SetError("An object holds \"$id\" twice", nameStart);
        if (id.empty()) return SetError("\"$id\" must not be empty", nameStart);
        if (!sharedNodes_.emplace(id, SharedNode{object.Share()}).second) {
            return SetError("The id '" + id + "' is given to two objects", nameStart);
        }
        ownId = std::move(id);
        return true;
    }

    bool ReadReference(JsonValue& out) {
        const std::size_t idStart = position_;
        if (Peek() != '"') return SetError("\"$ref\" must be a string");
        std::string id;
        if (!ReadString(id)) return false;
        SkipWhitespace();
        if (Peek() != '}') return SetError("\"$ref\" must be the only member of its object");
        ++position_;
        auto found = sharedNodes_.find(id);
        if (found == sharedNodes_.end()) return SetError("Could not resolve the reference '" + id + "'", idStart);
        if (found->second.open) return SetError("The reference '" + id + "' points into its own object", idStart);
        out = found->second.alias.Share();
        return true;
    }

    // ---- Strings ---------------------------------------------------------------------------

    bool ReadString(std::string& out) {
        ++position_;
        while (true) {
            const std::size_t plainEnd = PlainRunEnd();
            out.append(text_.data() + position_, plainEnd - position_);
            position_ = plainEnd;
            if (AtEnd()) return SetError("Unterminated string");
            if (text_[position_++] == '"') return true;
            if (!ReadEscape(out)) return false;
        }
    }

    // Where the run of characters from the position that need no decoding ends: at the next
    // double quote or backslash, or at the end of the text. Most strings are short: their end
    // is found eight bytes at a time before memchr, which scans many more at once, would start.
    std::size_t PlainRunEnd() const {
        const std::size_t shortEnd = std::min(text_.size(), position_ + kShortRun);
        std::size_t i = position_;
        for (; i + sizeof(std::uint64_t) <= shortEnd; i += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, text_.data() + i, sizeof word);
            if (const std::uint64_t stops = StopBytes(word)) return i + std::countr_zero(stops) / 8;
        }
        for (; i < shortEnd; ++i) {
            if (text_[i] == '"' || text_[i] == '\\') return i;
        }
        const char* const start = text_.data() + shortEnd;
        const std::size_t left = text_.size() - shortEnd;
        const void* quote = std::memchr(start, '"', left);
        const std::size_t quoteAt = quote ? static_cast<const char*>(quote) - start : left;
        const void* backslash = std::memchr(start, '\\', quoteAt);
        const std::size_t end = backslash ? static_cast<const char*>(backslash) - start : quoteAt;
        return shortEnd + end;
    }

    // The high bit of each byte of a little-endian word that is a double quote or a backslash;
    // bytes above the first such byte may be marked wrongly, so only the lowest mark counts.
    static std::uint64_t StopBytes(std::uint64_t word) {
        static_assert(std::endian::native == std::endian::little, "the first byte must be the lowest");
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
        const std::uint64_t quotes = word ^ (kOnes * '"');
        const std::uint64_t backslashes = word ^ (kOnes * '\\');
        return (((quotes - kOnes) & ~quotes) | ((backslashes - kOnes) & ~backslashes)) & kHighs;
    }

    bool ReadEscape(std::string& out) {
        if (AtEnd()) return SetError("Unterminated string");
        const char kind = text_[position_++];
        switch (kind) {
            case '"':
                out += '"';
                return true;
            case '\\':
                out += '\\';
                return true;
            case '/':
                out += '/';
                return true;
            case 'a':
                out += '\a';
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case '0':
                out += '\0';
                return true;
            case 'u':
                return ReadUnicodeEscape(out);
            default:
                return SetError("Bad escape sequence in a string", position_ - 2);
        }
    }

    bool ReadUnitHex(unsigned& unit) {
        if (text_.size() - position_ < 4) return SetError("Unterminated \\u escape");
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(text_[position_ + i]);
            if (digit < 0) return SetError("Bad hexadecimal digit in a \\u escape", position_ + i);
            unit = unit * 16 + static_cast<unsigned>(digit);
        }
        position_ += 4;
        return true;
    }

    // A surrogate pair becomes one code point; a lone surrogate becomes U+FFFD.
    bool ReadUnicodeEscape(std::string& out) {
        unsigned unit = 0;
        if (!ReadUnitHex(unit)) return false;
        if (unit >= 0xD800 && unit <= 0xDBFF && text_.substr(position_, 2) == "\\u") {
            const std::size_t secondStart = position_;
            position_ += 2;
            unsigned low = 0;
            if (!ReadUnitHex(low)) return false;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                return true;
            }
            position_ = secondStart;  // the second escape stands on its own
        }
        AppendUtf8(out, unit);
        return true;
    }

    // ---- Numbers ---------------------------------------------------------------------------

    bool ReadNumber(JsonValue& out) {
        const std::size_t start = position_;
        if (Peek() == '-') {
            ++position_;
            if (Peek() == 'I') return ReadWord("Infinity", out, JsonValue(-HUGE_VAL));
        }
        bool isDouble = false;
        if (Peek() == '0') {
            ++position_;
        } else if (IsDigit(Peek())) {
            SkipDigits();
        } else {
            return SetError("Unexpected character while reading a value", position_);
        }
        if (Peek() == '.') {
            isDouble = true;
            ++position_;
            if (!IsDigit(Peek())) return SetError("Expected a digit after the decimal point");
            SkipDigits();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            isDouble = true;
            ++position_;
            if (Peek() == '+' || Peek() == '-') ++position_;
            if (!IsDigit(Peek())) return SetError("Expected a digit in the exponent");
            SkipDigits();
        }
        const std::string_view number = text_.substr(start, position_ - start);
        return isDouble ? ReadDouble(number, out, start) : ReadInteger(number, out, start);
    }

    bool ReadInteger(std::string_view number, JsonValue& out, std::size_t start) {
        const bool negative = number.front() == '-';
        const std::string_view digits = number.substr(negative ? 1 : 0);
        if (digits.size() <= kDigitsThatFit) {
            std::int64_t magnitude = 0;
            for (const char digit : digits) magnitude = magnitude * 10 + (digit - '0');
            out = JsonValue(negative ? -magnitude : magnitude);
            return true;
        }
        std::int64_t value;
        if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc{}) {
            out = JsonValue(value);
            return true;
        }
        std::uint64_t large;
        if (number[0] != '-' &&
            std::from_chars(number.data(), number.data() + number.size(), large).ec == std::errc{}) {
            out = JsonValue(large);
            return true;
        }
        return SetError("The integer " + std::string(number) + " is outside the 64-bit range", start);
    }

    bool ReadDouble(std::string_view number, JsonValue& out, std::size_t start) {
        double value;
        const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
        if (parsed.ec == std::errc::result_out_of_range) {
            // Tiny magnitudes become zero. The largest double's own stored text lies above the
            // range and reads back as that double; anything larger is refused, not made infinite.
            value = std::strtod(std::string(number).c_str(), nullptr);
            if (std::isinf(value)) {
                if (!IsAtMostLargestStoredDouble(number)) {
                    return SetError("The number " + std::string(number) + " is outside the range of a double", start);
                }
                value = std::copysign(std::numeric_limits<double>::max(), value);
            }
        }
        out = JsonValue(value);
        return true;
    }

    // ---- Scanning --------------------------------------------------------------------------

    bool AtEnd() const { return position_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[position_]; }
    void SkipWhitespace() {
        while (position_ < text_.size() && IsWhitespace(text_[position_])) ++position_;
    }
    void SkipDigits() {
        while (IsDigit(Peek())) ++position_;
    }

    bool TooDeep() { return SetError("The JSON is nested deeper than " + std::to_string(kJsonMaxDepth) + " levels"); }

    bool SetError(std::string message) { return SetError(std::move(message), position_); }
    bool SetError(std::string message, std::size_t at) {
        error_ = std::move(message) + Where(at);
        return false;
    }
    JsonError Fail(std::string message) {
        SetError(std::move(message));
        return JsonError{error_};
    }

    // ", line L, position P." counted from 1, as a person reading the text would.
    std::string Where(std::size_t at) const {
        at = std::min(at, text_.size());
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < at; ++i) {
            if (text_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        return ", line " + std::to_string(line) + ", position " + std::to_string(at - lineStart + 1) + ".";
    }

    std::string_view text_;
    std::size_t position_ = 0;
    std::string error_;
    std::unordered_map<std::string, SharedNode> sharedNodes_;
    std::vector<JsonValue> values_;
    std::vector<std::string> names_;
};

}  // namespace

JsonResult<JsonValue> JsonReader::Read(std::string_view text) {
    if (text.size() > kJsonMaxTextBytes) {
        return MakeJsonError("The text is longer than " + std::to_string(kJsonMaxTextBytes) + " bytes.");
    }
    return Parser(text).ReadDocument();
}

}  // namespace Vorn::Serialization
