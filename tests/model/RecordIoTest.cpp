/*
 * Round-trip tests for RecordWriter and RecordReader. Integers are four little-endian bytes, and a
 * bool is written as such an integer. A text ends in one 0x01 byte and may hold zero bytes. A read
 * that would pass the end fails, leaving both the output value and the position unchanged.
 */
#include <gtest/gtest.h>

#include "model/RecordReader.h"
#include "model/RecordWriter.h"

using Bytes = std::vector<unsigned char>;

TEST(RecordIoTest, IntegersAreLittleEndianAndReadBack)
{
    RecordWriter out;
    out.WriteInt32(1);
    out.WriteInt32(-2);
    out.WriteInt32(0x12345678);
    out.WriteBool(true);
    // Worked bytes: -2 is two's complement FE FF FF FF, 0x12345678 goes low byte first as 78 56 34
    // 12, and true is written as the integer 1.
    EXPECT_EQ((Bytes{1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 1, 0, 0, 0}), out.GetBytes());

    RecordReader in(out.GetBytes());
    std::int32_t a, b, c;
    bool flag = false;
    ASSERT_TRUE(in.ReadInt32(a) && in.ReadInt32(b) && in.ReadInt32(c) && in.ReadBool(flag));
    EXPECT_EQ(1, a);
    EXPECT_EQ(-2, b);
    EXPECT_EQ(0x12345678, c);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(in.AtEnd());
}

TEST(RecordIoTest, AnyNonzeroIntegerIsTrue)
{
    // The first integer, 7, reads as true; the second, 0, reads as false.
    const Bytes bytes = {7, 0, 0, 0, 0, 0, 0, 0};
    RecordReader in(bytes);
    bool a = false, b = true;
    ASSERT_TRUE(in.ReadBool(a) && in.ReadBool(b));
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
}

TEST(RecordIoTest, TextsEndWithOneTerminatorAndLoseNoByteButIt)
{
    RecordWriter out;
    out.WriteText("");
    // WriteText drops the 0x01 inside the text: the expected bytes show only 'a' 'b' and then the
    // terminator.
    out.WriteText("a\x01" "b");
    out.WriteRawText(std::string("cd\0ef", 5));
    out.WriteText(wxString("gh\0ij", 5));
    // The empty text is the lone terminator; the zero bytes in both the raw and the wxString texts
    // are kept.
    EXPECT_EQ((Bytes{0x01, 'a', 'b', 0x01, 'c', 'd', 0, 'e', 'f', 0x01, 'g', 'h', 0, 'i', 'j', 0x01}), out.GetBytes());

    RecordReader in(out.GetBytes());
    wxString empty, ab, cd, gh;
    ASSERT_TRUE(in.ReadText(empty) && in.ReadText(ab) && in.ReadText(cd) && in.ReadText(gh));
    EXPECT_EQ("", empty);
    EXPECT_EQ("ab", ab);
    EXPECT_EQ(wxString("cd\0ef", 5), cd);
    EXPECT_EQ(wxString("gh\0ij", 5), gh);
}

// Every read that would pass the end fails and leaves the position where it was.
TEST(RecordIoTest, NoReadPassesTheEnd)
{
    const Bytes bytes = {'a', 'b', 'c'};
    RecordReader in(bytes);
    std::int32_t value = 42;
    // Three bytes are too few for a four-byte integer.
    EXPECT_FALSE(in.ReadInt32(value));
    EXPECT_EQ(42, value);
    wxString text = "kept";
    // No terminator follows the three bytes, so no text can be read.
    EXPECT_FALSE(in.ReadText(text));
    EXPECT_EQ("kept", text);
    unsigned char four[4];
    EXPECT_FALSE(in.ReadBytes(four, 4));
    EXPECT_EQ(0u, in.GetPosition());
    unsigned char three[3];
    EXPECT_TRUE(in.ReadBytes(three, 3));
    EXPECT_TRUE(in.AtEnd());
    // A zero-byte read succeeds even at the end.
    EXPECT_TRUE(in.ReadBytes(three, 0));

    RecordReader empty(nullptr, 0);
    EXPECT_FALSE(empty.ReadInt32(value));
    EXPECT_FALSE(empty.ReadText(text));
}

TEST(RecordIoTest, TextLongerThanItsLimitIsRefused)
{
    Bytes bytes(10, 'x');
    bytes.push_back(0x01);
    std::string text;
    RecordReader tight(bytes);
    // The limit counts text bytes only: ten bytes fail with a limit of 9 and pass with 10, and the
    // failure leaves the position at 0.
    EXPECT_FALSE(tight.ReadRawText(text, 9));
    EXPECT_EQ(0u, tight.GetPosition());
    RecordReader exact(bytes);
    EXPECT_TRUE(exact.ReadRawText(text, 10));
    EXPECT_EQ(std::string(10, 'x'), text);
}
