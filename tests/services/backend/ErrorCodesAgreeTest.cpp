// The client's error codes are the server's, number and name alike.

#include <gtest/gtest.h>

#include "platform/backend/BackendErrorCode.h"
#include "services/backend/model/ErrorCode.h"

namespace {

using Client = platform::backend::BackendErrorCode;
using Server = services::backend::ErrorCode;

TEST(ErrorCodesAgreeTest, EveryServerCodeHasTheClientsNumberAndName) {
    // The pairs are listed by hand, so a code added to both enums is compared only once it has a
    // row here.
    const std::pair<Server, Client> pairs[] = {
        {Server::InvalidRequest, Client::InvalidRequest},
        {Server::AccountNotFound, Client::AccountNotFound},
        {Server::TicketInvalid, Client::TicketInvalid},
        {Server::TicketExpired, Client::TicketExpired},
        {Server::NotAllowed, Client::NotAllowed},
        {Server::RequestTooLarge, Client::RequestTooLarge},
        {Server::ValueTooLarge, Client::ValueTooLarge},
        {Server::RateLimited, Client::RateLimited},
        {Server::SaveCodeTaken, Client::SaveCodeTaken},
        {Server::NotFound, Client::NotFound},
        {Server::StoreUnavailable, Client::StoreUnavailable},
        {Server::DeviceIdLinkedElsewhere, Client::DeviceIdLinkedElsewhere},
        {Server::CustomIdLinkedElsewhere, Client::CustomIdLinkedElsewhere},
    };
    for (const auto& [server, client] : pairs) {
        // The name is printed on a mismatch because the two bare numbers would not tell which row
        // failed.
        EXPECT_EQ(static_cast<int>(server), static_cast<int>(client)) << services::backend::ErrorCodeName(server);
        EXPECT_EQ(services::backend::ErrorCodeName(server), platform::backend::BackendErrorCodeName(client));
        // Zero is kept out of the error numbers on both sides, as the numbers were just compared.
        EXPECT_NE(static_cast<int>(server), 0);
    }
    // Comparing the enums with each other would still pass if both were renumbered together. These
    // fixed values catch that for three of the codes.
    EXPECT_EQ(static_cast<int>(Server::AccountNotFound), 1001);
    EXPECT_EQ(static_cast<int>(Server::DeviceIdLinkedElsewhere), 1012);
    EXPECT_EQ(static_cast<int>(Server::CustomIdLinkedElsewhere), 1118);
}

}  // namespace
