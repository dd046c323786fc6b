/*
 * Checks two steps on backend addresses, both on plain text: filling the base address into a
 * template, and deciding from scheme and host whether a URL may be used. In the cases here https
 * passes with a named or numeric host, while http passes for loopback hosts only.
 */
#include <gtest/gtest.h>

#include "platform/backend/BackendAddress.h"

namespace {

using platform::backend::BackendAddress;

TEST(BackendAddressTest, PlaceholdersTakeTheBaseAddress) {
    // The base ends in a slash and the rest starts with one, yet a single slash remains.
    EXPECT_EQ(BackendAddress::Resolve("{backend}/forms/feedback", "http://127.0.0.1:4100/"),
              "http://127.0.0.1:4100/forms/feedback");
    EXPECT_EQ(BackendAddress::Resolve("{backend}/api/ip/", "https://b.example"), "https://b.example/api/ip/");
    EXPECT_EQ(BackendAddress::Resolve("https://other.example/x", "http://127.0.0.1:1"), "https://other.example/x");
    EXPECT_EQ(BackendAddress::Resolve("{backend}{backend}", "h"), "hh");
    EXPECT_EQ(BackendAddress::Resolve("", "h"), "");
}

TEST(BackendAddressTest, OnlyHttpsLeavesTheLoopbackInterface) {
    const std::pair<const char*, bool> cases[] = {
        {"https://backend.example.com", true},
        {"https://10.0.0.5:8443/v1", true},
        {"HTTPS://backend.example.com", true},
        {"http://127.0.0.1:4100", true},
        {"http://127.1.2.3", true},
        {"http://localhost:80/x", true},
        {"http://LOCALHOST", true},
        {"http://[::1]:4100", true},
        {"http://backend.example.com", false},
        {"http://127.0.0.1.example.com", false},
        {"http://127.0.0.1@backend.example.com/", false},
        {"http://10.0.0.5", false},
        {"http://1270.0.0.1", false},
        {"http://127.0.0.256", false},
        {"ftp://127.0.0.1", false},
        {"https://", false},
        {"127.0.0.1:4100", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(BackendAddress::IsAllowed(url), allowed) << url;
    EXPECT_EQ(BackendAddress::HostOf("https://user:pw@[::1]:5/p"), "::1");
}

}  // namespace
