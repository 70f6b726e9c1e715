#include "support/lossy_lan.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace frostrow {
namespace {

using namespace std::chrono_literals;

// A private range that no test host of this machine uses; it exists only inside the two namespaces.
constexpr std::array<std::string_view, 2> kAddresses{"10.231.0.1/24", "10.231.0.2/24"};
// The first of them, 10.231.0.1, as a number.
constexpr std::uint32_t kFirstAddress = 0x0ae70001;
constexpr std::array<std::string_view, 2> kDevices{"frostrow0", "frostrow1"};

void Run(const std::string& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

std::filesystem::path Beside(std::string_view program) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

}  // namespace

bool NamespacesMustBeMade() { return std::getenv("CI") && geteuid() == 0; }

LossyLan::LossyLan(int lossPercent) {
    if (geteuid() != 0) throw NamespacesUnavailable("network namespaces need root");
    const int pid = getpid();
    for (std::size_t side = 0; side < 2; ++side) {
        names[side] = fmt::format("frostrow-{}-{}", pid, side);
        if (std::system(fmt::format("ip netns add {} >/dev/null 2>&1", names[side]).c_str()) != 0) {
            if (side == 1) Run("ip netns delete " + names[0]);
            throw NamespacesUnavailable(
                "network namespaces cannot be made here (this needs root and iproute2)");
        }
    }
    try {
        // Made inside the first namespace, the pair never appears outside them.
        Run(fmt::format("ip -n {} link add {} type veth peer name {} netns {}", names[0], kDevices[0],
                        kDevices[1], names[1]));
        for (std::size_t side = 0; side < 2; ++side) {
            const std::string in = "ip -n " + names[side];
            Run(in + " link set lo up");
            Run(fmt::format("{} addr add {} dev {}", in, kAddresses[side], kDevices[side]));
            Run(fmt::format("{} link set {} up", in, kDevices[side]));
            // Broadcasts to 255.255.255.255 need a route.
            Run(fmt::format("{} route add default dev {}", in, kDevices[side]));
            Run(fmt::format(
                "ip netns exec {} nft 'add table inet loss; add chain inet loss input {{ type filter "
                "hook input priority 0; }}; add rule inet loss input numgen random mod 100 < {} drop'",
                names[side], lossPercent));
        }
    } catch (...) {
        for (const std::string& name : names)
            std::system(("ip netns delete " + name + " 2>/dev/null").c_str());
        throw;
    }
}

LossyLan::~LossyLan() {
    for (const std::string& name : names) std::system(("ip netns delete " + name + " 2>/dev/null").c_str());
}

std::uint32_t LossyLan::Address(int side) { return kFirstAddress + static_cast<std::uint32_t>(side); }

InNamespace::InNamespace(const std::string& space)
    : previous(open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC)) {
    const int target = open(("/run/netns/" + space).c_str(), O_RDONLY | O_CLOEXEC);
    const bool entered = previous >= 0 && target >= 0 && setns(target, CLONE_NEWNET) == 0;
    if (target >= 0) close(target);
    if (!entered) {
        if (previous >= 0) close(previous);
        throw std::runtime_error("cannot enter the network namespace " + space);
    }
}

InNamespace::~InNamespace() {
    setns(previous, CLONE_NEWNET);
    close(previous);
}

DriveProcess::DriveProcess(const std::string& space, const std::filesystem::path& home)
    : errors(home / "errors.txt") {
    std::filesystem::create_directories(home);
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make pipes");
    const std::string drive = Beside("frostrow-drive").string();
    const std::string homeText = home.string();
    const std::string errorText = errors.string();

    pid = fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        const int errorFile = open(errorText.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (errorFile >= 0) dup2(errorFile, STDERR_FILENO);
        execlp("ip", "ip", "netns", "exec", space.c_str(), drive.c_str(), "--lan", "--home", homeText.c_str(),
               nullptr);
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    input = toChild[1];
    output = fromChild[0];
}

DriveProcess::~DriveProcess() {
    close(input);
    bool quit = false;
    for (int waited = 0; waited < 50 && !quit; ++waited) {
        quit = waitpid(pid, nullptr, WNOHANG) == pid;
        if (!quit) std::this_thread::sleep_for(100ms);
    }
    if (!quit) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(output);
}

void DriveProcess::Send(const std::string& command) {
    const std::string line = command + '\n';
    if (write(input, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw std::runtime_error("the drive does not take " + command);
}

nlohmann::json DriveProcess::Await(std::chrono::seconds patience) {
    const std::optional<std::string> line = ReadLine(patience);
    if (!line)
        throw std::runtime_error(fmt::format("the drive did not answer within {} s", patience.count()));
    return nlohmann::json::parse(*line);
}

nlohmann::json DriveProcess::Ask(const std::string& command, std::chrono::seconds patience) {
    Send(command);
    nlohmann::json answer = Await(patience);
    if (!answer.value("ok", false)) throw std::runtime_error(command + " was answered " + answer.dump());
    return answer;
}

std::optional<std::string> DriveProcess::ReadLine(std::chrono::milliseconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (true) {
        if (const std::size_t newline = received.find('\n'); newline != std::string::npos) {
            std::string line = received.substr(0, newline);
            received.erase(0, newline + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{output, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0)
            return std::nullopt;
        char buffer[4096];
        const ssize_t size = read(output, buffer, sizeof buffer);
        if (size <= 0) return std::nullopt;
        received.append(buffer, static_cast<std::size_t>(size));
    }
}

}  // namespace frostrow
