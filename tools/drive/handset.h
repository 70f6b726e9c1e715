#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bot/bot.h"
#include "drive/virtual_ports.h"
#include "engine/net/memory_network.h"
#include "engine/scene/log.h"
#include "platform/draw/offscreen.h"
#include "platform/equipment.h"

namespace frostrow {

struct DriveOptions {
    // Without it all data lies in memory.
    std::optional<std::filesystem::path> home;
    std::uint64_t seed = 1;
    PixelSize size{1280, 720};
    // One device, on real sockets and in real time.
    bool lan = false;
    // Looks for missing pictures several times a second, which a benchmark would not want.
    bool checksPictures = true;
    // Hears every line of every device's log, also while that device quits.
    Log::Sink onLog;
};

// What a device gave out besides its picture.
struct Heard {
    struct Line {
        Log::Level level;
        std::string text;
    };

    std::vector<std::string> sounds;
    std::vector<AnalyticsEvent> analytics;
    std::vector<Line> log;
};

// One of a drive's devices. It always has a runtime, on which the game starts when it boots; so its
// store and its ports can be prepared before that.
class Handset final {
public:
    // Without `accounts` it opens the backend itself.
    Handset(int number, const DriveOptions& options, MemoryNetwork& network,
            std::shared_ptr<LocalAccounts> accounts);

    Runtime& GetRuntime() { return *runtime; }
    VirtualDevice& GetDevice() { return *device; }
    StandIns& Services() { return equipment.Services(); }

    // Starts the game unless it is running.
    void Boot();
    // Runs one frame of the game, if that has booted.
    void Step(std::chrono::milliseconds frame);
    // Quits cleanly. The new runtime has the same store, and the same address.
    void Restart();

    // Logs an error for each picture on the screen, or foreseen there, that is missing or wrong, the first
    // time.
    void CheckPictures();
    // Paints the screen with SDL's software renderer, as `Shot` does, and keeps the picture.
    void Paint(Painter::Mode mode);
    void Shot(const std::filesystem::path& file);
    // What the painter keeps, once it has painted.
    const SpriteCache* Sprites() const { return screen ? &screen->Sprites() : nullptr; }

    Heard heard;
    // Plays this device's character for as long as it is there, also after a restart.
    std::optional<Bot> bot;

private:
    void MakeRuntime();
    void NoteLine(Log::Level level, std::string_view text);

    int number;
    DriveOptions options;
    MemoryNetwork& network;
    ShippedFiles shipped = ShippedFiles::Locate();
    Equipment equipment;
    std::shared_ptr<VirtualDevice> device;
    std::optional<Offscreen> screen;
    std::uint64_t runs = 0;
    bool booted = false;
    // Last, because it uses the rest while it quits.
    std::optional<Runtime> runtime;
};

}  // namespace frostrow
