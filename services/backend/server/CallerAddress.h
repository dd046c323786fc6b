#pragma once
// Who is calling: the peer's address, or, behind a load balancer that the server was told to
// trust, the last address that balancer added to its forwarding header.

#include <httplib.h>

#include <string>
#include <string_view>

namespace services::backend {

class CallerAddress {
public:
    CallerAddress() = delete;

    // `forwardedHeader` empty: the peer's address.
    static std::string Of(const httplib::Request& request, const std::string& forwardedHeader);
    static bool IsLoopback(std::string_view address);
};

}  // namespace services::backend
