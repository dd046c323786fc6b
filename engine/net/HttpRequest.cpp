/*
 * Moves a request from InProgress to one final result and encodes form bodies. Abort, Complete and
 * Fail each return early once a result is set, so the first outcome stands.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '*';
}

void AppendEncoded(std::string& out, const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    // Bytes are read as unsigned so that values from 0x80 up give valid table indices. An
    // ampersand, 0x26, becomes %26, and a two-byte UTF-8 character becomes two escapes.
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
}

}  // namespace

void HttpRequest::Abort() {
    if (IsDone()) return;
    result = HttpResult::Aborted;
    error = "Request aborted";
}

void HttpRequest::Complete(long status, std::string replyBody) {
    if (IsDone()) return;
    statusCode = status;
    body = std::move(replyBody);
    // Returns before the file step, so an error page never replaces the download file; its text
    // stays in the body.
    if (status >= 400) {
        result = HttpResult::HttpError;
        error = "HTTP " + std::to_string(status);
        return;
    }
    std::string writeError;
    if (!def.downloadFile.empty() && !WriteFileAtomically(def.downloadFile, body, &writeError)) {
        result = HttpResult::FileError;
        error = "Could not write " + def.downloadFile.string() + ": " + writeError;
        return;
    }
    result = HttpResult::Success;
}

void HttpRequest::Fail(std::string errorText) {
    if (IsDone()) return;
    result = HttpResult::NetworkError;
    error = errorText.empty() ? "Network error" : std::move(errorText);
}

std::string EncodeForm(const HttpFormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // The equals sign makes out non-empty after the first field, even one with an empty name.
        // Fields (a, 1) and (b, empty) give a=1&b=.
        if (!out.empty()) out += '&';
        AppendEncoded(out, name);
        out += '=';
        AppendEncoded(out, value);
    }
    return out;
}

}  // namespace engine
