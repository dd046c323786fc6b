#pragma once
// Backend addresses. The settings that name a backend call ("{backend}/forms/feedback") hold
// the placeholder for the base address, which the player resolves at start: the embedded
// server's loopback address or the one it was given. Only https is used, except plain http to
// the loopback interface.

#include <string>
#include <string_view>

namespace platform::backend {

class BackendAddress {
public:
    BackendAddress() = delete;

    static constexpr std::string_view Placeholder = "{backend}";

    // The setting with every placeholder replaced by the base address (without its trailing "/").
    static std::string Resolve(std::string_view setting, std::string_view baseUrl);
    // The same with the base address the player set at start.
    static std::string Resolve(std::string_view setting) { return Resolve(setting, BaseUrl()); }
    // The backend of this run: the embedded server's loopback address or the one the player was
    // given; empty while there is none.
    static const std::string& BaseUrl();
    static void SetBaseUrl(std::string url);
    // https anywhere; http only to 127.0.0.1 (any 127.x address), localhost or [::1].
    static bool IsAllowed(std::string_view url);
    // The host part of an http or https URL (user info and port left out, brackets kept off).
    static std::string HostOf(std::string_view url);
};

}  // namespace platform::backend
