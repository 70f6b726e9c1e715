#pragma once

#include <string>
#include <thread>
#include <vector>

namespace frostrow {

// Answers each connection on loopback with the next of its replies, and those beyond with silence.
class CannedServer final {
public:
    explicit CannedServer(std::vector<std::string> replies);
    ~CannedServer();

    // Ends in a slash.
    std::string url;

private:
    int listener;
    std::thread thread;
};

}  // namespace frostrow
