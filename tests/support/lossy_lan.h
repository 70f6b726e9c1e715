#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace frostrow {

// Network namespaces cannot be made here, as without root.
class NamespacesUnavailable final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// In CI as root, where a test that cannot make its namespaces fails. An ordinary user lacks the privilege, in
// CI too, and such a test skips.
bool NamespacesMustBeMade();

// Two network namespaces of the test's own, joined by a pair of virtual Ethernet devices that drop a share
// of what arrives on either side. Each side routes all, broadcasts too, to the other; nothing can leave
// them. Destroying it deletes both, with the devices and rules in them.
class LossyLan final {
public:
    // Throws NamespacesUnavailable.
    explicit LossyLan(int lossPercent);
    LossyLan(const LossyLan&) = delete;
    ~LossyLan();

    const std::string& Namespace(int side) const { return names.at(static_cast<std::size_t>(side)); }
    // That side's address on the link, in host order.
    static std::uint32_t Address(int side);

private:
    std::array<std::string, 2> names;
};

// While it lives, the sockets that this thread opens belong to that namespace; those opened before stay where
// they are.
class InNamespace final {
public:
    explicit InNamespace(const std::string& space);
    InNamespace(const InNamespace&) = delete;
    ~InNamespace();

private:
    int previous = -1;
};

// frostrow-drive --lan inside a namespace, with its data in `home`. Commands and answers are lines.
class DriveProcess final {
public:
    DriveProcess(const std::string& space, const std::filesystem::path& home);
    DriveProcess(const DriveProcess&) = delete;
    // Ends its input, and kills it if it has not quit soon after.
    ~DriveProcess();

    void Send(const std::string& command);
    // The next answer, ok or not. Throws if none comes in time.
    nlohmann::json Await(std::chrono::seconds patience);
    // Throws also if the answer is not ok.
    nlohmann::json Ask(const std::string& command, std::chrono::seconds patience);

private:
    std::optional<std::string> ReadLine(std::chrono::milliseconds patience);

    int pid = -1;
    int input = -1;
    int output = -1;
    std::string received;
    std::filesystem::path errors;
};

}  // namespace frostrow
