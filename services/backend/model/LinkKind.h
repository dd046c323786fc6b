#pragma once
// The two kinds of id an account can be found by. An account holds at most one of each, and an
// id belongs to one account at most.

#include <optional>
#include <string_view>

#include "services/backend/model/ErrorCode.h"

namespace services::backend {

enum class LinkKind { Device, Custom };

// "device" and "custom", as requests and the store name them.
std::string_view LinkKindName(LinkKind kind);
std::optional<LinkKind> ParseLinkKind(std::string_view name);
// The code of an unforced link refused because the id or the account's slot is taken.
ErrorCode LinkConflictCode(LinkKind kind);

}  // namespace services::backend
