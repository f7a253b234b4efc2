// Starting, lining up and letting go the runs of several nodes in one game folder.
#include "fault/Nodes.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace ehoardy::fault {

Node startNode(const test::GameFolder& folder, const std::vector<std::string>& arguments,
               const std::string& script, const std::string& clock, int haltStep,
               const std::string& tag, const std::string& player) {
    std::string halt = haltStep > 0 ? "stopstep " + std::to_string(haltStep) + "\n" : "";
    Node node;
    node.started = folder.start(arguments, halt + script, {{"EHOARDY_CLOCK", clock}}, tag);
    node.player = player;
    return node;
}

bool allHalted(const std::vector<Node*>& nodes) {
    bool halted = true;
    for (Node* node : nodes) {
        if (node->started.pid <= 0) {
            halted = false;
            continue;
        }
        // Looked at without reaping it, so that finishAll still collects its end.
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(node->started.pid), &info,
                   WSTOPPED | WEXITED | WNOWAIT) != 0 ||
            info.si_code != CLD_STOPPED)
            halted = false;
    }
    return halted;
}

void letGo(const std::vector<Node*>& nodes) {
    for (Node* node : nodes)
        if (node->started.pid > 0) kill(node->started.pid, SIGCONT);
}

void finishAll(const test::GameFolder& folder, const std::vector<Node*>& nodes) {
    for (Node* node : nodes)
        node->result = folder.finish(node->started);
}

bool endedWithFarewell(const test::RunResult& result) {
    return result.exitCode == 0 && result.findPart("Thanks for playing, ") >= 0 &&
           result.findPart("An unrecoverable error") < 0;
}

std::string howItEnded(const test::RunResult& result) {
    std::string how = "exit code " + std::to_string(result.exitCode);
    auto messages = result.lines("message ");
    if (!messages.empty()) how += ", last message '" + messages.back().substr(8) + "'";
    if (!result.err.empty()) how += ", " + result.err.substr(0, result.err.find('\n'));
    return how;
}

std::map<std::string, int> errorRecords(const std::string& log) {
    std::map<std::string, int> records;
    size_t at = 0;
    for (size_t line = 0; at < log.size(); ++line) {
        size_t end = log.find("\r\n", at);
        if (end == std::string::npos) end = log.size();
        // A record is seven lines; the second names the error.
        if (line % 7 == 1) ++records[log.substr(at, end - at)];
        at = end + 2;
    }
    return records;
}

void report(const std::string& text) {
    std::cout << text << std::flush;
    if (const char* path = std::getenv("EHOARDY_FAULT_REPORT")) {
        std::ofstream out(path, std::ios::app);
        out << text;
    }
}

int roundsOr(int fallback) {
    const char* rounds = std::getenv("EHOARDY_FAULT_ROUNDS");
    int n = rounds != nullptr ? std::atoi(rounds) : 0;
    return n > 0 ? n : fallback;
}

}  // namespace ehoardy::fault
