// The telnet filter of a caller's socket: commands out of the data, the answers to them, no
// answer loop between two ends, 255 and CR on the way out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/line/TelnetFilter.h"
#include "support/ByteText.h"

namespace ehoardy::platform::line {
namespace {

using namespace telnet;
using test::bytesOf;
using test::shownBytes;

TEST(TelnetFilter, TakesCommandsOutOfTheDataAndAnswersThem) {
    struct Case {
        const char* what;
        std::string raw;
        std::string data;
        std::string answers;
    };
    const Case cases[] = {
        {"plain data", "ab\r\n", "ab\r\n", ""},
        {"CR NUL kept for the key decoder", bytesOf({13, 0, 'x'}), bytesOf({13, 0, 'x'}), ""},
        {"IAC IAC is a data 255", bytesOf({'a', iac, iac, 'b'}), bytesOf({'a', 255, 'b'}), ""},
        {"two-byte commands dropped", bytesOf({'a', iac, 241, iac, 249, iac, 246, 'b'}), "ab", ""},
        {"DO ECHO accepted", bytesOf({iac, doCommand, echo}), "", bytesOf({iac, will, echo})},
        {"DO SGA accepted", bytesOf({iac, doCommand, suppressGoAhead}), "",
         bytesOf({iac, will, suppressGoAhead})},
        {"DO of an unknown option refused", bytesOf({iac, doCommand, 39}), "",
         bytesOf({iac, wont, 39})},
        {"DO NAWS refused: the door has no window of its own", bytesOf({iac, doCommand, naws}), "",
         bytesOf({iac, wont, naws})},
        {"WILL NAWS accepted", bytesOf({iac, will, naws}), "", bytesOf({iac, doCommand, naws})},
        {"WILL SGA accepted", bytesOf({iac, will, suppressGoAhead}), "",
         bytesOf({iac, doCommand, suppressGoAhead})},
        {"WILL ECHO refused: the client must not echo", bytesOf({iac, will, echo}), "",
         bytesOf({iac, dont, echo})},
        {"WILL terminal type refused", bytesOf({iac, will, 24}), "", bytesOf({iac, dont, 24})},
        {"DONT and WONT of what is off: nothing", bytesOf({iac, dont, echo, iac, wont, 24}), "",
         ""},
        {"a refusal is sent once", bytesOf({iac, will, 39, iac, will, 39, iac, doCommand, 5}), "",
         bytesOf({iac, dont, 39, iac, wont, 5})},
        {"the same request twice is answered once",
         bytesOf({iac, doCommand, echo, iac, doCommand, echo}), "", bytesOf({iac, will, echo})},
        {"on, then off", bytesOf({iac, doCommand, echo, iac, dont, echo}), "",
         bytesOf({iac, will, echo, iac, wont, echo})},
        {"subnegotiation skipped, IAC IAC inside it too",
         bytesOf({'a', iac, sb, 24, 0, 'x', iac, iac, 'y', iac, se, 'b'}), "ab", ""},
    };
    for (const auto& c : cases) {
        TelnetFilter filter;
        std::string data, answers;
        filter.receive(c.raw, data, answers);
        EXPECT_EQ(shownBytes(data), shownBytes(c.data)) << c.what;
        EXPECT_EQ(shownBytes(answers), shownBytes(c.answers)) << c.what;
    }
}

TEST(TelnetFilter, CommandSplitOverArrivals) {
    const std::string raw = bytesOf({'a', iac, doCommand, echo, 'b', iac, iac, 'c', iac, sb, 24, 1,
                                     iac, se, 'd', iac, will, 24, 'e'});
    for (size_t cut = 0; cut <= raw.size(); ++cut) {
        TelnetFilter filter;
        std::string data, answers;
        filter.receive(raw.substr(0, cut), data, answers);
        filter.receive(raw.substr(cut), data, answers);
        EXPECT_EQ(shownBytes(data), shownBytes(bytesOf({'a', 'b', 255, 'c', 'd', 'e'})))
            << "cut " << cut;
        EXPECT_EQ(shownBytes(answers), shownBytes(bytesOf({iac, will, echo, iac, dont, 24})))
            << "cut " << cut;
    }
}

TEST(TelnetFilter, OpeningAsksOnceAndTheClientsAgreementIsNotAnswered) {
    TelnetFilter filter;
    EXPECT_EQ(shownBytes(filter.opening()),
              shownBytes(bytesOf({iac, will, echo, iac, will, suppressGoAhead, iac, will, binary,
                                  iac, doCommand, naws})));
    EXPECT_EQ(filter.opening(), "");
    std::string data, answers;
    filter.receive(bytesOf({iac, doCommand, echo, iac, doCommand, suppressGoAhead, iac, dont,
                            binary, iac, will, naws}),
                   data, answers);
    EXPECT_EQ(answers, "");
    EXPECT_TRUE(filter.weDo(echo));
    EXPECT_TRUE(filter.weDo(suppressGoAhead));
    EXPECT_FALSE(filter.weDo(binary));
    EXPECT_TRUE(filter.theyDo(naws));
}

// NAWS: the client's window in four bytes after IAC SB NAWS (a 255 doubled), at once and at
// every change; the last whole report counts, none of it is data.
TEST(TelnetFilter, TheWindowsSizeFromNaws) {
    auto report = [](int columns, int rows) {
        std::vector<int> bytes = {iac, sb, naws};
        for (int side : {columns, rows})
            for (int part : {side >> 8, side & 0xFF}) {
                bytes.push_back(part);
                if (part == iac) bytes.push_back(iac);
            }
        bytes.insert(bytes.end(), {iac, se});
        std::string text;
        for (int b : bytes)
            text += static_cast<char>(b);
        return text;
    };
    struct Case {
        const char* what;
        std::string raw;
        std::optional<TerminalSize> size;
        std::string data;
    };
    const Case cases[] = {
        {"80 by 24", bytesOf({iac, will, naws}) + report(80, 24), TerminalSize{80, 24}, ""},
        {"70 by 20, then 80 by 24, keys between", report(70, 20) + "x" + report(80, 24) + "y",
         TerminalSize{80, 24}, "xy"},
        {"a side of 255 is doubled", report(255, 511), TerminalSize{255, 511}, ""},
        {"wide", report(300, 100), TerminalSize{300, 100}, ""},
        {"no report", "abc", std::nullopt, "abc"},
        {"a side of 0 is none known", report(80, 24) + report(0, 24), std::nullopt, ""},
        {"too short", bytesOf({iac, sb, naws, 0, 80, 0, iac, se}), std::nullopt, ""},
        {"too long", bytesOf({iac, sb, naws, 0, 80, 0, 24, 0, iac, se}), std::nullopt, ""},
        {"broken off by another command, then a whole one",
         bytesOf({iac, sb, naws, 0, 80, iac, 241}) + "k" + report(90, 30), TerminalSize{90, 30},
         "k"},
        {"another option's subnegotiation is no size",
         bytesOf({iac, sb, 24, 0, 80, 0, 24, iac, se}), std::nullopt, ""},
        {"switched off", report(80, 24) + bytesOf({iac, wont, naws}), std::nullopt, ""},
    };
    for (const auto& c : cases) {
        for (size_t cut = 0; cut <= c.raw.size(); ++cut) {
            TelnetFilter filter;
            filter.opening();
            std::string data, answers;
            filter.receive(c.raw.substr(0, cut), data, answers);
            filter.receive(c.raw.substr(cut), data, answers);
            EXPECT_EQ(filter.windowSize(), c.size) << c.what << ", cut " << cut;
            EXPECT_EQ(data, c.data) << c.what << ", cut " << cut;
        }
    }
}

TEST(TelnetFilter, TwoEndsThatAnswerEachOtherFallQuiet) {
    // Two doors facing each other: every answer of one is the other's input.
    TelnetFilter left, right;
    std::string toRight =
        left.opening() + bytesOf({iac, will, suppressGoAhead, iac, doCommand, 24});
    std::string toLeft = right.opening() + bytesOf({iac, will, binary, iac, doCommand, echo});
    int rounds = 0;
    while ((!toRight.empty() || !toLeft.empty()) && rounds < 10) {
        std::string data, fromRight, fromLeft;
        right.receive(toRight, data, fromRight);
        left.receive(toLeft, data, fromLeft);
        EXPECT_EQ(data, "");
        toRight = fromLeft;
        toLeft = fromRight;
        ++rounds;
    }
    EXPECT_LT(rounds, 10);
    // Each refuses the other's echo; both go ahead without go-aheads, in binary.
    EXPECT_FALSE(left.weDo(echo) || right.weDo(echo));
    EXPECT_TRUE(left.weDo(suppressGoAhead) && left.theyDo(suppressGoAhead));
    EXPECT_TRUE(left.theyDo(binary) && right.theyDo(binary));
}

// A subnegotiation that does not end is thrown away to its end, however long: a "4" inside
// it would quit the door. It ends at IAC SE, or where another command breaks it off.
TEST(TelnetFilter, AnUnendedSubnegotiationIsNeverKeys) {
    struct Case {
        const char* what;
        std::string raw;
        std::string data;
        std::string answers;
    };
    const std::string long64k = std::string(64 * 1024, '4');
    const Case cases[] = {
        {"long, then ended", bytesOf({'a', iac, sb, 24}) + long64k + bytesOf({iac, se, 'b'}), "ab",
         ""},
        {"long and never ended", bytesOf({'a', iac, sb, 24}) + long64k + "4\r", "a", ""},
        {"IAC IAC and bare SE inside", bytesOf({iac, sb, 24, iac, iac, se, '4', iac, se, 'k'}), "k",
         ""},
        {"broken off by a request, which is answered",
         bytesOf({iac, sb, 24, '4', iac, doCommand, echo, 'k'}), "k", bytesOf({iac, will, echo})},
        {"broken off by IAC NOP", bytesOf({iac, sb, 31, '4', iac, 241, 'k'}), "k", ""},
    };
    for (const auto& c : cases) {
        TelnetFilter filter;
        std::string data, answers;
        // In arrivals of 1,000 bytes, as a socket gives them.
        for (size_t at = 0; at < c.raw.size(); at += 1000)
            filter.receive(std::string_view(c.raw).substr(at, 1000), data, answers);
        EXPECT_EQ(shownBytes(data), shownBytes(c.data)) << c.what;
        EXPECT_EQ(shownBytes(answers), shownBytes(c.answers)) << c.what;
    }
}

TEST(TelnetFilter, EncodeDoublesIacAndEndsALoneCr) {
    TelnetFilter filter;
    EXPECT_EQ(shownBytes(filter.encode(bytesOf({'a', 255, 'b', 13, 10, 13, 'c', 13}))),
              shownBytes(bytesOf({'a', 255, 255, 'b', 13, 10, 13, 0, 'c', 13, 0})));
    std::string data, answers;
    filter.opening();
    filter.receive(bytesOf({iac, doCommand, binary}), data, answers);
    EXPECT_EQ(shownBytes(filter.encode(bytesOf({13, 'c', 255}))),
              shownBytes(bytesOf({13, 'c', 255, 255})));
}

}  // namespace
}  // namespace ehoardy::platform::line
