#pragma once
// The separators the device's culture uses when numbers are shown or stored as text.

#include <string>
#include <string_view>

namespace engine {

class NumberCulture {
public:
    static const std::string& DecimalSeparator();
    static const std::string& GroupSeparator();

    static void Set(std::string decimalSeparator, std::string groupSeparator);
    // Takes the separators of an installed locale ("de_DE.UTF-8"); a locale that is not
    // installed gives "." and "," and false. The device default is the locale named by
    // LC_ALL, LC_NUMERIC or LANG.
    static bool SetFromLocale(std::string_view localeName);
};

}  // namespace engine
