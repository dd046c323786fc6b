/*
 * Uppercases whole UTF-8 strings one code point at a time; ß and the ﬁ ligature stay as they are,
 * and malformed bytes are copied through.
 */
#include "framework/helper/SimpleUppercaseText.h"

#include <gtest/gtest.h>

namespace {

TEST(SimpleUppercaseTextTest, EveryCodePointTakesItsOneToOnePartner) {
    struct Case {
        const char* text;
        const char* upper;
    };
    // The literals around \xFF are split because a hex escape would otherwise swallow the
    // following b as another digit.
    for (const Case& c :
         {Case{"", ""}, Case{"earnings 3", "EARNINGS 3"}, Case{"épique", "ÉPIQUE"}, Case{"заработок", "ЗАРАБОТОК"},
          Case{"straße", "STRAßE"}, Case{"ﬁn", "ﬁN"}, Case{"glück", "GLÜCK"},
          Case{"a\xFF"
               "b",
               "A\xFF"
               "B"},
          Case{"x\xC3", "X\xC3"}}) {
        EXPECT_EQ(Vorn::Helper::SimpleUppercaseText(c.text), c.upper) << c.text;
    }
}

}  // namespace
