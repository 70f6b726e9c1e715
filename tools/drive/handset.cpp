#include "drive/handset.h"

#include "engine/render/screen.h"
#include "scenes/game.h"

namespace frostrow {

namespace {

// Any fixed day makes runs repeatable; at noon none crosses midnight by chance.
constexpr std::string_view kFirstDate = "2026-01-15T12:00:00";

// Device 0 uses the given folder itself and the others a folder inside it: with home `data`,
// device 2 gets `data/device-2`.
std::optional<std::filesystem::path> HomeOf(int number, const DriveOptions& options) {
    if (!options.home || number == 0) return options.home;
    return *options.home / fmt::format("device-{}", number);
}

}  // namespace

Handset::Handset(int number, const DriveOptions& options, MemoryNetwork& network,
                 std::shared_ptr<LocalAccounts> accounts)
    : number(number),
      options(options),
      network(network),
      equipment(
          shipped, HomeOf(number, options),
          [this](const std::string& line) {
              // `heard` and `options` are declared before `equipment`, so even a line reported
              // during its construction finds them ready.
              ComplainOnStandardError(line);
              NoteLine(Log::Level::Error, line);
          },
          std::move(accounts)),
      device(std::make_shared<VirtualDevice>(number)) {
    device->time = *ParseDate(kFirstDate);
    Services().script.ads = StandInScript::Ads::CloseAfterReward;
    Services().script.onAnalytics = [this](const AnalyticsEvent& event) { heard.analytics.push_back(event); };
    MakeRuntime();
}

// With seed 1, the second run of device 2 is seeded with 1 + (2 << 32) + (1 << 48). Device numbers
// must stay below 65536, or they would reach into the bits of the run.
void Handset::MakeRuntime() {
    // Every device, and every run of it, gets chance of its own.
    runtime.emplace(options.seed + (static_cast<std::uint64_t>(number) << 32) + (runs++ << 48));
    const Runtime::Scope scope(*runtime);
    Log::SetConsole(nullptr);
    Log::SetTap([this](Log::Level level, std::string_view text) { NoteLine(level, text); });
    Screen::SetSize(options.size.ToVec2());

    runtime->Provide<Device>(device);
    runtime->Provide<Http>(std::make_shared<OfflineHttp>());
    runtime->Provide<Speaker>(std::make_shared<NotingSpeaker>(heard.sounds));
    if (options.lan) {
        ProvideSockets(*runtime);
    } else {
        runtime->Provide<Transport>(network.MakeTransport(number));
        runtime->Provide<Datagrams>(network.MakeDatagrams(number));
    }
    equipment.Equip(*runtime);
}

void Handset::Boot() {
    if (!std::exchange(booted, true)) InstallGame(*runtime);
}

void Handset::Step(std::chrono::milliseconds frame) {
    // The clock also runs while the game is not booted.
    device->time += frame;
    if (!booted) return;
    if (bot) {
        const Runtime::Scope scope(*runtime);
        bot->Play();
    }
    runtime->Step(std::chrono::duration<float>(frame).count());
    // A quit takes effect after the frame, because the runtime must not be destroyed while its own
    // code runs. Clearing the flag keeps the next run from quitting at once.
    if (std::exchange(device->quitting, false)) Restart();
}

void Handset::Restart() {
    runtime.reset();
    booted = false;
    MakeRuntime();
}

void Handset::CheckPictures() {
    const Runtime::Scope scope(*runtime);
    const DrawList list = Screen::Draw();
    for (const std::vector<DrawItem>* items : {&list.items, &list.ahead}) {
        for (const DrawItem& item : *items) {
            const auto* picture = std::get_if<PictureDraw>(&item.content);
            // The result is dropped, since the lookup itself reports a bad picture.
            if (picture && !picture->picture.empty()) equipment.Pictures().Find(picture->picture);
        }
    }
}

void Handset::Paint(Painter::Mode mode) {
    const Runtime::Scope scope(*runtime);
    // Made at the first painting, so `Sprites` gives null until then.
    if (!screen) screen.emplace(options.size, equipment.Pictures(), shipped.font);
    screen->Paint(Screen::Draw(), mode);
}

void Handset::Shot(const std::filesystem::path& file) {
    Paint(Painter::Mode::Still);
    screen->SavePng(file);
}

void Handset::NoteLine(Log::Level level, std::string_view text) {
    heard.log.push_back({level, std::string(text)});
    if (options.onLog) options.onLog(level, text);
}

}  // namespace frostrow
