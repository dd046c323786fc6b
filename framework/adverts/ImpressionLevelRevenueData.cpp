/*
 * Stores one revenue report and writes it out as text for logs.
 */
#include "framework/adverts/ImpressionLevelRevenueData.h"

#include <utility>

#include "framework/adverts/RevenueText.h"

namespace Vorn::Adverts {

// The parameters have the members' names; inside the initializers the names mean the parameters,
// so each string is moved into its member.
ImpressionLevelRevenueData::ImpressionLevelRevenueData(std::string adPlatform, std::string adSource,
                                                       std::string adUnitName, std::string adFormat,
                                                       std::optional<double> revenue, std::string currency,
                                                       std::string precision)
    : adPlatform(std::move(adPlatform)),
      adSource(std::move(adSource)),
      adUnitName(std::move(adUnitName)),
      adFormat(std::move(adFormat)),
      revenue(revenue),
      currency(std::move(currency)),
      precision(std::move(precision)) {}

std::string ImpressionLevelRevenueData::ToString() const {
    std::string text = "[";
    // An absent revenue gives an empty string instead of being left out, so the currency is on the
    // sixth line after the bracket in either case.
    for (const std::string& value : {adPlatform, adSource, adUnitName, adFormat,
                                     revenue ? RevenueText(*revenue) : std::string(), currency, precision})
        text += "\n" + value;
    return text + "\n]";
}

}  // namespace Vorn::Adverts
