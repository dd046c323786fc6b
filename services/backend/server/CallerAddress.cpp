#include "services/backend/server/CallerAddress.h"

namespace services::backend {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::string CallerAddress::Of(const httplib::Request& request, const std::string& forwardedHeader) {
    if (forwardedHeader.empty() || !request.has_header(forwardedHeader.c_str())) return request.remote_addr;
    const std::string chain = request.get_header_value(forwardedHeader.c_str());
    const std::size_t comma = chain.rfind(',');
    const std::string_view last =
        Trimmed(comma == std::string::npos ? std::string_view(chain) : std::string_view(chain).substr(comma + 1));
    return last.empty() ? request.remote_addr : std::string(last);
}

bool CallerAddress::IsLoopback(std::string_view address) {
    return address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
}

}  // namespace services::backend
