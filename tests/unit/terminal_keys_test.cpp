// The keys decoded from what a caller's terminal sends: line ends, Backspace, the cursor and
// function keys' sequences, Alt+letter, a lone Esc, and sequences split over arrivals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/line/LineKeyboard.h"
#include "platform/line/TerminalKeys.h"
#include "platform/line/TerminalMouse.h"

namespace ehoardy::platform::line {
namespace {

std::string ext(int scan) {
    return std::string{'\0', static_cast<char>(scan)};
}

// Every key the bytes give once the input has ended.
std::vector<std::string> keysOf(const std::string& bytes) {
    TerminalKeys keys;
    keys.add(bytes, 0);
    keys.endOfInput();
    std::vector<std::string> out;
    while (auto key = keys.next(0))
        out.push_back(*key);
    return out;
}

std::string shown(const std::vector<std::string>& keys) {
    std::string out;
    for (const auto& key : keys) {
        out += "[";
        for (char c : key)
            out += std::to_string(static_cast<unsigned char>(c)) + " ";
        out += "]";
    }
    return out;
}

TEST(TerminalKeys, Table) {
    struct Case {
        std::string bytes;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"a1<", {"a", "1", "<"}},
        {"\r", {"\r"}},
        {"\r\n", {"\r"}},
        {std::string("\r\0", 2), {"\r"}},
        {"\n", {"\r"}},
        {"\r\r\n\n", {"\r", "\r", "\r"}},
        {std::string("\0x", 2), {"x"}},
        {"\b\x7f", {"\b", "\b"}},
        {"\t \x16", {"\t", " ", "\x16"}},
        {"\x1b[A\x1b[B\x1b[C\x1b[D", {ext(72), ext(80), ext(77), ext(75)}},
        {"\x1bOA\x1bOB\x1bOC\x1bOD", {ext(72), ext(80), ext(77), ext(75)}},
        {"\x1b[1;5A\x1b[1;2D", {ext(72), ext(75)}},
        {"\x1bOP\x1bOQ\x1bOR\x1bOS", {ext(59), ext(60), ext(61), ext(62)}},
        {"\x1b[11~\x1b[14~\x1b[[A\x1b[[E", {ext(59), ext(62), ext(59), ext(63)}},
        {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
         {ext(63), ext(64), ext(65), ext(66), ext(67), ext(68)}},
        {"\x1b[23~\x1b[24~", {ext(133), ext(134)}},
        {"\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
         {ext(71), ext(79), ext(71), ext(79), ext(71), ext(79), ext(71), ext(79)}},
        {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {ext(73), ext(81), ext(82), ext(83)}},
        {"\x1b[Z", {ext(15)}},
        {"\x1bOM\x1bOp\x1bOy", {"\r", "0", "9"}},
        {"\x1bm\x1bM\x1b"
         "a\x1bz",
         {ext(50), ext(50), ext(30), ext(44)}},
        // A lone Esc, Esc before Esc, Esc before a character that starts nothing.
        {"\x1b", {"\x1b"}},
        {"\x1b\x1b[A", {"\x1b", ext(72)}},
        {"\x1b"
         "1",
         {"\x1b", "1"}},
        // The start of a sequence that never ends: Esc and its bytes.
        {"\x1b[", {"\x1b", "["}},
        {"\x1b[15", {"\x1b", "[", "1", "5"}},
        {"\x1bO", {ext(24)}},
        // Sequences of keys the PC keyboard does not have are dropped whole.
        {"\x1b[99~x\x1b[?1;2cy\x1bOzq", {"x", "y", "q"}},
        {"\x1b[12\rq", {"\r", "q"}},
        // Bytes above 127 (a code page or UTF-8) arrive as they are.
        {"\xe9", {"\xe9"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(keysOf(c.bytes)), shown(c.keys)) << "bytes " << shown({c.bytes});
}

TEST(TerminalKeys, LoneEscWaitsForTheRestOfASequence) {
    TerminalKeys keys(100);
    keys.add("\x1b", 1000);
    EXPECT_EQ(keys.next(1000), std::nullopt);
    EXPECT_EQ(keys.msUntilDecided(1040), 60);
    EXPECT_EQ(keys.next(1099), std::nullopt);
    EXPECT_EQ(keys.next(1100), "\x1b");
    EXPECT_EQ(keys.msUntilDecided(1100), std::nullopt);
}

TEST(TerminalKeys, SequenceSplitOverArrivalsIsOneKey) {
    const std::vector<std::vector<std::string>> splits = {
        {"\x1b", "[A"}, {"\x1b[", "A"}, {"\x1b[1", "5~"}, {"\x1b", "O", "P"}, {"\x1b", "m"}};
    const std::string expected[] = {ext(72), ext(72), ext(63), ext(59), ext(50)};
    for (size_t i = 0; i < splits.size(); ++i) {
        TerminalKeys keys(100);
        int64_t nowMs = 0;
        std::vector<std::string> got;
        for (const auto& part : splits[i]) {
            keys.add(part, nowMs);
            while (auto key = keys.next(nowMs))
                got.push_back(*key);
            nowMs += 30;
        }
        while (auto key = keys.next(nowMs + 1000))
            got.push_back(*key);
        EXPECT_EQ(shown(got), shown({expected[i]})) << "split " << i;
    }
}

TEST(TerminalKeys, EnterSplitFromItsLineFeed) {
    TerminalKeys keys(100);
    keys.add("\r", 0);
    EXPECT_EQ(keys.next(0), "\r");
    keys.add(std::string("\0", 1), 10);
    EXPECT_EQ(keys.next(10), std::nullopt);
    keys.add("\n", 20);
    EXPECT_EQ(keys.next(20), "\r");
}

TEST(TerminalKeys, WaitOfZeroTakesEachArrivalWhole) {
    TerminalKeys keys(0);
    keys.add("\x1b", 5);
    EXPECT_EQ(keys.next(5), "\x1b");
    keys.add("m", 5);
    EXPECT_EQ(keys.next(5), "m");
    keys.add("\x1b[D", 5);
    EXPECT_EQ(keys.next(5), ext(75));
}

TEST(TerminalKeys, EndOfInputDecidesWhatIsHeld) {
    TerminalKeys keys(100);
    keys.add("\x1b[", 0);
    EXPECT_EQ(keys.next(0), std::nullopt);
    keys.endOfInput();
    EXPECT_EQ(keys.next(0), "\x1b");
    EXPECT_EQ(keys.next(0), "[");
    EXPECT_EQ(keys.next(0), std::nullopt);
}

// Keys not yet taken when more bytes arrive, and a sequence split across that arrival.
TEST(TerminalKeys, KeysLeftUntakenAcrossAnArrival) {
    TerminalKeys keys(100);
    keys.add("ab\x1b[", 0);
    EXPECT_EQ(keys.next(0), "a");
    keys.add("A\r", 10);
    EXPECT_EQ(keys.next(10), "b");
    EXPECT_EQ(keys.next(10), ext(72));
    EXPECT_EQ(keys.next(10), "\r");
    EXPECT_EQ(keys.next(10), std::nullopt);
}

// One read of 64 KB gives the keys that the same bytes give one by one.
TEST(TerminalKeys, AFloodInOneReadGivesTheKeysOfItsBytes) {
    const std::string pattern =
        std::string("pasted text\r\n\x1b[A\x1bOP\x1bx") + '\0' + "\x1b[?25h\n";
    std::string flood;
    while (flood.size() < 64 * 1024)
        flood += pattern;
    TerminalKeys whole(100), byByte(100);
    whole.add(flood, 0);
    std::vector<std::string> fromWhole, fromBytes;
    while (auto key = whole.next(0))
        fromWhole.push_back(*key);
    for (char c : flood) {
        byByte.add(std::string(1, c), 0);
        while (auto key = byByte.next(0))
            fromBytes.push_back(*key);
    }
    EXPECT_EQ(fromWhole.size(), fromBytes.size());
    EXPECT_TRUE(fromWhole == fromBytes);
    EXPECT_EQ(fromWhole.size(), flood.size() / pattern.size() * 16);
}

// A sequence whose parameters run past any key's is dropped to its first byte that cannot be
// part of it, however it is split over the arrivals of one burst; a digit typed after a pause
// is a key again.
TEST(TerminalKeys, AnOverlongSequenceIsDroppedWhateverItsArrivals) {
    const std::string bytes = "\x1b[" + std::string(50, '0') + ";1" + "A7";
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        TerminalKeys keys(100);
        std::vector<std::string> got;
        keys.add(bytes.substr(0, cut), 0);
        while (auto key = keys.next(0))
            got.push_back(*key);
        keys.add(bytes.substr(cut), 10);
        while (auto key = keys.next(10))
            got.push_back(*key);
        EXPECT_EQ(shown(got), shown({"A", "7"})) << "cut " << cut;
    }
    TerminalKeys keys(100);
    keys.add("\x1b[" + std::string(40, '1'), 0);
    EXPECT_EQ(keys.next(0), std::nullopt);
    keys.add("2", 500);
    EXPECT_EQ(keys.next(500), "2");
}

TEST(TerminalKeys, EndlessParametersAreDropped) {
    TerminalKeys keys(100);
    keys.add("\x1b[" + std::string(200, '1'), 0);
    EXPECT_EQ(keys.next(0), std::nullopt);
    keys.add("x", 0);
    EXPECT_EQ(keys.next(0), "x");
}

// What the bytes give once the input has ended: the keys, and the mouse's reports as text
// (P press, R release, M motion, W wheel; the button; the column and row).
struct Decoded {
    std::string keys;
    std::string reports;
};

std::string reportText(const MouseReport& r) {
    const char* kinds = "PRMW";
    return std::string(1, kinds[static_cast<int>(r.kind)]) + std::to_string(r.button) + "@" +
           std::to_string(r.column) + "," + std::to_string(r.row) + " ";
}

Decoded decoded(const std::string& bytes, size_t cut = std::string::npos) {
    TerminalKeys keys(100);
    std::vector<std::string> got;
    Decoded d;
    auto take = [&] {
        while (auto key = keys.next(0))
            got.push_back(*key);
        while (auto report = keys.nextMouseReport())
            d.reports += reportText(*report);
    };
    if (cut == std::string::npos) cut = bytes.size();
    keys.add(bytes.substr(0, cut), 0);
    take();
    keys.add(bytes.substr(cut), 0);
    keys.endOfInput();
    take();
    d.keys = shown(got);
    return d;
}

// xterm's button-event mode with SGR coordinates (ESC [ < b ; x ; y M, m for the release), and
// the older three bytes for terminals that know the mode but not SGR: reports, never keys.
TEST(TerminalKeys, MouseReportsAreNoKeys) {
    struct Case {
        std::string bytes;
        std::vector<std::string> keys;
        std::string reports;
    };
    const Case cases[] = {
        {"\x1b[<0;42;7M\x1b[<0;42;7m", {}, "P0@42,7 R0@42,7 "},
        {"a\x1b[<2;1;1Mb\x1b[<2;1;1mc", {"a", "b", "c"}, "P2@1,1 R2@1,1 "},
        {"\x1b[<1;300;100M", {}, "P1@300,100 "},
        // Held and dragged (32 added), with Shift, Alt or Ctrl (4, 8, 16); the wheel (64).
        {"\x1b[<32;43;7M\x1b[<4;2;2M\x1b[<24;3;3m", {}, "M0@43,7 P0@2,2 R0@3,3 "},
        {"\x1b[<64;10;5M\x1b[<65;10;5M", {}, "W0@10,5 W1@10,5 "},
        // The older form: each byte 32 more than its value; 3 a release of every button.
        {"\x1b[M !\"\x1b[M#!\"x", {"x"}, "P0@1,2 R-1@1,2 "},
        {"\x1b[M\"\xff\xff", {}, "P2@223,223 "},
        // Broken SGR reports are dropped whole, with no key of their bytes.
        {"\x1b[<0;42M\x1b[<0;42;7;1Mq\x1b[<;1;1M", {"q"}, ""},
        // Cursor keys beside them keep their meaning.
        {"\x1b[A\x1b[<0;5;5M\x1b[D", {ext(72), ext(75)}, "P0@5,5 "},
    };
    for (const Case& c : cases) {
        for (size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            Decoded d = decoded(c.bytes, cut);
            EXPECT_EQ(d.keys, shown(c.keys)) << shown({c.bytes}) << " cut " << cut;
            EXPECT_EQ(d.reports, c.reports) << shown({c.bytes}) << " cut " << cut;
        }
    }
}

// The pointer as the reports leave it: place and buttons; a click whose release came before
// the program's read is still seen held by that read, once.
TEST(TerminalMouse, TheReportsMoveThePointer) {
    LineKeyboard keyboard(0);
    MouseReading start = keyboard.readMouse();
    EXPECT_EQ(start.buttons, 0);
    keyboard.add("\x1b[<0;42;7M", 0);
    MouseReading held = keyboard.readMouse();
    EXPECT_EQ(held.horizontal, 42);
    EXPECT_EQ(held.vertical, 7);
    EXPECT_EQ(held.buttons, 1);
    EXPECT_EQ(keyboard.readMouse().buttons, 1);  // still held
    keyboard.add("\x1b[<32;44;8M\x1b[<0;44;8m", 0);
    MouseReading released = keyboard.readMouse();
    EXPECT_EQ(released.buttons, 0);
    EXPECT_EQ(released.horizontal, 44);
    // A whole click between two reads: held once, then not.
    keyboard.add("\x1b[<2;10;3M\x1b[<2;10;3m", 0);
    EXPECT_EQ(keyboard.readMouse().buttons, 2);
    EXPECT_EQ(keyboard.readMouse().buttons, 0);
    // The middle button is 4; the older form's release lets go of all of them.
    keyboard.add("\x1b[<1;1;1M\x1b[<0;1;1M", 0);
    EXPECT_EQ(keyboard.readMouse().buttons, 5);
    keyboard.add("\x1b[M#!!", 0);
    EXPECT_EQ(keyboard.readMouse().buttons, 0);
    // The wheel moves nothing; no report goes below row or column 1; keys are keys.
    keyboard.add("\x1b[<64;70;20Mk\x1b[<35;0;0M", 0);
    MouseReading last = keyboard.readMouse();
    EXPECT_EQ(last.horizontal, 1);
    EXPECT_EQ(last.vertical, 1);
    EXPECT_EQ(keyboard.take(0), "k");
    EXPECT_EQ(keyboard.take(0), "");
}

// A flood of reports keeps the newest ones and no more than the decoder holds.
TEST(TerminalKeys, AFloodOfMouseReportsIsHeldToItsBound) {
    TerminalKeys keys(0);
    std::string flood;
    for (int n = 1; n <= 1000; ++n)
        flood += "\x1b[<32;" + std::to_string(n) + ";1M";
    keys.add(flood, 0);
    EXPECT_EQ(keys.next(0), std::nullopt);
    size_t held = 0;
    MouseReport last;
    while (auto report = keys.nextMouseReport()) {
        ++held;
        last = *report;
    }
    EXPECT_EQ(held, TerminalKeys::mostReportsHeld);
    EXPECT_EQ(last.column, 1000);
}

}  // namespace
}  // namespace ehoardy::platform::line
