#pragma once
// Field marker on an analytics event class: the field is left out when the batching compares
// two events of the class (amounts that are added up, transaction ids).
//
//   registry.Class<CoinsEarned>("CoinsEarned").Field("amount",
//   &CoinsEarned::amount).Attr(EventFieldIgnoreCompareAttribute{});

namespace Vorn::Analytics {

struct EventFieldIgnoreCompareAttribute {};

}  // namespace Vorn::Analytics
