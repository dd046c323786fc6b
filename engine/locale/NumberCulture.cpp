/*
 * Keeps one pair of number separators in the Runtime's state and hands it out by reference. The
 * pair is first filled from the environment's locale when that state is constructed; both setters
 * then overwrite the same pair. What a locale reports passes through Completed, which fills gaps
 * and resolves clashes, whereas Set stores its arguments as given.
 */
#include "engine/locale/NumberCulture.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct Separators {
    std::string decimal = ".";
    std::string group = ",";
};

// The C locale has no group separator; a culture always shows one, and never the decimal one.
Separators Completed(std::string decimal, std::string group) {
    if (decimal.empty()) decimal = Separators().decimal;
    // A decimal of "," with an empty or equal group gives a group of "."; any other decimal falls
    // back to ",".
    if (group.empty() || group == decimal) group = decimal == "," ? std::string(".") : Separators().group;
    return {std::move(decimal), std::move(group)};
}

bool ReadLocale(std::string_view name, Separators& separators) {
    locale_t locale = newlocale(LC_NUMERIC_MASK, std::string(name).c_str(), locale_t(nullptr));
    if (!locale) {
        separators = Separators();
        return false;
    }
    // The returned strings belong to the locale object, so they are copied into std::string before
    // freelocale.
    separators = Completed(nl_langinfo_l(RADIXCHAR, locale), nl_langinfo_l(THOUSEP, locale));
    freelocale(locale);
    return true;
}

const char* DeviceLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string is passed over like an unset one.
        if (value && *value) return value;
    }
    return "C";
}

struct NumberCultureState {
    Separators separators;

    NumberCultureState() { ReadLocale(DeviceLocaleName(), separators); }
};

Separators& Current() { return Runtime::Current().State<NumberCultureState>().separators; }

}  // namespace

const std::string& NumberCulture::DecimalSeparator() { return Current().decimal; }

const std::string& NumberCulture::GroupSeparator() { return Current().group; }

void NumberCulture::Set(std::string decimalSeparator, std::string groupSeparator) {
    Current() = {std::move(decimalSeparator), std::move(groupSeparator)};
}

bool NumberCulture::SetFromLocale(std::string_view localeName) { return ReadLocale(localeName, Current()); }

}  // namespace engine
