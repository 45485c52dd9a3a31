/*
 * Tests NumberParser with tables of cases. ParseInt and ParseDecimal must accept only text that is
 * wholly a number, and they write the out value only when they return true. FormatFixed writes a
 * number with a set count of decimals.
 */
#include <gtest/gtest.h>

#include "model/NumberParser.h"

TEST(NumberParserTest, IntegersMustBeTheWholeTextWithin32Bits)
{
    struct Case
    {
        const char* text;
        bool ok;
        int value;
    };
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in an
    // int, so -2147483648 would not be an int expression.
    const Case cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"-7", true, -7},
        {"+7", true, 7},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"+", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"5x", false, 0},
        {"1.0", false, 0},
        {"0x10", false, 0},
        {"1e3", false, 0},
        {"--5", false, 0},
    };
    for (const Case& c : cases)
    {
        // A sentinel that no case parses to, so the second check proves a rejected text leaves the
        // out value untouched.
        int value = -12345;
        EXPECT_EQ(c.ok, NumberParser::ParseInt(c.text, value)) << c.text;
        EXPECT_EQ(c.ok ? c.value : -12345, value) << c.text;
    }
}

TEST(NumberParserTest, DecimalsTakeDigitsAndOnePointOnly)
{
    struct Case
    {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5},
        {"-0.25", true, -0.25},
        {"+3", true, 3},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"12.340", true, 12.34},
        {"", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"1.2.3", false, 0},
        {"1,5", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"1e5", false, 0},
        {"0x1p3", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
    };
    for (const Case& c : cases)
    {
        // Same sentinel idea as the integer test; -99 is never a valid result in this table.
        double value = -99;
        EXPECT_EQ(c.ok, NumberParser::ParseDecimal(c.text, value)) << c.text;
        EXPECT_DOUBLE_EQ(c.ok ? c.value : -99, value) << c.text;
    }
}

TEST(NumberParserTest, ATypedDecimalMayCarryAnExponentWithinADoublesRange)
{
    struct Case
    {
        const char* text;
        bool ok;
        double value;
    };
    // "1e-400" underflows to 0 and is still accepted, while "1e400" overflows a double and must be
    // rejected.
    const Case cases[] = {
        {"1e2", true, 100},
        {"1E2", true, 100},
        {"-2.5e-3", true, -0.0025},
        {".5e+1", true, 5},
        {"7", true, 7},
        {"1.5", true, 1.5},
        {"1e308", true, 1e308},
        {"1e-400", true, 0},
        {"1e400", false, 0},
        {"-1e400", false, 0},
        {"e2", false, 0},
        {".e2", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"1e2.5", false, 0},
        {"1e2e3", false, 0},
        {"1e 2", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"0x1p3", false, 0},
        {" 1e2", false, 0},
    };
    for (const Case& c : cases)
    {
        double value = -99;
        // Exponent::Allowed turns on the e/E suffix; without it, as in the test above, "1e5"
        // fails.
        EXPECT_EQ(c.ok, NumberParser::ParseDecimal(c.text, value, NumberParser::Exponent::Allowed)) << c.text;
        EXPECT_DOUBLE_EQ(c.ok ? c.value : -99, value) << c.text;
    }
}

TEST(NumberParserTest, FormatsWithFixedDecimals)
{
    EXPECT_EQ("0.50", NumberParser::FormatFixed(0.5, 2));
    EXPECT_EQ("-1.000", NumberParser::FormatFixed(-1, 3));
    // With zero decimals 2.6 gives "3", so the value is rounded, not truncated.
    EXPECT_EQ("3", NumberParser::FormatFixed(2.6, 0));
}
