/*
 * Cuts by stepping back from the limit while the first byte left out is a continuation byte, so a
 * character straddling it is dropped whole.
 */
#include "framework/save/StoredTextExcerpt.h"

namespace Vorn::Save {

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string StoredTextExcerpt(std::string_view text) {
    if (text.size() <= kStoredTextExcerptBytes) return std::string(text);
    std::size_t end = kStoredTextExcerptBytes;
    while (end > 0 && IsContinuationByte(text[end])) --end;
    return std::string(text.substr(0, end));
}

}  // namespace Vorn::Save
