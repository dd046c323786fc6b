/*
 * Runs single code points through SimpleUppercase and compares each with its one expected partner;
 * a code point without a one-to-one partner must come back unchanged.
 */
#include "framework/helper/SimpleUppercase.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Vorn::Helper::SimpleUppercase;

TEST(SimpleUppercaseTest, MapsEachCodePointToItsOneUppercasePartner) {
    // Edge cases sit among the plain letters: ÷ lies inside the Latin-1 lowercase block but is no
    // letter, ß has no single-character capital here, µ goes to the Greek capital, and 0x10FFFF is
    // the last code point.
    const std::vector<std::pair<char32_t, char32_t>> cases = {
        {U'a', U'A'},   {U'z', U'Z'},         {U'A', U'A'}, {U'0', U'0'},   {U'é', U'É'}, {U'÷', U'÷'},
        {U'ÿ', U'Ÿ'},   {U'µ', U'Μ'},         {U'ā', U'Ā'}, {U'Ā', U'Ā'},   {U'į', U'Į'}, {U'İ', U'İ'},
        {U'ı', U'I'},   {U'ſ', U'S'},         {U'ǅ', U'Ǆ'}, {U'ǆ', U'Ǆ'},   {U'ß', U'ß'}, {U'α', U'Α'},
        {U'ω', U'Ω'},   {U'ς', U'Σ'},         {U'ά', U'Ά'}, {U'а', U'А'},   {U'я', U'Я'}, {U'ѐ', U'Ѐ'},
        {U'џ', U'Џ'},   {U'ѡ', U'Ѡ'},         {U'ӏ', U'Ӏ'}, {U'ԯ', U'Ԯ'}, {U'ḁ', U'Ḁ'}, {U'ᾀ', U'ᾈ'},
        {U'ᾈ', U'ᾈ'},   {U'ɐ', U'Ɐ'},         {U'ꙁ', U'Ꙁ'}, {U'ａ', U'Ａ'}, {U'𐐨', U'𐐀'}, {U'𞤢', U'𞤀'},
        {U'中', U'中'}, {0x10FFFF, 0x10FFFF},
    };
    for (const auto& [lower, upper] : cases)
        EXPECT_EQ(SimpleUppercase(lower), upper) << "U+" << std::hex << static_cast<unsigned>(lower);
}

}  // namespace
