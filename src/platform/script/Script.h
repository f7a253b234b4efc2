// The lines of a script for the scripted mode, parsed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Trace.h"

namespace ehoardy::platform::script {

enum class LineKind {
    key,
    type,
    until,
    wait,
    mouse,
    click,
    nomouse,
    dice,
    draw,
    shot,
    fail,
    failstep,
    killstep,
    stopstep,
    tracesteps,
    bytes,   // the remote edition: bytes on the caller's line, as one arrival
    hangup,  // the remote edition: the caller's line drops
};

struct ScriptLine {
    LineKind kind = LineKind::key;
    int lineNumber = 0;
    std::vector<std::string> keys;  // key: each as the keyboard gives it
    // key: each as a caller's terminal sends it; type: the text and CR; bytes: the bytes
    std::vector<std::string> arrivals;
    std::string text;    // type, until, shot: the file name
    double seconds = 0;  // wait
    int horizontal = 0;  // mouse, click
    int vertical = 0;
    int buttons = 0;
    std::vector<double> draws;  // dice, draw: uniform numbers 0 <= r < 1
    FileOp op = FileOp::open;   // fail
    std::string name;
    int err = 0;
    int count = 1;
    int step = 0;  // failstep, killstep, stopstep: the file step's number in the run, from 1

    bool deliversInput() const {
        return kind == LineKind::key || kind == LineKind::type || kind == LineKind::click ||
               kind == LineKind::bytes || kind == LineKind::hangup;
    }
};

struct ScriptError {
    int lineNumber = 0;
    std::string message;
};

// The key a script names: one printable character, or a name such as Enter, Alt+M or F1.
// Empty when the name is unknown.
std::string keyFromName(std::string_view name);
// The bytes a caller's terminal sends for the key a script names (ESC [ A for Up, ESC m for
// Alt+M, 13 for Enter); empty when the name is unknown.
std::string terminalBytesFromName(std::string_view name);
// The errno an errno name stands for (ENOENT, EACCES, ...); 0 when unknown.
int errnoFromName(std::string_view name);

// Throws ScriptError for a line it cannot read.
std::vector<ScriptLine> parseScript(std::string_view text);

}  // namespace ehoardy::platform::script
