/*
 * Converts between UTF-8 bytes and code points, one code point per call. Decoding takes the
 * sequence length and the second byte's range from the lead byte, then gathers six bits from each
 * following byte; encoding picks the length from the size of the code point. Malformed bytes and
 * surrogates become the replacement character, so neither direction reports an error.
 */
#include "framework/serialization/JsonUtf8.h"

namespace Vorn::Serialization {

namespace {

struct LeadByte {
    int length;         // bytes in the whole sequence
    unsigned char low;  // allowed range of the second byte
    unsigned char high;
};

// Well-formed sequences (Unicode table 3-7): the second byte's range depends on the lead.
bool ReadLead(unsigned char lead, LeadByte& info) {
    // The narrowed ranges keep out overlong forms (after E0 and F0), surrogates (after ED) and
    // values past U+10FFFF (after F4). Continuation bytes, C0, C1 and F5 upwards cannot lead and
    // give false.
    if (lead >= 0xC2 && lead <= 0xDF)
        info = {2, 0x80, 0xBF};
    else if (lead == 0xE0)
        info = {3, 0xA0, 0xBF};
    else if (lead == 0xED)
        info = {3, 0x80, 0x9F};
    else if (lead >= 0xE1 && lead <= 0xEF)
        info = {3, 0x80, 0xBF};
    else if (lead == 0xF0)
        info = {4, 0x90, 0xBF};
    else if (lead >= 0xF1 && lead <= 0xF3)
        info = {4, 0x80, 0xBF};
    else if (lead == 0xF4)
        info = {4, 0x80, 0x8F};
    else
        return false;
    return true;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    LeadByte info;
    if (!ReadLead(lead, info)) return kReplacementCharacter;
    // Keeps the payload bits of the lead: E2 has length 3, so the mask is 0xFF >> 4 = 0x0F and
    // leaves 2; the bytes 82 and AC then make it 0x82 and 0x20AC.
    char32_t codePoint = lead & (0xFF >> (info.length + 1));
    for (int i = 1; i < info.length; ++i) {
        if (position >= text.size()) return kReplacementCharacter;
        const auto next = static_cast<unsigned char>(text[position]);
        const unsigned char low = i == 1 ? info.low : 0x80;
        const unsigned char high = i == 1 ? info.high : 0xBF;
        // position still points at the offending byte, so the next call starts there: E2 41 gives
        // U+FFFD and leaves the 41 to be read.
        if (next < low || next > high) return kReplacementCharacter;
        codePoint = (codePoint << 6) | (next & 0x3F);
        ++position;
    }
    return codePoint;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace Vorn::Serialization
