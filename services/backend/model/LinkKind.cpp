/*
 * Translates link kinds to their names and conflict codes, and names back to kinds.
 */
#include "services/backend/model/LinkKind.h"

namespace services::backend {

std::string_view LinkKindName(LinkKind kind) { return kind == LinkKind::Device ? "device" : "custom"; }

std::optional<LinkKind> ParseLinkKind(std::string_view name) {
    // The match is exact, so "Device" or an empty name gives no kind.
    if (name == "device") return LinkKind::Device;
    if (name == "custom") return LinkKind::Custom;
    return std::nullopt;
}

ErrorCode LinkConflictCode(LinkKind kind) {
    return kind == LinkKind::Device ? ErrorCode::DeviceIdLinkedElsewhere : ErrorCode::CustomIdLinkedElsewhere;
}

}  // namespace services::backend
