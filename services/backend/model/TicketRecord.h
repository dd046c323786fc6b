#pragma once
// What the store keeps of a session ticket: never the ticket, only its digest.

#include <cstdint>
#include <string>

namespace services::backend {

struct TicketRecord {
    std::string playerId;
    std::int64_t expiresAtMs = 0;
};

}  // namespace services::backend
