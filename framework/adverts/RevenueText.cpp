/*
 * Builds the text by letting the shared JSON number formatter append to a string.
 */
#include "framework/adverts/RevenueText.h"

#include "framework/serialization/JsonNumberFormat.h"

namespace Vorn::Adverts {

std::string RevenueText(double revenue) {
    std::string text;
    Serialization::AppendShortestDouble(text, revenue);
    return text;
}

}  // namespace Vorn::Adverts
