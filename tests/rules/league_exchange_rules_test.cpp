// The league of boards' rules on their own data: addresses and the outbound's places, the
// files' names, the format that travels, the merge, the months, the decisions on a file from
// the inbound, the flow files' lines, the settings and the league's bulletins.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/Base64.h"
#include "rules/ExchangeRecords.h"
#include "rules/FlowFile.h"
#include "rules/FtnAddress.h"
#include "rules/LeagueAdmission.h"
#include "rules/LeagueBulletin.h"
#include "rules/LeagueConfig.h"
#include "rules/LeagueFile.h"
#include "rules/LeagueFileName.h"
#include "rules/LeagueListing.h"
#include "rules/LeagueMonths.h"
#include "rules/LeagueTable.h"

namespace ehoardy::rules {
namespace {

// Turns a literal address in a case into a value. The function returns something, so it can't use
// a fatal ASSERT; text that doesn't read is recorded as a failure and the test goes on with a
// default address.
FtnAddress address(const std::string& text) {
    auto parsed = parseFtnAddress(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(FtnAddress{});
}

TEST(FtnAddresses, ReadAndWritten) {
    struct Case {
        std::string text;
        std::optional<FtnAddress> expected;
    };
    // Each part goes up to 65535. Zone and net start at 1, while a node may be 0, as in 1:2/0. A
    // point of 0 equals no point at all, and leading zeros change nothing. A domain after the
    // address, a leading blank or a part left empty makes the whole text unreadable rather than
    // partly read.
    const std::vector<Case> cases = {
        {"21:1/101", FtnAddress{21, 1, 101, 0}},
        {"2:5020/999.1", FtnAddress{2, 5020, 999, 1}},
        {"1:2/0", FtnAddress{1, 2, 0, 0}},
        {"65535:65535/65535.65535", FtnAddress{65535, 65535, 65535, 65535}},
        {"21:1/101.0", FtnAddress{21, 1, 101, 0}},
        {"0:1/101", std::nullopt},
        {"21:0/101", std::nullopt},
        {"21:1/65536", std::nullopt},
        {"21:1/", std::nullopt},
        {"21:1/101.", std::nullopt},
        {"21:1/101@fidonet", std::nullopt},
        {" 21:1/101", std::nullopt},
        {"21/1:101", std::nullopt},
        {"", std::nullopt},
        {"021:0001/00101", FtnAddress{21, 1, 101, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseFtnAddress(c.text), c.expected) << c.text;
    EXPECT_EQ(addressText({21, 1, 101, 0}), "21:1/101");
    // The point is written only when it isn't 0, so 21:1/101.0 reads in but comes out as 21:1/101.
    // Two texts of one address can therefore differ, and comparing addresses has to be done on the
    // parsed value.
    EXPECT_EQ(addressText({21, 1, 101, 7}), "21:1/101.7");
}

TEST(FtnAddresses, PlacesInTheOutbound) {
    struct Case {
        std::string outbound;
        std::string to;
        Flavour flavour;
        std::string zoneFolder, pointFolder, flowFile, busyFlag;
    };
    // File names are net and node as four hexadecimal digits each: net 1 and node 100 give
    // 00010064, and 4660 and 43981 give 1234abcd. A zone other than the home zone adds its number
    // in three hexadecimal digits to the folder, so zone 2 gives .002 and zone 300 gives .12c. A
    // point gets a .pnt folder named after its node, and inside it a file named by the point in
    // eight digits.
    const std::vector<Case> cases = {
        {"/spool/out", "21:1/100", Flavour::normal, "/spool/out", "", "/spool/out/00010064.flo",
         "/spool/out/00010064.bsy"},
        {"/spool/out/", "21:1/100", Flavour::crash, "/spool/out", "", "/spool/out/00010064.clo",
         "/spool/out/00010064.bsy"},
        {"/spool/out", "21:4660/43981", Flavour::hold, "/spool/out", "", "/spool/out/1234abcd.hlo",
         "/spool/out/1234abcd.bsy"},
        {"/spool/out", "21:1/100.5", Flavour::normal, "/spool/out", "/spool/out/00010064.pnt",
         "/spool/out/00010064.pnt/00000005.flo", "/spool/out/00010064.pnt/00000005.bsy"},
        {"/spool/out", "2:5020/52", Flavour::normal, "/spool/out.002", "",
         "/spool/out.002/139c0034.flo", "/spool/out.002/139c0034.bsy"},
        {"out", "300:1/1.2", Flavour::normal, "out.12c", "out.12c/00010001.pnt",
         "out.12c/00010001.pnt/00000002.flo", "out.12c/00010001.pnt/00000002.bsy"},
    };
    for (const Case& c : cases) {
        // The 21 is the home zone, whose folder carries no suffix. The flavour changes only the
        // flow file's extension (.flo, .clo, .hlo); the busy flag stays .bsy, so one flag covers a
        // destination whatever the flavour. A slash at the end of the outbound is dropped before
        // names are joined to it.
        OutboundPlace place = outboundPlace(c.outbound, 21, address(c.to), c.flavour);
        EXPECT_EQ(place.zoneFolder, c.zoneFolder) << c.to;
        EXPECT_EQ(place.pointFolder, c.pointFolder) << c.to;
        EXPECT_EQ(place.flowFile, c.flowFile) << c.to;
        EXPECT_EQ(place.busyFlag, c.busyFlag) << c.to;
    }
    EXPECT_EQ(parseFlavour("crash"), Flavour::crash);
    EXPECT_EQ(parseFlavour("direct"), std::nullopt);
}

TEST(Base64, BothWays) {
    struct Case {
        std::string bytes, text;
    };
    // The lengths run through all three remainders of a division by three, so two, one and no
    // padding signs all occur. The last case gives its length of 3 explicitly because the string
    // would otherwise end at its zero byte.
    const std::vector<Case> cases = {{"", ""},
                                     {"f", "Zg=="},
                                     {"fo", "Zm8="},
                                     {"foo", "Zm9v"},
                                     {"foob", "Zm9vYg=="},
                                     {"fooba", "Zm9vYmE="},
                                     {"foobar", "Zm9vYmFy"},
                                     {std::string("\xff\xfe\x00", 3), "//4A"}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(base64Text(bytes), c.text);
        EXPECT_EQ(base64Bytes(c.text), bytes) << c.text;
    }
    // Decoding is strict: text of a length that isn't a multiple of four, padding in the wrong
    // place, blanks and line ends are refused. Zh== and Zm9= have the right shape but leave
    // non-zero bits in the part of the last character that no byte uses; only Zg== and Zm8= are
    // the accepted spellings, so each byte string has just one text.
    for (std::string bad : {"Zg=", "Zg", "Z===", "Zh==", "Zm9=", "Zm 9v", "Zm9v\n", "=m9v", "Zm=v"})
        EXPECT_EQ(base64Bytes(bad), std::nullopt) << bad;
}

TEST(LeagueFileNames, MadeAndRecognised) {
    FtnAddress sender{21, 1, 101, 0};
    std::string name = leagueFileName(7, sender, 1);
    // Fatal on purpose, since the substr calls below would throw on a name too short for their
    // positions.
    ASSERT_EQ(name.size(), 12u);
    EXPECT_EQ(name.substr(0, 2), "07");
    EXPECT_EQ(name.substr(8, 2), ".h");
    // The sequence is four base-36 digits split around the extension's h: the high pair ends the
    // stem and the low pair ends the name. Sequence 1 therefore gives 00 before the dot and 01 at
    // the end. The first two characters are the league's number in base 36, and the four after
    // them are left to the sender.
    EXPECT_EQ(name.substr(6, 2) + name.substr(10, 2), "0001");
    // 36 to the fourth is 1,679,616, so sequence 1,679,617 gives the same name as sequence 1. A
    // name alone therefore doesn't identify a sequence; the full number is in the file's header.
    EXPECT_EQ(leagueFileName(7, sender, 36 * 36 * 36 * 36 + 1), name) << "the sequence wraps";
    EXPECT_NE(leagueFileName(7, sender, 2), name);
    EXPECT_NE(leagueFileName(7, {21, 1, 102, 0}, 1), name);
    EXPECT_NE(leagueFileName(8, sender, 1), name);
    // 1295 is 35 * 36 + 35, the largest number two base-36 digits can hold, and also the highest
    // league number the settings accept.
    EXPECT_EQ(leagueFileName(1295, sender, 1).substr(0, 2), "zz");

    std::string upper = name;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    struct Case {
        std::string name;
        bool ours;
    };
    // Upper case and a dot with digits after the name are still recognised; a bare dot or letters
    // after it are not. The stem has to be eight letters or digits, so a short one or one with a
    // hyphen fails, and another league's number fails as well.
    const std::vector<Case> cases = {
        {name, true},
        {upper, true},
        {name + ".1", true},
        {name + ".12", true},
        {name.substr(0, 11) + "0", true},  // a mailer's other extension
        {name + ".", false},
        {name + ".x", false},
        {name + "x", false},
        {leagueFileName(8, sender, 1), false},
        {"07ab.h01", false},
        {name.substr(0, 8) + ".pkt", false},
        {name.substr(0, 8) + ".hr", false},
        {name.substr(0, 8) + ".dt", false},
        {"07-b12cd.h01", false},
        {"", false},
    };
    // The check gets only the name and the league's number, so it says nothing about who sent the
    // file or whether its content reads. Those questions are settled later from the envelope.
    for (const Case& c : cases)
        EXPECT_EQ(isLeagueFileName(c.name, 7), c.ours) << c.name;
}

// ---- the format ----

std::string signedFile(const std::string& body) {
    // The readers tested here only split off the last signatureBytes and don't verify them, so any
    // bytes of that length will do.
    return body + std::string(signatureBytes, 's');
}

// The players sit at the edges of the format: a name of 25 characters, a name with a byte above
// ASCII, the highest 32-bit score, 4194303 (2^22 - 1) and 511 (2^9 - 1) in the next two fields,
// and negative numbers. The header's last value, 42, is the sequence that later tests look for.
BoardStandings sampleBoard() {
    BoardStandings board;
    board.header = {7, {21, 1, 101, 0}, {2026, 5}, 42};
    board.boardName = "The Dice Pit";
    board.players = {{"Ann Lee", 25000, 3, 1, 2},
                     {"Bob \xc4 Smith", 0, 0, 7, 1},
                     {"Cy", -5, -1, 511, -2},
                     {std::string(25, 'Z'), 2147483647, 4194303, 0, 31}};
    return board;
}

// A player's first number is an index into boards, so 1 means The Dice Pit. Champions are kept
// oldest first, and the newest belongs to May because the standings are June's. The listing and
// bulletin tests compare whole texts built from this data, so a change here changes their expected
// rows too.
LeagueStandings sampleLeague() {
    LeagueStandings league;
    league.header = {7, {21, 1, 100, 0}, {2026, 6}, 9};
    league.boards = {{{21, 1, 100, 0}, "Coordinator"}, {{21, 1, 101, 3}, "The Dice Pit"}};
    league.players = {{1, {"Ann Lee", 25000, 3, 1, 2}}, {0, {"Dee", 100, 1, 0, 1}}};
    league.champions = {{{2026, 4}, "Eve", "Coordinator", 12500},
                        {{2026, 5}, "Ann Lee", "The Dice Pit", -3}};
    return league;
}

TEST(LeagueFiles, ReadBackAsWritten) {
    BoardStandings board = sampleBoard();
    std::string boardBytes = signedFile(boardFileBody(board));
    auto readBoard = parseBoardStandings(boardBytes);
    // Fatal, because the next line dereferences the value; the error text is printed to show why
    // it didn't read.
    ASSERT_TRUE(readBoard.value) << readBoard.error;
    EXPECT_EQ(*readBoard.value, board);

    LeagueStandings league = sampleLeague();
    std::string leagueBytes = signedFile(leagueFileBody(league));
    auto readLeague = parseLeagueStandings(leagueBytes);
    ASSERT_TRUE(readLeague.value) << readLeague.error;
    EXPECT_EQ(*readLeague.value, league);

    auto envelope = parseEnvelope(leagueBytes);
    ASSERT_TRUE(envelope.value);
    EXPECT_EQ(envelope.value->kind, FileKind::league);
    EXPECT_EQ(envelope.value->header, league.header);
    // The signed part is everything in front of the signature, header included. Changing any
    // header field, the sequence among them, therefore calls for a new signature.
    EXPECT_EQ(envelope.value->signedPart.size(), leagueBytes.size() - signatureBytes);
    EXPECT_EQ(envelope.value->signature, std::string(signatureBytes, 's'));

    // Each kind is read as itself only.
    EXPECT_FALSE(parseLeagueStandings(boardBytes).value);
    EXPECT_FALSE(parseBoardStandings(leagueBytes).value);
}

TEST(LeagueFiles, EveryPrefixIsIncompleteAndEveryLongerFileOverlong) {
    std::string bytes = signedFile(boardFileBody(sampleBoard()));
    EXPECT_EQ(completenessOf(bytes), Completeness::complete);
    // Starts at 0, so an empty file counts as incomplete too and not as foreign. That matters to
    // the inbound, where an incomplete file may still be growing while a foreign one is refused at
    // once.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_EQ(completenessOf(bytes.substr(0, size)), Completeness::incomplete) << size;
        EXPECT_FALSE(parseBoardStandings(bytes.substr(0, size)).value) << size;
    }
    EXPECT_EQ(completenessOf(bytes + "x"), Completeness::overlong);
    EXPECT_EQ(completenessOf("PK\x03\x04 an archive"), Completeness::foreign);
    // Four bytes are enough to call a file foreign when they don't match the format's opening,
    // even though the text is also far too short.
    EXPECT_EQ(completenessOf("HOLX"), Completeness::foreign);
}

TEST(LeagueFiles, HeadersAndBodiesThatDoNotRead) {
    const std::string good = boardFileBody(sampleBoard());
    struct Case {
        const char* what;
        size_t at;
        std::string bytes;
        std::string error;
    };
    // The offsets follow the header: version at 4, kind at 5, then the length, the league at 10,
    // the address from 12, the year at 20 and the month at 22. Numbers are stored low byte first,
    // so the year case writes year 1. Month 0x0d is 13, one past December. Values with zero bytes
    // are built with an explicit length, or they would be cut at the first zero.
    const std::vector<Case> cases = {
        {"version", 4, "\x02", "of version 2, which this program does not read"},
        {"kind", 5, "X", "of a kind this program does not know"},
        {"league", 10, std::string("\0\0", 2), "of no league"},
        {"zone", 12, std::string("\0\0", 2), "from no address"},
        {"month", 22, "\x0d", "about no month"},
        {"year", 20, std::string("\x01\x00", 2), "about no month"},
        // The board's name's length (at 27) beyond what is there.
        {"name", 27, "\x7f", "the board's name longer than 40 bytes"},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        // Replaces as many bytes as it inserts, so the file keeps its length and the length in the
        // header still holds. The reader then gets past the completeness check and reaches the
        // field under test.
        bytes.replace(c.at, c.bytes.size(), c.bytes);
        auto parsed = parseBoardStandings(signedFile(bytes));
        EXPECT_FALSE(parsed.value) << c.what;
        EXPECT_EQ(parsed.error, c.error) << c.what;
    }

    // A count of players the rest of the file cannot hold, before any is read.
    BoardStandings empty = sampleBoard();
    empty.players.clear();
    std::string bytes = boardFileBody(empty);
    // With no players the body ends in the player count, so this byte makes it claim at least 127
    // players with nothing behind it. The reader has to compare the count with the bytes left
    // before it makes room for them.
    bytes.back() = '\x7f';
    auto parsed = parseBoardStandings(signedFile(bytes));
    EXPECT_EQ(parsed.error, "more players than the file can hold");

    // A byte more inside the signed part, the length made to say so.
    bytes = boardFileBody(empty) + "x";
    // Byte 6 is the low byte of the length. Without this step the extra byte would only make the
    // file longer than its header says, and the check for bytes left after the last player would
    // not be reached.
    bytes[6] = static_cast<char>(bytes[6] + 1);
    EXPECT_EQ(parseBoardStandings(signedFile(bytes)).error, "bytes after the standings");

    // A player of a board the table does not have.
    LeagueStandings league = sampleLeague();
    // The sample has two boards, with indices 0 and 1, so 2 is the first index outside the table.
    league.players[0].board = 2;
    EXPECT_EQ(parseLeagueStandings(signedFile(leagueFileBody(league))).error,
              "a player of no board");
}

TEST(LeagueFiles, AThousandPlayersOfLongestNamesFitFortyKilobytes) {
    BoardStandings board = sampleBoard();
    board.boardName = std::string(maxBoardNameBytes, 'B');
    // The lowest 32-bit score is written as -2147483647 - 1 because 2147483648 on its own doesn't
    // fit an int. Forty kilobytes are 40,960 bytes, which leaves just under 41 for each of the
    // 1000 players, 25 of them taken by the name.
    board.players.assign(1000, {std::string(25, 'N'), -2147483647 - 1, -4194304, 511, 31});
    EXPECT_LE(signedFile(boardFileBody(board)).size(), 40u * 1024);
}

TEST(LeagueFiles, TheSameStandingsUnderAnotherSequence) {
    BoardStandings board = sampleBoard();
    std::string body = boardFileBody(board);
    // The sequence is changed in the body before the signature is added, because the signature
    // covers it. Both a bare body and a signed file can be asked for their sequence.
    std::string file = signedFile(withSequence(body, 43));
    EXPECT_EQ(sequenceOf(file), 43u);
    EXPECT_EQ(sequenceOf(body), 42u);
    // The comparison passes over the sequence and the signature, so a body without a signature
    // matches a signed file with another number. A changed score or month still makes the two
    // differ, as the checks below show.
    EXPECT_TRUE(sameStandings(body, file));
    EXPECT_TRUE(sameStandings(withSequence(body, 7), file));
    board.players[1].score = 1;
    EXPECT_FALSE(sameStandings(boardFileBody(board), file));
    board = sampleBoard();
    board.header.month = {2026, 6};
    EXPECT_FALSE(sameStandings(boardFileBody(board), file)) << "another month";
    EXPECT_FALSE(sameStandings(body, file.substr(1)));
    // Zero is the answer for text too short to hold a sequence, so 0 can't be told apart from a
    // file that doesn't carry one.
    EXPECT_EQ(sequenceOf("HOLG"), 0u);
}

TEST(ExchangeRecords, TheKeyFileAndWhatWasListed) {
    KeySeed seed{};
    // Multiples of 7 give the bytes of the seed different values, so a swapped or lost byte shows
    // up in the comparison.
    for (size_t i = 0; i < seed.size(); ++i)
        seed[i] = static_cast<uint8_t>(i * 7);
    std::string text = keyFileText(seed);
    EXPECT_EQ(text.rfind("hoardy-league secret key 1\n", 0), 0u);
    EXPECT_EQ(keySeedOf(text), seed);
    EXPECT_EQ(keySeedOf(text.substr(0, text.size() - 1)), seed) << "without its last line end";
    // The heading line is 27 characters with its line end, so substr(27) is the key part alone.
    // The last case thus has a good key under an unknown version and must still be refused. The
    // others are an empty file, a damaged heading and a key cut short.
    for (std::string bad : {std::string(), text.substr(1), text.substr(0, 40) + "\n",
                            "hoardy-league secret key 2\n" + text.substr(27)})
        EXPECT_EQ(keySeedOf(bad), std::nullopt) << bad;

    // The entries are given out of order to show that the text is written in address order,
    // 21:1/100.5 before 21:1/101. The second sequence is the highest 32-bit unsigned value.
    ListedSequences listed = {{{21, 1, 101, 0}, 4}, {{21, 1, 100, 5}, 4294967295u}};
    EXPECT_EQ(listedSequencesText(listed), "21:1/100.5 4294967295\n21:1/101 4\n");
    EXPECT_EQ(parseListedSequences(listedSequencesText(listed)), listed);
    // A line that doesn't read exactly as an address and one number is skipped and the rest are
    // kept. A third field, as in the line for 21:1/103, is enough to drop it.
    EXPECT_EQ(parseListedSequences("21:1/101 4\nrubbish\n21:1/102 x\n21:1/103 5 6\n\n"),
              (ListedSequences{{{21, 1, 101, 0}, 4}}));
}

TEST(LeagueListings, TabSeparatedAndAsATable) {
    LeagueStandings league = sampleLeague();
    // Board 5 is outside the table's two boards, and its column is left empty instead of being
    // looked up. The tab in the name becomes a blank, since it would otherwise split the row into
    // one column too many.
    league.players.push_back({5, {"Tab\there", 7, 0, 1, 1}});
    EXPECT_EQ(leagueStandingsTsv(league),
              "1\tAnn Lee\tThe Dice Pit\t25000\t3\t1\t2\n"
              "2\tDee\tCoordinator\t100\t1\t0\t1\n"
              "3\tTab here\t\t7\t0\t1\t1\n");
    // The rank is the player's place in the list; neither listing sorts, so the standings must
    // already be ranked. Scores have thousands separators here but are plain digits in the
    // tab-separated form, which is meant to be read by programs.
    EXPECT_EQ(
        leagueStandingsTable("Dice Net League", league),
        "Dice Net League, June 2026\n"
        "Rank  Name                       Board                                            Score"
        "  Won/Lost Days\n"
        "   1  Ann Lee                    The Dice Pit                                    25,000"
        "       3/1    2\n"
        "   2  Dee                        Coordinator                                        100"
        "       1/0    1\n"
        "   3  Tab here                                                                        7"
        "       0/1    1\n");
    league.players.clear();
    EXPECT_EQ(leagueStandingsTable("Dice Net League", league),
              "Dice Net League, June 2026\nNobody has played this month.\n");
    // Without players the tab-separated form is empty, while the table still prints its title and
    // a sentence.
    EXPECT_EQ(leagueStandingsTsv(league), "");
}

// ---- the merge ----

BoardStandings boardOf(FtnAddress sender, const std::string& name,
                       std::vector<LeaguePlayer> players) {
    // League, month and sequence are the same for every board built here, so cases differ only in
    // sender, name and players.
    return {{7, sender, {2026, 5}, 1}, name, std::move(players)};
}

// Boards are handed over as C, A, B and come out by address: A, B, C. Among the three scores of
// 300, a1 and a3 keep their order within A and come before c2, because A's address is lower. B has
// no players but keeps its place in the table, so the indices of the boards after it count it.
TEST(LeagueTables, RankedByScoreInBoardOrderOnTies) {
    BoardStandings c = boardOf({21, 1, 102, 0}, "C", {{"c1", 500}, {"c2", 300}});
    BoardStandings a = boardOf({21, 1, 100, 0}, "A", {{"a1", 300}, {"a2", -7}, {"a3", 300}});
    BoardStandings b = boardOf({21, 1, 101, 0}, "B", {});
    // The table is built through pointers, so the boards have to outlive the call; here they are
    // locals of the test.
    std::vector<const BoardStandings*> boards = {&c, &a, &b};
    LeagueStandings table = leagueTable({7, {21, 1, 100, 0}, {2026, 5}, 3}, boards, {});
    ASSERT_EQ(table.boards.size(), 3u);
    EXPECT_EQ(table.boards[0].name, "A");
    EXPECT_EQ(table.boards[1].name, "B");
    EXPECT_EQ(table.boards[2].name, "C");
    std::vector<std::string> order;
    // The index refers to the table's own boards in their sorted order, not to the order in which
    // they were passed in.
    for (const LeagueEntry& e : table.players)
        order.push_back(e.player.name + "@" + table.boards[e.board].name);
    EXPECT_EQ(order, (std::vector<std::string>{"c1@C", "a1@A", "a3@A", "c2@C", "a2@A"}));
    // The champion is the first row of the ranked table, with the board's name copied out of it
    // and the month taken from the header. A table without players has no champion, which is
    // checked below.
    auto champion = championOf(table);
    ASSERT_TRUE(champion);
    EXPECT_EQ(*champion, (Champion{{2026, 5}, "c1", "C", 500}));

    std::vector<const BoardStandings*> none;
    EXPECT_FALSE(championOf(leagueTable({}, none, {})));
}

TEST(LeagueTables, ScoresOfEveryByteSortStably) {
    // Scores that differ in each of their four bytes, both signs, many equal.
    std::vector<LeaguePlayer> players;
    const std::vector<int32_t> scores = {
        0,          1,    -1,   255, 256, 65536, -65536, 16777216, -2147483647 - 1,
        2147483647, 1000, 1000, -1,  0};
    // Each name holds the player's place in the input, so the order before sorting can be read
    // back from the name after it.
    for (size_t i = 0; i < scores.size(); ++i)
        players.push_back({"p" + std::to_string(i), scores[i]});
    BoardStandings board = boardOf({21, 1, 100, 0}, "A", players);
    std::vector<const BoardStandings*> boards = {&board};
    LeagueStandings table = leagueTable({}, boards, {});
    ASSERT_EQ(table.players.size(), players.size());
    for (size_t i = 1; i < table.players.size(); ++i) {
        const LeaguePlayer& before = table.players[i - 1].player;
        const LeaguePlayer& after = table.players[i].player;
        EXPECT_GE(before.score, after.score) << i;
        // Equal scores have to keep their input order: the two scores of 1000 are p10 and p11, the
        // two of -1 are p2 and p12, and the two of 0 are p0 and p13. In each pair the lower number
        // must come first.
        if (before.score == after.score) {
            EXPECT_LT(std::stoi(before.name.substr(1)), std::stoi(after.name.substr(1))) << i;
        }
    }
}

TEST(LeagueTables, TwelveChampionsKept) {
    std::vector<Champion> champions;
    for (int m = 1; m <= 12; ++m)
        champions = withChampion(champions, {{2025, m}, "x", "b", m});
    // The thirteenth month pushes out the oldest, January 2025, so the list now starts with
    // February.
    champions = withChampion(champions, {{2026, 1}, "new", "b", 99});
    ASSERT_EQ(champions.size(), 12u);
    EXPECT_EQ(champions.front().month, (YearMonth{2025, 2}));
    EXPECT_EQ(champions.back().name, "new");
    // A month already in the list is replaced where it stands instead of being added again. With
    // February at index 0, June is at index 4, and the count stays at twelve.
    champions = withChampion(champions, {{2025, 6}, "late", "b", 1});
    ASSERT_EQ(champions.size(), 12u);
    EXPECT_EQ(champions[4].name, "late");
    EXPECT_EQ(champions[4].month, (YearMonth{2025, 6}));
}

// ---- the months ----

TEST(LeagueMonths, TheBoardsMonthAndTheCoordinatorsTables) {
    struct BoardCase {
        CalendarDate today;
        std::optional<std::string> newestMonth;  // of the hall of fame's newest entry
        YearMonth expected;
    };
    // The board stays in last month until the hall of fame has that month's entry. On 1 June a
    // newest entry of 4 means May isn't closed yet, so the answer is May; a newest entry of 5
    // gives June. In January the step back also changes the year. It goes back one month at most,
    // even when the newest entry is much older, as with 1 on 1 June.
    const std::vector<BoardCase> boards = {
        {{2026, 6, 10}, "5", {2026, 6}},         {{2026, 6, 1}, "4", {2026, 5}},
        {{2026, 6, 1}, std::nullopt, {2026, 6}}, {{2027, 1, 3}, "12", {2027, 1}},
        {{2027, 1, 3}, "11", {2026, 12}},        {{2026, 6, 1}, "1", {2026, 5}},
        {{2026, 6, 2}, " 5", {2026, 6}},  // the seed's leading blank
    };
    for (const BoardCase& c : boards) {
        std::optional<HallOfFameEntry> newest;
        // The month is stored as text and may have a leading blank, which must not change the
        // result.
        if (c.newestMonth) newest = HallOfFameEntry{*c.newestMonth, "Nobody", "0"};
        EXPECT_EQ(boardMonthOf(c.today, newest), c.expected)
            << c.today.year << "-" << c.today.month << " newest " << c.newestMonth.value_or("none");
    }

    struct MonthCase {
        YearMonth month;
        CalendarDate today;
        MonthStanding expected;
    };
    // Last month stays open up to and including the 7th and is closed from the 8th; anything older
    // is closed at once. One month ahead is next and two or more are toCome. Year ends are in the
    // list because comparing month numbers alone would get December and January wrong, and would
    // take June 2025 for June 2026.
    const std::vector<MonthCase> months = {
        {{2026, 6}, {2026, 6, 15}, MonthStanding::current},
        {{2026, 7}, {2026, 6, 30}, MonthStanding::next},
        {{2026, 8}, {2026, 6, 30}, MonthStanding::toCome},
        {{2026, 5}, {2026, 6, 7}, MonthStanding::open},
        {{2026, 5}, {2026, 6, 8}, MonthStanding::closed},
        {{2026, 4}, {2026, 6, 1}, MonthStanding::closed},
        {{2026, 12}, {2027, 1, 1}, MonthStanding::open},
        {{2027, 1}, {2026, 12, 31}, MonthStanding::next},
        {{2025, 6}, {2026, 6, 1}, MonthStanding::closed},
    };
    for (const MonthCase& c : months)
        EXPECT_EQ(monthStanding(c.month, c.today), c.expected)
            << monthText(c.month) << " on " << c.today.year << "-" << c.today.month << "-"
            << c.today.day;
    EXPECT_EQ(monthText({2026, 9}), "September 2026");
}

// ---- the inbound's decisions ----

TEST(LeagueAdmissions, EachFileTakenLeftOrRefused) {
    // A board's file arriving at the coordinator with nothing against it: sequence 5 follows the
    // last taken, 4. The cases start from a copy of this and change only what they are about, so a
    // refusal can be traced to that change.
    InboundFacts good;
    good.completeness = Completeness::complete;
    good.league = good.ownLeague = 7;
    good.kind = FileKind::board;
    good.sender = {21, 1, 101, 0};
    good.coordinator = true;
    good.senderKnown = true;
    good.signatureHolds = true;
    good.lastSequence = 4;
    good.sequence = 5;
    good.fileMonth = {2026, 5};
    using A = Admission::Action;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(InboundFacts&);
        A action;
        std::string why;
    };
    // The outcomes differ in what becomes possible later: leave keeps the file for a later run,
    // which may take it, while refuse is final. Only a file that is still changing or is about the
    // month just ahead is left.
    const std::vector<Case> cases = {
        {"good", [](InboundFacts&) {}, A::take, ""},
        {"first from the sender", [](InboundFacts& f) { f.lastSequence.reset(); }, A::take, ""},
        {"foreign", [](InboundFacts& f) { f.completeness = Completeness::foreign; }, A::refuse,
         "not a file of the league"},
        {"half written",
         [](InboundFacts& f) {
             f.completeness = Completeness::incomplete;
             // The only difference from the cut short case below. A file that changed recently may
             // still be arriving, while the same incomplete file without recent change is refused.
             f.recentlyChanged = true;
         },
         A::leave, "not complete yet: left for the next run"},
        {"cut short", [](InboundFacts& f) { f.completeness = Completeness::incomplete; }, A::refuse,
         "cut short"},
        {"overlong", [](InboundFacts& f) { f.completeness = Completeness::overlong; }, A::refuse,
         "longer than its header says"},
        {"version", [](InboundFacts& f) { f.envelopeError = "of version 2"; }, A::refuse,
         "of version 2"},
        {"other league", [](InboundFacts& f) { f.league = 8; }, A::refuse,
         "of league 8, not of this league"},
        {"league file at the coordinator", [](InboundFacts& f) { f.kind = FileKind::league; },
         A::refuse, "the league's standings, which only boards take"},
        {"board file at a board",
         [](InboundFacts& f) {
             f.coordinator = false;
             f.kind = FileKind::board;
         },
         A::refuse, "a board's standings, which only the coordinator takes"},
        {"not in the roster", [](InboundFacts& f) { f.senderKnown = false; }, A::refuse,
         "from 21:1/101, who is not in the roster"},
        {"not the coordinator",
         [](InboundFacts& f) {
             f.coordinator = false;
             // The kind has to change as well, or the file would be refused as a board's standings
             // at a board before its sender was looked at.
             f.kind = FileKind::league;
             f.senderKnown = false;
         },
         A::refuse, "from 21:1/101, not from the coordinator"},
        {"forged or changed", [](InboundFacts& f) { f.signatureHolds = false; }, A::refuse,
         "its signature does not hold"},
        {"body", [](InboundFacts& f) { f.bodyError = "cut short"; }, A::refuse,
         "its standings do not read: cut short"},
        {"the same again",
         [](InboundFacts& f) {
             f.sameAsLastTaken = true;
             // The sequence equals the last one taken, which would normally be refused as not
             // newer. Being the same file as the last one taken is therefore decided first and
             // gives takenAlready; the same sequence with other content is refused, as two cases
             // further down show.
             f.sequence = 4;
         },
         A::takenAlready, "taken already"},
        {"replayed", [](InboundFacts& f) { f.sequence = 3; }, A::refuse,
         "sequence 3 is not newer than 4, the last taken from 21:1/101"},
        {"sequence again, other bytes", [](InboundFacts& f) { f.sequence = 4; }, A::refuse,
         "sequence 4 is not newer than 4, the last taken from 21:1/101"},
        {"next month", [](InboundFacts& f) { f.month = MonthStanding::next; }, A::leave,
         "about May 2026, which has not begun here yet"},
        {"closed month", [](InboundFacts& f) { f.month = MonthStanding::closed; }, A::refuse,
         "about May 2026, whose table is final"},
        {"month to come", [](InboundFacts& f) { f.month = MonthStanding::toCome; }, A::refuse,
         "about May 2026, which is months away"},
        {"open month", [](InboundFacts& f) { f.month = MonthStanding::open; }, A::take, ""},
        {"a board takes any month",
         [](InboundFacts& f) {
             f.coordinator = false;
             f.kind = FileKind::league;
             // The month rules bind only the coordinator. The same closed month that gets a
             // board's file refused there is taken by a board from the coordinator.
             f.month = MonthStanding::closed;
         },
         A::take, ""},
    };
    for (const Case& c : cases) {
        InboundFacts facts = good;
        c.change(facts);
        Admission admission = admissionOf(facts);
        EXPECT_EQ(admission.action, c.action) << c.what;
        EXPECT_EQ(admission.why, c.why) << c.what;
    }
}

// ---- flow files ----

TEST(FlowFiles, ListedOnceWithItsLineEnd) {
    const std::string path = "/game/exchange/spool/07abcd01.h02";
    struct Case {
        std::string flow;
        std::string addition;
    };
    // A path counts as listed when a whole line matches it after an optional ^ or #, with LF or CR
    // LF at the end. Lines starting with ~ or ! don't count, so the path is added again. When the
    // last line has no line end, the addition begins with one; otherwise the new entry would run
    // on from the old one and spoil both.
    const std::vector<Case> cases = {
        {"", "^" + path + "\n"},
        {"^/out/mail.su0\n", "^" + path + "\n"},
        {"^/out/mail.su0", "\n^" + path + "\n"},
        {"^" + path + "\n", ""},
        {"#" + path + "\r\n", ""},
        {path + "\n", ""},
        {"~" + path + "\n", "^" + path + "\n"},
        {"!" + path + "\n", "^" + path + "\n"},
        {"^" + path + "x\n", "^" + path + "\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(flowAddition(c.flow, path), c.addition) << c.flow;
}

// ---- the settings ----

const std::string key0 = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
// The settings test tells this key by its first byte, 1, to see that the right key was read for
// the right address.
const std::string key1 = "AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQE=";

std::string boardSettings() {
    return "[league]\n"
           "number = 7\n"
           "name = Dice Net League\n"
           "coordinator = 21:1/100\n"
           "coordinator-key = " +
           key1 +
           "      ; the coordinator's public key (boards only)\n"
           "\n"
           "[board]\n"
           "address = 21:1/101            ; zone:net/node or zone:net/node.point\n"
           "name = The Dice Pit\n"
           "\r\n"
           "[mailer]\n"
           "outbound = /var/spool/binkd/outbound   ; binkd's outbound folder\n"
           "inbound = /var/spool/binkd/inbound\n"
           "flavour = crash\n"
           "\n"
           "[bulletins]                   ; the league's top ten\n"
           "ansi = holeague.ans\n"
           "avatar = holeague.avt\n"
           "text = holeague.txt\n";
}

std::string coordinatorSettings() {
    return "# the coordinator\n"
           "[league]\nnumber=7\nname=Dice Net League\ncoordinator=21:1/100\n"
           "[board]\naddress=21:1/100\nname=Coordinator\n"
           "[mailer]\noutbound=out\ninbound=in\n"
           "[roster]\n21:1/101 = " +
           key0 + "\n21:1/102.3 = " + key1 + "\n";
}

TEST(LeagueSettings, ABoardAndTheCoordinator) {
    auto board = parseLeagueConfig(boardSettings());
    ASSERT_TRUE(board.value) << board.error;
    const LeagueConfig& b = *board.value;
    EXPECT_EQ(b.number, 7);
    EXPECT_EQ(b.name, "Dice Net League");
    EXPECT_EQ(b.coordinator, (FtnAddress{21, 1, 100, 0}));
    EXPECT_EQ(b.coordinatorKey[0], 1);
    EXPECT_EQ(b.address, (FtnAddress{21, 1, 101, 0}));
    EXPECT_EQ(b.boardName, "The Dice Pit");
    EXPECT_EQ(b.outbound, "/var/spool/binkd/outbound");
    EXPECT_EQ(b.inbound, "/var/spool/binkd/inbound");
    EXPECT_EQ(b.flavour, Flavour::crash);
    EXPECT_EQ(b.ansiBulletin, "holeague.ans");
    EXPECT_EQ(b.avatarBulletin, "holeague.avt");
    EXPECT_EQ(b.textBulletin, "holeague.txt");
    EXPECT_FALSE(b.coordinates());
    // The result points to the key inside the configuration itself, so it is good only as long as
    // that object lives. An address without a key gives null, which callers have to check.
    EXPECT_EQ(b.senderKey({21, 1, 100, 0}), &b.coordinatorKey);
    EXPECT_EQ(b.senderKey({21, 1, 102, 0}), nullptr);

    auto coordinator = parseLeagueConfig(coordinatorSettings());
    ASSERT_TRUE(coordinator.value) << coordinator.error;
    const LeagueConfig& c = *coordinator.value;
    EXPECT_TRUE(c.coordinates());
    // An absent flavour means normal, and an absent bulletin is an empty path.
    EXPECT_EQ(c.flavour, Flavour::normal);
    EXPECT_EQ(c.ansiBulletin, "");
    ASSERT_EQ(c.roster.size(), 2u);
    EXPECT_EQ(c.roster[1].address, (FtnAddress{21, 1, 102, 3}));
    ASSERT_NE(c.senderKey({21, 1, 102, 3}), nullptr);
    EXPECT_EQ((*c.senderKey({21, 1, 102, 3}))[0], 1);
    EXPECT_EQ(c.senderKey({21, 1, 100, 0}), nullptr) << "its own files are its own";
}

TEST(LeagueSettings, EachMistakeNamedWithItsLine) {
    // Changes only the first match. If the text to be replaced is no longer in the settings, find
    // returns npos and replace throws, so a case can't go on silently with unchanged settings.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        std::string error;
    };
    const std::string b = boardSettings();
    const std::string c = coordinatorSettings();
    // A mistake in a line is reported with the line's number, while a setting that is missing
    // altogether is reported by its section, as there is no line to name. The case without a
    // coordinator-key puts a comment in its place. The upper limit of 1295 is the largest number
    // the two base-36 digits at the start of a file name can hold.
    const std::vector<Case> cases = {
        {replaced(b, "number = 7", "number = 0"), "line 2: the league's number is 1 to 1295"},
        {replaced(b, "number = 7", "number = 1296"), "line 2: the league's number is 1 to 1295"},
        {replaced(b, "number = 7\n", ""), "[league] has no number"},
        {replaced(b, "coordinator = 21:1/100", "coordinator = 21:1"),
         "line 4: an address is zone:net/node or zone:net/node.point"},
        {replaced(b, key1, "AAAA"),
         "line 5: a key is the 44 characters that hoardy-league key prints"},
        {replaced(b, "coordinator-key = " + key1, "; no key"),
         "[league] has no coordinator-key (a board needs the coordinator's key)"},
        {replaced(b, "name = The Dice Pit", "name = The\x1b[2JPit"),
         "line 9: a name of 1 to 40 characters, none of them a control character"},
        {replaced(b, "name = The Dice Pit", "name = " + std::string(41, 'x')),
         "line 9: a name of 1 to 40 characters, none of them a control character"},
        {replaced(b, "flavour = crash", "flavour = direct"),
         "line 14: flavour is normal, crash or hold"},
        {replaced(b, "flavour = crash", "flavor = crash"),
         "line 14: no setting flavor in [mailer]"},
        {replaced(b, "inbound = /var/spool/binkd/inbound", "inbound ="),
         "line 13: a path is needed"},
        {replaced(b, "[mailer]", "[mail]"), "line 11: no section [mail] is known"},
        {replaced(b, "[mailer]", "[mailer"), "line 11: a heading is [name]"},
        {replaced(b, "name = The Dice Pit", "name The Dice Pit"),
         "line 9: a setting is key = value"},
        {"number = 7\n" + b, "line 1: a setting before any [section]"},
        {b + "[mailer]\nflavour = hold\n", "line 21: flavour is set twice"},
        {b + "[roster]\n21:1/102 = " + key0 + "\n", "line 21: only the coordinator has a [roster]"},
        {c + "21:1/101 = " + key1 + "\n", "line 15: 21:1/101 is in the roster twice"},
        {c + "21:1/100 = " + key1 + "\n",
         "line 15: the coordinator itself is no board of its roster"},
        {c + "21:1 = " + key1 + "\n", "line 15: a roster line is zone:net/node = the board's key"},
        {c + "21:1/103 = xyz\n",
         "line 15: a key is the 44 characters that hoardy-league key prints"},
    };
    for (const Case& k : cases) {
        auto parsed = parseLeagueConfig(k.text);
        EXPECT_FALSE(parsed.value) << k.error;
        EXPECT_EQ(parsed.error, k.error);
    }
}

// ---- the bulletins ----

std::string lines(const std::vector<std::string>& rows) {
    // Every row gets CR LF, the last one too, so the comparison also covers how the bulletin ends.
    std::string text;
    for (const std::string& row : rows)
        text += row + "\r\n";
    return text;
}

TEST(LeagueBulletins, PlainTextLineByLine) {
    LeagueStandings league = sampleLeague();
    // The escape byte in the name has to come out as a blank. Left as it was, a player's name
    // could send control codes to the caller's screen; the printable rest, [2J, stays.
    league.players.push_back({1, {"Bad\x1b[2J", 7, 0, 1, 1}});
    const std::string rule = " " + std::string(78, '-');
    // Headings are centred in 80 columns with the odd blank going to the right: 15 characters get
    // (80 - 15) / 2 = 32 blanks in front. The champion at the top is the newest one in the list,
    // and the score of -3 keeps its sign after the dash.
    std::vector<std::string> rows = {
        std::string(30, ' ') + "--* H O A R D Y *--",
        std::string(32, ' ') + "Dice Net League",
        "",
        std::string(29, ' ') + "Last Month's Champion",
        std::string(26, ' ') + "Ann Lee - -3 (The Dice Pit)",
        "",
        rule,
        std::string(63, ' ') + "Games",
        " Rank  Name                       Score       Board           Won/Lost  Days",
        rule,
        "   1  Ann Lee                    25,000       The Dice Pit       3   1     2",
        "   2  Dee                        100          Coordinator        1   0     1",
        "   3  Bad [2J                    7            The Dice Pit       0   1     1",
    };
    for (int i = 0; i < 7; ++i)
        rows.push_back("");
    rows.push_back(rule);
    rows.push_back("");
    rows.push_back(std::string(32, ' ') + "League Champions");
    // The champions are stored oldest first but shown newest first, so May stands above April.
    rows.push_back(" May 2026        Ann Lee                             -3  The Dice Pit");
    rows.push_back(" April 2026      Eve                             12,500  Coordinator");
    EXPECT_EQ(leagueBulletinText("Dice Net League", league, BulletinForm::plain), lines(rows));
}

TEST(LeagueBulletins, AnsiAndAvatarCodesAroundTheSameLines) {
    LeagueStandings league = sampleLeague();
    league.champions.clear();
    // Twelve more players make fourteen with the sample's two, so the list has to stop at ten. The
    // tenth is P7, because the first two places are already taken.
    for (int i = 0; i < 12; ++i)
        league.players.push_back({0, {"P" + std::to_string(i), 1}});
    std::string ansi = leagueBulletinText("Dice Net League", league, BulletinForm::ansi);
    std::string avatar = leagueBulletinText("Dice Net League", league, BulletinForm::avatar);
    EXPECT_EQ(
        ansi.rfind("\x1b[2J\x1b[1;1H\x1b[1;37;40m" + std::string(30, ' ') + "--* H O A R D Y", 0),
        0u);
    // Both forms start by clearing the screen and choosing bright white on black. Avatar does it
    // with a form feed and a colour command that carries one attribute byte, where ANSI needs
    // escape sequences. The codes stand in front of the blanks and take no room on the screen, so
    // the centring is the same as in plain text.
    EXPECT_EQ(avatar.rfind("\f\x16\x01\x0f" + std::string(30, ' ') + "--* H O A R D Y", 0), 0u);
    EXPECT_NE(ansi.find("\x1b[1;36;40m" + std::string(35, ' ') + "Nobody - 0\r\n"),
              std::string::npos);
    EXPECT_NE(ansi.find("\x1b[0;36;40m" + std::string(36, ' ') + "None yet\r\n"),
              std::string::npos);
    // The coloured forms draw the rule with byte C4, the horizontal line of the DOS character set,
    // where plain text uses a hyphen.
    EXPECT_NE(avatar.find("\x16\x01\x03 " + std::string(78, '\xC4') + "\r\n"), std::string::npos);
    // Ten players listed, the rule after them on the 21st line.
    EXPECT_NE(ansi.find(" 10  P7"), std::string::npos);
    EXPECT_EQ(ansi.find(" 11  "), std::string::npos);
    size_t at = 0;
    for (int i = 0; i < 20; ++i)
        at = ansi.find("\r\n", at) + 2;
    EXPECT_EQ(ansi.substr(at, 12), "\x1b[0;36;40m \xC4");
}

}  // namespace
}  // namespace ehoardy::rules
