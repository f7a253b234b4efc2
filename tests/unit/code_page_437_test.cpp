// Code page 437's Unicode forms, their UTF-8, and the printable forms of the control codes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shared/CodePage437.h"
#include "shared/Utf8.h"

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

// Every printable code reads back from its character; the graphic forms of the control codes
// and characters the code page lacks have no code.
TEST(CodePage437, CodesOfCharacters) {
    for (int code = 32; code < 256; ++code) {
        if (code == 127) continue;
        EXPECT_EQ(codePage437Of(unicodeOf(static_cast<uint8_t>(code))), code) << code;
    }
    for (char32_t none : {char32_t{0x263A}, char32_t{0x2302}, char32_t{0x20AC}, char32_t{0x1F600},
                          char32_t{0x7F}, char32_t{0x1B}})
        EXPECT_FALSE(codePage437Of(none)) << static_cast<uint32_t>(none);
}

// Strict UTF-8: each character in its shortest form, nothing cut short or out of range.
TEST(CodePage437, Utf8ReadStrictly) {
    struct Case {
        std::string bytes;
        std::optional<std::u32string> characters;
    };
    const Case cases[] = {
        {"", U""},
        {"Ann", U"Ann"},
        {"J\xc3\xbcrgen", U"J\u00fcrgen"},
        {"\xe2\x94\x80\xf0\x9f\x98\x80", U"\u2500\U0001F600"},
        {"\xf4\x8f\xbf\xbf", U"\U0010FFFF"},
        {"\xff", std::nullopt},
        {"\x80", std::nullopt},  // a continuation byte alone
        {"\xc3", std::nullopt},  // cut short
        {"\xc3"
         "A",
         std::nullopt},                          // broken off
        {"\xc0\x80", std::nullopt},              // an overlong NUL
        {"\xe0\x80\xaf", std::nullopt},          // an overlong slash
        {"\xf0\x82\x82\xac", std::nullopt},      // an overlong euro sign
        {"\xed\xa0\x80", std::nullopt},          // a surrogate
        {"\xf4\x90\x80\x80", std::nullopt},      // past U+10FFFF
        {"\xf8\x88\x80\x80\x80", std::nullopt},  // five bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeUtf8(c.bytes), c.characters) << c.bytes;
}

TEST(CodePage437, TextsFromUtf8) {
    struct Case {
        std::string utf8;
        std::optional<std::string> codes;
    };
    const Case cases[] = {
        {"Jane Doe", "Jane Doe"},
        {"J\xc3\xbcrgen \xc3\x85s", "J\x81rgen \x8fs"},
        {"\xe2\x95\x94\xe2\x95\x90\xe2\x95\x97", "\xc9\xcd\xbb"},
        {"\xe2\x82\xac"
         "5 \xf0\x9f\x98\x80",
         "?5 ?"},                    // no euro sign, no emoji
        {"a\x1b[2Jb", "a\x1b[2Jb"},  // control characters kept for the fields to blank
        {"Example \xff User", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codePage437FromUtf8(c.utf8), c.codes) << c.utf8;
}

// Every code has a printable 7-bit look-alike: the frames' lines and corners, the blocks, the
// dice's pips, the letters with marks.
TEST(CodePage437, AsciiLookAlikes) {
    for (int code = 0; code < 256; ++code) {
        uint8_t ascii = asciiOf(static_cast<uint8_t>(code));
        EXPECT_GE(ascii, 32) << code;
        EXPECT_LT(ascii, 127) << code;
        if (code >= 32 && code < 127) {
            EXPECT_EQ(ascii, code);
        }
    }
    struct Case {
        int code;
        char ascii;
    };
    const Case cases[] = {
        {254, 'o'}, {249, '.'}, {196, '-'}, {205, '-'}, {179, '|'}, {186, '|'}, {218, '+'},
        {201, '+'}, {188, '+'}, {197, '+'}, {206, '+'}, {219, '#'}, {220, '#'}, {176, '#'},
        {130, 'e'}, {129, 'u'}, {142, 'A'}, {164, 'n'}, {16, '>'},  {17, '<'},  {7, '.'},
        {0, ' '},   {127, '^'}, {255, ' '}, {156, 'L'}, {241, '+'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(asciiOf(static_cast<uint8_t>(c.code)), c.ascii) << c.code;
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
