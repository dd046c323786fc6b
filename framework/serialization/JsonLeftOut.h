#pragma once
// What a write left out so that the rest of the value could be written: one message for each
// map entry or member whose name would not read back. The codec does not log; its caller does.

#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Serialization {

using JsonLeftOut = std::vector<std::string>;

// The message for one entry: its name quoted and escaped as a JSON string, then the reason.
std::string LeftOutEntry(std::string_view name, std::string_view reason);

}  // namespace Vorn::Serialization
