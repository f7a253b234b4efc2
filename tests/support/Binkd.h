// Real binkd daemons for the tests of the league of boards: each node on 127.0.0.1 with its
// own address, port, folders (inbound for protected links, inbound for the others, outbound)
// and a session password for each of its links, started as a server and polled from.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ehoardy::test {

// The binkd program of this system; empty when none is installed.
std::string binkdProgram();

class BinkdNode {
  public:
    // A node of `address` ("21:1/100") with its folders under `root`/`name`, on a port of its
    // own; `extraLines` go into its configuration as they are.
    BinkdNode(const std::filesystem::path& root, const std::string& name,
              const std::string& address, std::vector<std::string> extraLines = {});
    ~BinkdNode();
    BinkdNode(const BinkdNode&) = delete;
    BinkdNode& operator=(const BinkdNode&) = delete;

    // Lines of its configuration beyond its own, from its next start or poll on.
    void setExtraLines(std::vector<std::string> lines);

    // Each of two nodes knows the other, by its address, place and the session's password.
    static void link(BinkdNode& one, BinkdNode& other, const std::string& password);

    // The server started, and listening once this returns; false when it is not.
    bool start();
    void stop();
    // A poll of `other` by a client of this node (binkd -p -P ADDRESS): the session's files
    // both ways; the client's exit code (-1 when it had to be killed).
    int poll(const BinkdNode& other);
    // The same poll started, for a test that kills it in the middle; `pid` to kill.
    pid_t startPoll(const BinkdNode& other);

    const std::string& address() const { return address_; }
    int port() const { return port_; }
    std::filesystem::path inbound() const { return folder_ / "inbound"; }
    std::filesystem::path insecureInbound() const { return folder_ / "inbound-insecure"; }
    std::filesystem::path outbound() const { return folder_ / "outbound"; }
    std::filesystem::path folder() const { return folder_; }
    // The end of its log, for a test's message.
    std::string logTail() const;

  private:
    void writeConfiguration() const;

    std::filesystem::path folder_;
    std::string address_;
    int port_ = 0;
    std::vector<std::string> extraLines_;
    std::vector<std::string> nodeLines_;
    pid_t server_ = -1;
};

}  // namespace ehoardy::test
