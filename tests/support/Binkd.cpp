// The binkd daemons of the tests.
#include "support/Binkd.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/ProgramRun.h"

namespace ehoardy::test {

namespace {

namespace fs = std::filesystem;

// A port of 127.0.0.1 that nothing listens on now: the system's choice for a socket bound to 0.
int freePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

bool listening(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// The zone of an address's text.
std::string zoneOf(const std::string& address) {
    return address.substr(0, address.find(':'));
}

// The busy flags binkd holds for the node of `address` ("21:1/101") in an outbound folder of
// its zone: NNNNFFFF.bsy while a session with it runs, NNNNFFFF.csy while it is being called.
std::vector<std::string> busyFlagsOf(const std::string& address) {
    unsigned net = 0, node = 0;
    std::sscanf(address.c_str(), "%*u:%u/%u", &net, &node);
    char name[16];
    std::snprintf(name, sizeof name, "%04x%04x", net & 0xFFFFu, node & 0xFFFFu);
    return {std::string(name) + ".bsy", std::string(name) + ".csy"};
}

}  // namespace

std::string binkdProgram() {
    for (const char* path : {"/usr/sbin/binkd", "/usr/bin/binkd", "/usr/local/sbin/binkd"})
        if (access(path, X_OK) == 0) return path;
    return {};
}

BinkdNode::BinkdNode(const fs::path& root, const std::string& name, const std::string& address,
                     std::vector<std::string> extraLines)
    : folder_(root / name),
      address_(address),
      port_(freePort()),
      extraLines_(std::move(extraLines)) {
    for (const fs::path& folder : {inbound(), insecureInbound(), outbound()})
        fs::create_directories(folder);
    writeConfiguration();
}

BinkdNode::~BinkdNode() {
    stop();
}

void BinkdNode::setExtraLines(std::vector<std::string> lines) {
    extraLines_ = std::move(lines);
    writeConfiguration();
}

void BinkdNode::link(BinkdNode& one, BinkdNode& other, const std::string& password) {
    one.nodeLines_.push_back("node " + other.address_ +
                             "@fidonet 127.0.0.1:" + std::to_string(other.port_) + " " + password);
    other.nodeLines_.push_back("node " + one.address_ +
                               "@fidonet 127.0.0.1:" + std::to_string(one.port_) + " " + password);
    one.writeConfiguration();
    other.writeConfiguration();
}

void BinkdNode::writeConfiguration() const {
    std::ofstream out(folder_ / "binkd.cfg");
    out << "log " << (folder_ / "binkd.log").string() << "\n"
        << "loglevel 5\n"
        << "domain fidonet " << outbound().string() << " " << zoneOf(address_) << "\n"
        << "address " << address_ << "@fidonet\n"
        << "sysname \"" << folder_.filename().string() << "\"\n"
        << "sysop \"Test\"\nlocation \"Here\"\nnodeinfo 115200,TCP,BINKP\n"
        << "iport " << port_ << "\noport " << port_ << "\nlisten 127.0.0.1\n"
        << "inbound " << inbound().string() << "\n"
        << "inbound-nonsecure " << insecureInbound().string() << "\n";
    for (const std::string& line : extraLines_)
        out << line << "\n";
    for (const std::string& line : nodeLines_)
        out << line << "\n";
}

bool BinkdNode::start() {
    ProgramRun run;
    run.program = binkdProgram();
    run.arguments = {"-s", (folder_ / "binkd.cfg").string()};
    run.folder = folder_;
    run.stdoutPath = folder_ / "server.out";
    run.stderrPath = folder_ / "server.err";
    server_ = startProgram(run);
    if (server_ < 0) return false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (listening(port_)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void BinkdNode::stop() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    // Killed at the limit when it does not end.
    waitForProgram(server_, std::chrono::seconds(10));
    server_ = -1;
}

pid_t BinkdNode::startPoll(const BinkdNode& other) {
    ProgramRun run;
    run.program = binkdProgram();
    run.arguments = {"-p", "-P", other.address_, (folder_ / "binkd.cfg").string()};
    run.folder = folder_;
    run.stdoutPath = folder_ / "poll.out";
    run.stderrPath = folder_ / "poll.err";
    return startProgram(run);
}

int BinkdNode::poll(const BinkdNode& other) {
    pid_t pid = startPoll(other);
    if (pid < 0) return -1;
    bool timedOut = false;
    int code = waitForProgram(pid, std::chrono::seconds(60), &timedOut);
    // The other side's session ends after the client's: until its busy flag for this node is
    // gone, a next poll would be refused as busy (and the client ends with 0 all the same).
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto held = [&] {
        for (const std::string& flag : busyFlagsOf(address_))
            if (fs::exists(other.outbound() / flag)) return true;
        return false;
    };
    while (held() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return timedOut ? -1 : code;
}

std::string BinkdNode::logTail() const {
    std::ifstream in(folder_ / "binkd.log");
    std::stringstream text;
    text << in.rdbuf();
    std::string log = text.str();
    return log.size() > 3000 ? log.substr(log.size() - 3000) : log;
}

}  // namespace ehoardy::test
