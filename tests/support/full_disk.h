#pragma once

#include <csignal>

#include <sys/resource.h>

namespace frostrow {

// While it lasts, no file of this process can grow, as if the disk were full to the last byte.
class FullDisk final {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &roomy);
        handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { Free(); }

    // Makes room again, before the end.
    void Free() {
        if (!full) return;
        setrlimit(RLIMIT_FSIZE, &roomy);
        std::signal(SIGXFSZ, handler);
        full = false;
    }

private:
    rlimit roomy{};
    void (*handler)(int) = nullptr;
    bool full = true;
};

}  // namespace frostrow
