#pragma once
// The revenue of one shown advert as the network reports it. Its text form, for logs, is "[",
// each of the seven values on a line of its own (the revenue empty when absent), then "]".

#include <optional>
#include <string>

#include "engine/reflection/Reflected.h"

namespace Vorn::Adverts {

class ImpressionLevelRevenueData : public engine::Reflected {
    VORN_CLASS(ImpressionLevelRevenueData, engine::Reflected)

public:
    ImpressionLevelRevenueData() = default;
    ImpressionLevelRevenueData(std::string adPlatform, std::string adSource, std::string adUnitName,
                               std::string adFormat, std::optional<double> revenue, std::string currency,
                               std::string precision);

    const std::string& AdPlatform() const { return adPlatform; }
    const std::string& AdSource() const { return adSource; }
    const std::string& AdUnitName() const { return adUnitName; }
    const std::string& AdFormat() const { return adFormat; }
    std::optional<double> Revenue() const { return revenue; }
    const std::string& Currency() const { return currency; }
    const std::string& Precision() const { return precision; }

    std::string ToString() const;

private:
    std::string adPlatform;
    std::string adSource;
    std::string adUnitName;
    std::string adFormat;
    std::optional<double> revenue;
    std::string currency;
    std::string precision;
};

}  // namespace Vorn::Adverts
