#include "engine/device/SystemLanguage.h"

#include <gtest/gtest.h>

namespace {

using engine::SystemLanguage;

TEST(SystemLanguageTest, LocaleNamesMapToLanguages) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"en_GB.UTF-8", SystemLanguage::English},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"fr", SystemLanguage::French},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"it_IT@euro", SystemLanguage::Italian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"nl_NL.UTF-8", SystemLanguage::Unknown},
        {"esperanto", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(engine::SystemLanguageFromLocale(c.locale), c.language);
    }
}

TEST(SystemLanguageTest, NamesAreTheLocalisationColumnNames) {
    EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::English), "English");
    EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
}

}  // namespace
