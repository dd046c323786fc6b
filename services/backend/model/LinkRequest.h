/*
 * One request to attach an id to the account of a signed-in player.
 */
#pragma once

#include <string>

#include "services/backend/model/LinkKind.h"

namespace services::backend {

struct LinkRequest {
    LinkKind kind = LinkKind::Device;
    std::string id;
    bool forceLink = false;
};

}  // namespace services::backend
