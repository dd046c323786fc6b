#pragma once
// A revenue as the advert logs write it: the shortest digits that read back ("0.0125", "1E-05").

#include <string>

namespace Vorn::Adverts {

std::string RevenueText(double revenue);

}  // namespace Vorn::Adverts
