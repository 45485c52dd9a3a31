#include "platform/FileDisplayName.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/strconv.h>

namespace
{
// A file name as the program holds it: the system's bytes through the toolkit's file-name
// conversion, which keeps each stray byte as a private-use character.
wxString Held(const std::string& bytes)
{
    return wxString(bytes.c_str(), wxConvFile);
}

bool HasPrivateUse(const wxString& text)
{
    for (wxUniChar c : text)
    {
        const unsigned long value = c.GetValue();
        if ((value >= 0xE000 && value <= 0xF8FF) || value >= 0xF0000)
            return true;
    }
    return false;
}
}

// Shown as file managers show it: UTF-8 as it stands, a stray byte as the replacement mark,
// never as a character no font draws.
TEST(FileDisplayNameTest, ANameIsShownAsFileManagersShowIt)
{
    struct Case
    {
        std::string bytes;
        const char* whole;    // UTF-8
        const char* lastPart; // UTF-8
    };
    const Case cases[] = {
        {"caf\xC3\xA9.swd", "caf\xC3\xA9.swd", "caf\xC3\xA9.swd"},
        {"caf\xE9.swd", "caf\xEF\xBF\xBD.swd", "caf\xEF\xBF\xBD.swd"},
        {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"/tmp/Unit\xA0" "3/quiz\x96" "1.swd", "/tmp/Unit\xEF\xBF\xBD" "3/quiz\xEF\xBF\xBD" "1.swd",
         "quiz\xEF\xBF\xBD" "1.swd"},
        {"plain.swd", "plain.swd", "plain.swd"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.whole);
        const wxString held = Held(c.bytes);
        EXPECT_EQ(wxString::FromUTF8(c.whole), FileDisplayName::Of(held));
        EXPECT_EQ(wxString::FromUTF8(c.lastPart), FileDisplayName::BaseOf(held));
    }
    // No byte at all shows as a private-use character.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
    {
        const std::string bytes = std::string("a") + static_cast<char>(byte) + "b.swd";
        EXPECT_FALSE(HasPrivateUse(FileDisplayName::Of(Held(bytes)))) << byte;
    }
}
