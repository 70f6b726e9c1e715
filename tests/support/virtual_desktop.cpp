/*
 * Brings up an X server and a window manager as child processes, and asks command-line X tools
 * where windows lie. The constructor saves the display variables, starts the server, reads the
 * display's number from a pipe and puts it in DISPLAY before it starts the manager, since the
 * manager and the later queries find the display through the environment. It returns once the
 * manager has published its work area. The destructor stops the manager before the server that it
 * depends on, then puts the variables back.
 */
#include "support/virtual_desktop.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace frostrow {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 10s;
constexpr std::array<const char*, 2> kDisplayVariables{"DISPLAY", "WAYLAND_DISPLAY"};

// Starts a program with its output in `log`.
pid_t Start(std::vector<std::string> arguments, const std::filesystem::path& log) {
    // The spawn call wants mutable strings with a null pointer after the last. These point into
    // `arguments`, which is a copy of this function's own and lasts past the call.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The server and the manager share one log, and appending keeps each from writing over the
    // other's lines.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int failure = posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("cannot start " + arguments[0]);
    return pid;
}

// A pid of -1 stands for a program that was never started. It must not reach `kill`, which takes
// -1 to mean every process that it may signal. The wait blocks until the program has ended, so the
// next step can count on its being gone.
void Stop(pid_t pid) {
    if (pid < 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// What the command wrote before it ended, without its error output. A command that fails is not
// reported, so callers have to judge by the text, which may be empty.
std::string Output(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
        pclose(pipe);
    }
    return output;
}

// Closes its file descriptor.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    // Forgetting the number makes a second call do nothing. The destructor would otherwise close a
    // number that the system may have given to another file by then.
    void Close() {
        if (number >= 0) close(number);
        number = -1;
    }

    int number;
};

// The display's number, which the server writes once it takes clients.
std::string ReadDisplay(int input) {
    // Reads byte by byte up to the line's end, so "99" and a newline give ":99". The deadline
    // holds for the whole line, as each poll gets only the time that is left. Running out of time
    // and a pipe that ends early both throw.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (char digit = 0; digit != '\n';) {
        pollfd waiting{.fd = input, .events = POLLIN};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left <= 0ms || poll(&waiting, 1, static_cast<int>(left.count())) <= 0 ||
            read(input, &digit, 1) != 1)
            throw std::runtime_error("the virtual display did not start");
        if (digit != '\n') number += digit;
    }
    return ":" + number;
}

// No menus or programs of its own, so that all that it shows is the panel and the test's windows.
constexpr std::string_view kManagerSettings = R"(<?xml version="1.0"?>
<JWM>
    <Tray x="0" y="-1" height="{}" autohide="off"><TaskList/></Tray>
    <WindowStyle><Width>{}</Width><Height>{}</Height></WindowStyle>
</JWM>
)";

}  // namespace

// Searches the folders of PATH in turn for each program and stops at the first program that is in
// none of them. Without a PATH that is Xvfb.
std::optional<std::string> VirtualDesktop::MissingProgram() {
    const char* path = std::getenv("PATH");
    const auto installed = [path](const std::string& program) {
        std::istringstream folders(path ? path : "");
        for (std::string folder; std::getline(folders, folder, ':');) {
            if (!folder.empty() && access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0)
                return true;
        }
        return false;
    };
    for (const char* program : {"Xvfb", "jwm", "xprop", "xwininfo"}) {
        if (!installed(program)) return program;
    }
    return std::nullopt;
}

VirtualDesktop::VirtualDesktop(PixelSize screen) : screen(screen) {
    for (std::size_t variable = 0; variable < kDisplayVariables.size(); ++variable) {
        if (const char* value = std::getenv(kDisplayVariables[variable])) formerDisplays[variable] = value;
    }
    unsetenv("WAYLAND_DISPLAY");
    const std::filesystem::path log = folder / "desktop.log";

    int pipeEnds[2];
    // O_CLOEXEC keeps both ends out of the programs started here. F_DUPFD makes a copy without
    // that flag, which the server can inherit, and numbers it 3 or higher, clear of the three
    // streams that `Start` redirects.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const Descriptor reading(pipeEnds[0]);
    // The server inherits only the end that it writes to.
    Descriptor writing(fcntl(pipeEnds[1], F_DUPFD, STDERR_FILENO + 1));
    close(pipeEnds[1]);
    try {
        // Clients reach it by its socket in this machine alone.
        server = Start({"Xvfb", "-displayfd", std::to_string(writing.number), "-nolisten", "tcp", "-screen",
                        "0", fmt::format("{}x{}x24", screen.width, screen.height)},
                       log);
        // So that the pipe ends if the server does.
        writing.Close();
        setenv("DISPLAY", ReadDisplay(reading.number).c_str(), 1);

        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before the manager reads it.
        std::ofstream(folder / "jwmrc") << fmt::format(kManagerSettings, kPanelHeight, kBorder, kTitleHeight);
        manager = Start({"jwm", "-f", (folder / "jwmrc").string()}, log);
        // The panel comes last.
        for (const auto deadline = std::chrono::steady_clock::now() + kPatience;
             Output("xprop -root _NET_WORKAREA").find('=') == std::string::npos;
             std::this_thread::sleep_for(50ms)) {
            // With WNOHANG the call returns 0 at once while the manager runs. Any other result
            // means that it has ended, and waiting longer would be pointless.
            if (std::chrono::steady_clock::now() > deadline || waitpid(manager, nullptr, WNOHANG) != 0)
                throw std::runtime_error("the window manager did not start");
        }
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so its steps are repeated
        // here. Either pid may still be -1 at this point.
        Stop(manager);
        Stop(server);
        RestoreDisplays();
        throw;
    }
}

VirtualDesktop::~VirtualDesktop() {
    Stop(manager);
    Stop(server);
    RestoreDisplays();
}

void VirtualDesktop::RestoreDisplays() const {
    for (std::size_t variable = 0; variable < kDisplayVariables.size(); ++variable) {
        // A variable that was absent is removed again, since an empty one is not the same to a
        // program that looks for it.
        if (formerDisplays[variable]) {
            setenv(kDisplayVariables[variable], formerDisplays[variable]->c_str(), 1);
        } else {
            unsetenv(kDisplayVariables[variable]);
        }
    }
}

// Every line is tried against all four patterns, and one that does not match leaves its field
// alone. A window may well lie at a negative position, so only a width or height still at -1 tells
// that none was found.
std::optional<SDL_Rect> VirtualDesktop::WindowArea(const std::string& title) {
    SDL_Rect area{-1, -1, -1, -1};
    std::istringstream lines(Output(fmt::format("xwininfo -name '{}'", title)));
    for (std::string line; std::getline(lines, line);) {
        std::sscanf(line.c_str(), " Absolute upper-left X: %d", &area.x);
        std::sscanf(line.c_str(), " Absolute upper-left Y: %d", &area.y);
        std::sscanf(line.c_str(), " Width: %d", &area.w);
        std::sscanf(line.c_str(), " Height: %d", &area.h);
    }
    if (area.w < 0 || area.h < 0) return std::nullopt;
    return area;
}

std::optional<SDL_Rect> VirtualDesktop::FramedArea(const std::string& title) {
    const std::optional<SDL_Rect> inside = WindowArea(title);
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    const std::string extents = Output(fmt::format("xprop -name '{}' _NET_FRAME_EXTENTS", title));
    // The pattern skips all up to the equals sign, then reads left, right, top and bottom. With 4,
    // 4, 28, 4 an inside of 640 x 480 at (100, 100) becomes 648 x 512 at (96, 72). A window
    // without the property yields fewer than four numbers and so no area.
    if (!inside || std::sscanf(extents.c_str(), "%*[^=]= %d, %d, %d, %d", &left, &right, &top, &bottom) != 4)
        return std::nullopt;
    return SDL_Rect{inside->x - left, inside->y - top, inside->w + left + right, inside->h + top + bottom};
}

}  // namespace frostrow
