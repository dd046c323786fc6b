#pragma once
// What a combined read asks for.

namespace platform::backend {

struct CombinedInfoRequest {
    bool accountInfo = false;
    bool userData = false;
};

}  // namespace platform::backend
