#include "engine/locale/NumberCulture.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace {

using engine::NumberCulture;

TEST(NumberCultureTest, CLocaleGivesPointAndComma) {
    engine::Runtime runtime;
    EXPECT_TRUE(NumberCulture::SetFromLocale("C"));
    EXPECT_EQ(NumberCulture::DecimalSeparator(), ".");
    EXPECT_EQ(NumberCulture::GroupSeparator(), ",");
}

TEST(NumberCultureTest, MissingLocaleFallsBackToPointAndComma) {
    engine::Runtime runtime;
    NumberCulture::Set(",", ".");
    EXPECT_FALSE(NumberCulture::SetFromLocale("xx_NOWHERE.UTF-8"));
    EXPECT_EQ(NumberCulture::DecimalSeparator(), ".");
    EXPECT_EQ(NumberCulture::GroupSeparator(), ",");
}

TEST(NumberCultureTest, SetSeparatorsLastForTheRuntime) {
    engine::Runtime outer;
    NumberCulture::Set(",", "\u00a0");
    {
        engine::Runtime inner;
        EXPECT_FALSE(NumberCulture::DecimalSeparator().empty());
    }
    EXPECT_EQ(NumberCulture::DecimalSeparator(), ",");
    EXPECT_EQ(NumberCulture::GroupSeparator(), "\u00a0");
}

}  // namespace
