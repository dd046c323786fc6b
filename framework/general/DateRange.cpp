/*
 * Compares a date-time with the range through the virtual From and To, so overrides count; both
 * ends are inside.
 */
#include "framework/general/DateRange.h"

namespace Vorn::General {

bool DateRange::IsWithinDateRange(engine::DateTime query) const { return From() <= query && query <= To(); }

bool DateRange::IsBeforeDateRange(engine::DateTime query) const { return query < From(); }

bool DateRange::IsAfterDateRange(engine::DateTime query) const { return query > To(); }

}  // namespace Vorn::General
