#pragma once
// The codes a backend error carries. The numbers from 1000 up are the server's; the small
// ones are the client's own, for calls that got no readable answer. None is 0: the game keeps
// 0 for a request it refused itself.

#include <string_view>

namespace platform::backend {

enum class BackendErrorCode {
    ConnectionError = 2,  // no answer, a time-out, or an address the client will not use
    InvalidReply = 3,     // an answer that is not the backend's JSON
    NotSignedIn = 4,      // a call that needs a ticket before any sign-in
    Busy = 5,             // refused by the game without a call: another sign-in or link is running
    InvalidRequest = 1000,
    AccountNotFound = 1001,
    TicketInvalid = 1002,
    TicketExpired = 1003,
    NotAllowed = 1004,
    RequestTooLarge = 1005,
    ValueTooLarge = 1006,
    RateLimited = 1007,
    SaveCodeTaken = 1008,
    NotFound = 1009,
    StoreUnavailable = 1010,
    DeviceIdLinkedElsewhere = 1012,
    CustomIdLinkedElsewhere = 1118,
};

// "ConnectionError", "AccountNotFound" and so on.
std::string_view BackendErrorCodeName(BackendErrorCode code);

}  // namespace platform::backend
