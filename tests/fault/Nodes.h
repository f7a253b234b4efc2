// Several runs of the program in one game folder at once, as the nodes of a board: each
// halts itself at a file step (`stopstep`), so that a test can line them up there and let
// them go together, or hold some while others go on.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "scripted/ScriptedRun.h"

namespace ehoardy::fault {

struct Node {
    test::GameFolder::Started started;
    std::string player;  // the name the run plays as, as the player file holds it
    test::RunResult result;
};

// Starts a run in `folder` that halts before its file step `haltStep` (0: never).
Node startNode(const test::GameFolder& folder, const std::vector<std::string>& arguments,
               const std::string& script, const std::string& clock, int haltStep,
               const std::string& tag, const std::string& player = "");

// Waits until every node is halted at its step; false when one ended before it.
bool allHalted(const std::vector<Node*>& nodes);
// Lets the nodes go on, all at once.
void letGo(const std::vector<Node*>& nodes);
// Waits for each to end and keeps what it did.
void finishAll(const test::GameFolder& folder, const std::vector<Node*>& nodes);

bool endedWithFarewell(const test::RunResult& result);
// How a run that did not end with its farewell ended: its exit code and last message.
std::string howItEnded(const test::RunResult& result);

// The error lines of the error log's records ("Disk full error # 61 occured after line 400"),
// counted.
std::map<std::string, int> errorRecords(const std::string& log);

// Prints a summary of a test's figures, and appends it to the file EHOARDY_FAULT_REPORT
// names, when it names one.
void report(const std::string& text);

// EHOARDY_FAULT_ROUNDS, or `fallback`.
int roundsOr(int fallback);

}  // namespace ehoardy::fault
