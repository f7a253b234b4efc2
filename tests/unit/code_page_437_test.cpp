// Code page 437's Unicode forms, their UTF-8, and the printable forms of the control codes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shared/CodePage437.h"

namespace ehoardy::remote {
namespace {

TEST(CodePage437, UnicodeForms) {
    struct Case {
        int code;
        char32_t unicode;
    };
    const Case cases[] = {
        {1, 0x263A},   {7, 0x2022},   {16, 0x25BA},  {31, 0x25BC},  {'A', 'A'},    {127, 0x2302},
        {128, 0x00C7}, {158, 0x20A7}, {176, 0x2591}, {179, 0x2502}, {186, 0x2551}, {196, 0x2500},
        {201, 0x2554}, {205, 0x2550}, {219, 0x2588}, {225, 0x00DF}, {230, 0x00B5}, {249, 0x2219},
        {250, 0x00B7}, {254, 0x25A0}, {255, 0x00A0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unicodeOf(static_cast<uint8_t>(c.code)), c.unicode) << "code " << c.code;
    std::set<char32_t> distinct;
    for (int code = 0; code < 256; ++code)
        distinct.insert(unicodeOf(static_cast<uint8_t>(code)));
    EXPECT_EQ(distinct.size(), 256u) << "each code its own character";
}

TEST(CodePage437, Utf8) {
    EXPECT_EQ(utf8Of('A'), "A");
    EXPECT_EQ(utf8Of(0x00C7), "\xc3\x87");
    EXPECT_EQ(utf8Of(0x2550), "\xe2\x95\x90");
    EXPECT_EQ(utf8Of(0x1F3B2), "\xf0\x9f\x8e\xb2");
}

TEST(CodePage437, WholeTextsInUtf8) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"Ann Smith", "Ann Smith"},
        {"J\x81rgen M\x94ller", "J\xc3\xbcrgen M\xc3\xb6ller"},  // umlauts of the high half
        {"\xC4\xCD", "\xe2\x94\x80\xe2\x95\x90"},                // box lines
        {std::string("a\0b", 3), "a b"},  // a NUL would end the text for many readers
        {"\x01", "\xe2\x98\xba"},         // a control code as its glyph, never as a code
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8FromCodePage437(c.bytes), c.utf8) << c.bytes;
}

TEST(CodePage437, ControlCodesGoAsPrintableLookAlikes) {
    for (int code = 0; code < 256; ++code) {
        uint8_t sent = printableCode(static_cast<uint8_t>(code));
        EXPECT_TRUE(sent >= 32 && sent != 127) << "code " << code;
        if (code >= 32 && code != 127) {
            EXPECT_EQ(sent, code) << "code " << code;
        }
    }
    EXPECT_EQ(printableCode(0), ' ');
    EXPECT_EQ(printableCode(7), 249) << "the bullet as the small bullet";
    EXPECT_EQ(printableCode(27), '<');
    EXPECT_EQ(printableCode(16), '>');
}

}  // namespace
}  // namespace ehoardy::remote
