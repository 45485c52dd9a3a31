#include <gtest/gtest.h>

#include "model/TextConversion.h"
#include "support/Windows1252Table.h"

TEST(Windows1252Test, EveryByteStandsForItsCharacter)
{
    for (unsigned b = 1; b < 256; ++b)
        EXPECT_EQ(Windows1252Character(static_cast<unsigned char>(b)),
                  TextConversion::FromWindows1252(static_cast<unsigned char>(b)).GetValue())
            << std::hex << b;
    // A few by hand, against the table being wrong the same way as the program.
    EXPECT_EQ(wxUniChar(0x20AC), TextConversion::FromWindows1252(0x80)); // euro
    EXPECT_EQ(wxUniChar(0x201C), TextConversion::FromWindows1252(0x93)); // left double quote
    EXPECT_EQ(wxUniChar(0x2014), TextConversion::FromWindows1252(0x97)); // em dash
    EXPECT_EQ(wxUniChar(0x81), TextConversion::FromWindows1252(0x81));   // undefined
    EXPECT_EQ(wxUniChar(0xE9), TextConversion::FromWindows1252(0xE9));   // e acute
}
