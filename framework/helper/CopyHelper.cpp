#include "framework/helper/CopyHelper.h"

#include <utility>

#include "engine/device/Device.h"

namespace Vorn::Helper {

void CopyHelper::CopyTextToClipboard(std::string text) { engine::Device::SetClipboard(std::move(text)); }

}  // namespace Vorn::Helper
