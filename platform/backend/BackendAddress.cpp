/*
 * Fills the base address into backend settings and decides which URLs may be called. IsAllowed
 * relies on HostOf to cut out the host, then compares it with the loopback forms when the scheme
 * is plain http. The base address lives in the runtime's state.
 */
#include "platform/backend/BackendAddress.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Runtime.h"

namespace platform::backend {

namespace {

struct BackendAddressState {
    std::string baseUrl;
};

constexpr std::string_view Http = "http://";
constexpr std::string_view Https = "https://";

// Lowers only the text, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// 127.0.0.0/8 written as four decimal numbers.
bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    for (std::size_t start = 0; start <= host.size(); ++parts) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, dot - start);
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit)) return false;
        if (std::stoi(std::string(part)) > 255 || (parts == 0 && part != "127")) return false;
        start = dot + 1;
    }
    return parts == 4;
}

}  // namespace

std::string BackendAddress::Resolve(std::string_view setting, std::string_view baseUrl) {
    while (baseUrl.ends_with('/')) baseUrl.remove_suffix(1);
    std::string resolved;
    for (std::size_t at = 0;;) {
        const std::size_t found = setting.find(Placeholder, at);
        // Without a further placeholder, found is npos and substr clamps the length to the rest of
        // the setting. With base "b//", "{backend}/a" becomes "b/a"; inserted text is not searched
        // again.
        resolved += setting.substr(at, found - at);
        if (found == std::string_view::npos) return resolved;
        resolved += baseUrl;
        at = found + Placeholder.size();
    }
}

std::string BackendAddress::HostOf(std::string_view url) {
    if (StartsWithNoCase(url, Https))
        url.remove_prefix(Https.size());
    else if (StartsWithNoCase(url, Http))
        url.remove_prefix(Http.size());
    else
        return {};
    // Cut at the path, query or fragment first, so an "@" or ":" further on is not taken for part
    // of the authority.
    std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // Brackets are handled before the port, since an IPv6 host has colons of its own: "[::1]:80"
    // gives "::1".
    if (authority.starts_with('[')) return std::string(authority.substr(1, authority.find(']') - 1));
    return std::string(authority.substr(0, authority.find(':')));
}

bool BackendAddress::IsAllowed(std::string_view url) {
    if (StartsWithNoCase(url, Https)) return !HostOf(url).empty();
    if (!StartsWithNoCase(url, Http)) return false;
    std::string host = HostOf(url);
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    // Whole-host comparison: a longer name that merely begins with "localhost" does not match.
    return IsLoopbackIpv4(host) || host == "localhost" || host == "::1";
}

const std::string& BackendAddress::BaseUrl() { return engine::Runtime::Current().State<BackendAddressState>().baseUrl; }

void BackendAddress::SetBaseUrl(std::string url) {
    engine::Runtime::Current().State<BackendAddressState>().baseUrl = std::move(url);
}

}  // namespace platform::backend
