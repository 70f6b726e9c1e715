#include "platform/equipment.h"

#include <fmt/format.h>

#include "platform/net/enet_transport.h"
#include "platform/net/udp_datagrams.h"
#include "platform/sqlite_store.h"

namespace frostrow {

namespace {

std::shared_ptr<Settings> LoadSettings(const Assets& assets, const std::optional<std::filesystem::path>& home,
                                       const Complain& complain) {
    auto settings = std::make_shared<Settings>(assets);
    // Reading a named pipe would wait for a writer before the game has a window.
    if (home && IsNotAFile(*home / Settings::kFileName)) {
        complain(fmt::format("{}: it is not a regular file, so none of it is taken", Settings::kFileName));
    } else if (const auto overrides =
                   home ? Assets(*home).Find(std::string(Settings::kFileName)) : std::nullopt) {
        for (const std::string& refusal : settings->Override(*overrides)) complain(refusal);
    }
    return settings;
}

ComplainOfData AlsoReporting(Complain complain, std::shared_ptr<Faults> faults) {
    return
        [complain = std::move(complain), faults = std::move(faults)](Fault fault, const std::string& line) {
            complain(line);
            faults->Report(fault);
        };
}

}  // namespace

Equipment::Equipment(const ShippedFiles& shipped, const std::optional<std::filesystem::path>& home,
                     Complain complain, std::shared_ptr<LocalAccounts> sharedAccounts)
    : folder(home),
      assets(std::make_shared<Assets>(shipped.assets)),
      pictures(std::make_shared<PictureLibrary>(*assets, complain)),
      settings(LoadSettings(*assets, home, complain)),
      store(home ? std::make_shared<SqliteStore>(*home / "store.sqlite", AlsoReporting(complain, faults))
                 : std::make_shared<Store>()),
      standIns(*settings, home, std::move(sharedAccounts), AlsoReporting(complain, faults)) {
    // Pictures are first asked for in any frame, also in play.
    assets->ReadAhead("art");
}

void Equipment::Equip(Runtime& runtime) {
    runtime.Provide<Assets>(assets);
    runtime.Provide<PictureDecoder>(pictures);
    runtime.Provide<Settings>(settings);
    runtime.Provide<Store>(store);
    runtime.Provide<Faults>(faults);
    standIns.Equip(runtime);
}

void ProvideSockets(Runtime& runtime) {
    runtime.Provide<Transport>(std::make_shared<EnetTransport>());
    runtime.Provide<Datagrams>(std::make_shared<UdpDatagrams>());
}

}  // namespace frostrow
