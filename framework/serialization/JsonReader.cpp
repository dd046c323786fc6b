#include "framework/serialization/JsonReader.h"

#include <algorithm>
#include <array>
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

#include "framework/serialization/JsonArena.h"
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
// The room the first container at a depth starts with: most objects of the stored texts hold
// two members (a typed value, a map entry).
constexpr std::size_t kFirstMembers = 2;
constexpr std::size_t kFirstElements = 4;
// A parsed tree takes about this many bytes of containers per byte of its text.
constexpr std::size_t kArenaBytesPerTextByte = 4;
constexpr std::size_t kSmallestArena = 512;
// Objects with this many members or more are checked for a repeated name through a hash table.
constexpr std::size_t kNamesCheckedByHash = 8;

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {
        lastMembers_.fill(kFirstMembers);
        lastElements_.fill(kFirstElements);
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() {
        if (arena_) arena_->Release();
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

    // Children are read straight into their container, which starts with room for as many as
    // the last container of its kind at its depth held (neighbours are mostly alike) and grows
    // in the tree's arena: no child is read aside and moved. A wrong guess wastes at most the
    // size of that neighbour, so the memory stays a small multiple of the text.
    bool ReadArray(JsonValue& out, std::size_t depth) {
        if (depth > kJsonMaxDepth) return TooDeep();
        ++position_;
        JsonArray& items = out.EmplaceArray(Arena());
        SkipWhitespace();
        if (Peek() == ']') {
            ++position_;
            return true;
        }
        items.reserve(lastElements_[depth]);
        while (true) {
            SkipWhitespace();
            if (!ReadValue(items.emplace_back(), depth)) return false;
            SkipWhitespace();
            const char next = Peek();
            ++position_;
            if (next == ']') {
                lastElements_[depth] = items.size();
                return true;
            }
            if (next != ',') return SetError("Expected ',' or ']' in an array", position_ - 1);
        }
    }

    bool ReadObject(JsonValue& out, std::size_t depth) {
        if (depth > kJsonMaxDepth) return TooDeep();
        ++position_;
        JsonObject& object = out.EmplaceObject(Arena());
        std::string ownId;
        SkipWhitespace();
        if (Peek() == '}') {
            ++position_;
            return true;
        }
        object.Reserve(lastMembers_[depth]);
        for (bool first = true;; first = false) {
            SkipWhitespace();
            const std::size_t nameStart = position_;
            if (Peek() != '"') return SetError("Expected a member name in an object");
            std::string_view name;
            if (!ReadName(name)) return false;
            SkipWhitespace();
            if (Peek() != ':') return SetError("Expected ':' after a member name");
            ++position_;
            SkipWhitespace();
            const bool reserved = !name.empty() && name.front() == '$';
            if (reserved && name == "$ref") {
                if (!first) return SetError("\"$ref\" must be the only member of its object", nameStart);
                return ReadReference(out);
            }
            if (reserved && name == "$id") {
                if (!ReadId(out, ownId, nameStart)) return false;
            } else if (!ReadValue(object.AppendNew(name), depth)) {
                return false;
            }
            SkipWhitespace();
            const char next = Peek();
            ++position_;
            if (next == '}') break;
            if (next != ',') return SetError("Expected ',' or '}' in an object", position_ - 1);
        }
        if (HasRepeatedName(object)) KeepFirstPlaces(object);
        lastMembers_[depth] = object.Size();
        if (!ownId.empty()) sharedNodes_[ownId].open = false;
        return true;
    }

    // Members were appended without a lookup. A repeated name keeps its first place and takes
    // its last value, as Set does.
    void KeepFirstPlaces(JsonObject& object) {
        JsonObject kept(object.get_allocator());
        for (auto&& [name, value] : object) kept.Set(name, std::move(value));
        object = std::move(kept);
    }

    // ---- Member names ----------------------------------------------------------------------

    // A member name without escapes is a view of the text; one with escapes is decoded into
    // decodedName_, valid until the next name is read.
    bool ReadName(std::string_view& name) {
        const std::size_t quote = position_++;
        const std::size_t end = PlainRunEnd();
        if (end < text_.size() && text_[end] == '"') {
            name = text_.substr(position_, end - position_);
            position_ = end + 1;
            return true;
        }
        position_ = quote;
        decodedName_.clear();
        if (!ReadString(decodedName_)) return false;
        name = decodedName_;
        return true;
    }

    bool HasRepeatedName(const JsonObject& object) {
        names_.clear();
        for (const auto& entry : object) names_.push_back(entry.key);
        const std::size_t count = names_.size();
        if (count >= kNamesCheckedByHash) return HasRepeatedNameByHash(count);
        for (std::size_t i = 1; i < count; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (names_[j] == names_[i]) return true;
            }
        }
        return false;
    }

    // An open-addressing table of member numbers, kept for the next object.
    bool HasRepeatedNameByHash(std::size_t count) {
        std::size_t capacity = 16;
        while (capacity < count * 2) capacity *= 2;
        nameTable_.assign(capacity, 0);
        const std::size_t mask = capacity - 1;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view name = names_[i];
            for (std::size_t bucket = NameHash(name) & mask;; bucket = (bucket + 1) & mask) {
                const std::uint32_t entry = nameTable_[bucket];
                if (entry == 0) {
                    nameTable_[bucket] = static_cast<std::uint32_t>(i + 1);
                    break;
                }
                if (names_[entry - 1] == name) return true;
            }
        }
        return false;
    }

    // Short names, the usual kind, are hashed from two words instead of byte by byte.
    static std::uint64_t NameHash(std::string_view name) {
        constexpr std::size_t kWord = sizeof(std::uint64_t);
        if (name.size() > 2 * kWord) return std::hash<std::string_view>{}(name);
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        if (name.size() >= kWord) {
            std::memcpy(&head, name.data(), kWord);
            std::memcpy(&tail, name.data() + name.size() - kWord, kWord);
        } else {
            for (std::size_t i = 0; i < name.size(); ++i)
                head |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
        }
        std::uint64_t mixed = (head * 0x9E3779B97F4A7C15ULL + tail) ^ name.size();
        mixed ^= mixed >> 33;
        mixed *= 0xFF51AFD7ED558CCDULL;
        mixed ^= mixed >> 33;
        return mixed;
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

    // The containers' memory, made at the first container; the tree holds it from then on.
    JsonArena* Arena() {
        if (!arena_) arena_ = JsonArena::Make(std::max(text_.size() * kArenaBytesPerTextByte, kSmallestArena));
        return arena_;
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
    std::string decodedName_;
    std::vector<std::string_view> names_;  // of the object being checked for repeated names
    std::vector<std::uint32_t> nameTable_;
    JsonArena* arena_ = nullptr;
    // Per depth, the size of the last non-empty object and array read there.
    std::array<std::size_t, kJsonMaxDepth + 1> lastMembers_;
    std::array<std::size_t, kJsonMaxDepth + 1> lastElements_;
};

}  // namespace

JsonResult<JsonValue> JsonReader::Read(std::string_view text) {
    if (text.size() > kJsonMaxTextBytes) {
        return MakeJsonError("The text is longer than " + std::to_string(kJsonMaxTextBytes) + " bytes.");
    }
    return Parser(text).ReadDocument();
}

}  // namespace Vorn::Serialization
