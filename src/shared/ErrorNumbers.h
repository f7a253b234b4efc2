// The error numbers of the error trap as every layer raises and checks them, their texts in
// the error log, and the log's sections.
#pragma once

#include <string_view>

namespace ehoardy::error_number {

constexpr int illegalFunctionCall = 5;
constexpr int outOfMemory = 7;
constexpr int deviceTimeout = 24;
constexpr int deviceFault = 25;
constexpr int badFileNameOrNumber = 52;
constexpr int fileNotFound = 53;
constexpr int deviceIoError = 57;
constexpr int diskFull = 61;
constexpr int inputPastEnd = 62;
constexpr int badFileName = 64;
constexpr int tooManyFiles = 67;
constexpr int deviceUnavailable = 68;
constexpr int permissionDenied = 70;
constexpr int diskNotReady = 71;
constexpr int pathFileAccess = 75;
constexpr int pathNotFound = 76;

// The log's text for an error number ("Untrapped" for numbers it does not know).
std::string_view errorText(int errorNumber);

}  // namespace ehoardy::error_number

namespace ehoardy {

// Where a failed step was: the number the log record gives as the line it "occured after".
enum class Section : int {
    unnumbered = 0,          // the drop file and its fields, the board's background
    configuration = 10,      // hoconfig.dta, and the caller identified from the command line
    startUp = 50,            // the hand-off at start-up, the die images
    hallOfFameRead = 52,     // the hall of fame read, and seeded by the month check
    rolloverEntry = 54,      // the month check: the seed taken away, the champion added
    rolloverCleanUp = 56,    // the month check: the player file removed, the last twelve kept
    playerLookUp = 60,       // the game start's look-up of the caller and the new day's write
    gameStart = 70,          // the game start's write of the day's game
    winOrForfeit = 90,       // the booking of a win or of a forfeit with its penalty
    loss = 100,              // the booking of a loss
    closingSteps = 110,      // a make-up day's three games written at the end
    instructions = 210,      // hoplayer.doc
    dieImage = 266,          // a die's picture put on the board
    graphicsMode = 287,      // the graphics screen set up
    hallOfFameOpen = 300,    // the hall of fame opened (a missing one is created)
    playerFileOpen = 310,    // the player file opened and its players counted
    hallOfFameScreen = 335,  // the hall of fame read for its screen
    ranking = 370,           // the player file read for the ranking
    bulletins = 400,         // the two bulletins written
    // The sysop's league tool (hoardy-league); its listing of the players reads in `ranking`.
    playerFileEdit = 510,     // rename, remove: the player file read and replaced
    leagueCheck = 530,        // check: the league's files read
    backup = 540,             // backup: the league's files read, their copies written
    configurationEdit = 550,  // set: hoconfig.dta read and replaced
    // The league of boards (the league tool's key, exchange and standings).
    leagueSettings = 600,   // hoardy-league.ini read
    leagueKey = 610,        // hoardy-league.key made or read
    exchangeLock = 615,     // the exchange's own lock taken, its folders made
    inbound = 620,          // the mailer's inbound read, a file taken in or refused
    ownStandings = 630,     // the board's own league read for its standings
    ownFile = 640,          // this board's file (or the league's) made and kept
    leagueMonths = 650,     // the coordinator's month tables: a file kept, a month made final
    sending = 660,          // the spool, the busy flag, the flow file, what was listed
    leagueBulletins = 670,  // the league's bulletins written
    leagueStandings = 680,  // the league's standings read for the tool's listing
    // The league tool's standings pages (web).
    webPages = 700,  // the pages written for the web server
};

constexpr int sectionNumber(Section section) {
    return static_cast<int>(section);
}

}  // namespace ehoardy
