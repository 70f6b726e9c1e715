#include "platform/equipment.h"

#include <fmt/format.h>

#include "platform/net/enet_transport.h"
#include "platform/net/udp_datagrams.h"
#include "platform/sqlite_store.h"

namespace frostrow {

namespace {

// The shipped settings come first and the file in `home` is laid over them. A refused override
// costs a complaint, not the start.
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

// A folder made again after it was removed is the game's as the removed one was.
ComplainOfData AlsoReporting(Complain complain, std::shared_ptr<Faults> faults,
                             std::shared_ptr<DataFolder> folder) {
    return [complain = std::move(complain), faults = std::move(faults), folder = std::move(folder)](
               Fault fault, const std::string& line) {
        complain(line);
        faults->Report(fault);
        // `folder` is null without a home. HoldAgain is called for this one fault only, and its
        // failure is complained of but not reported as a further fault.
        if (fault == Fault::FolderMadeAgain && folder && !folder->HoldAgain()) {
            complain("another Frostrow took the game's folder when it was made again");
        }
    };
}

}  // namespace

// Without a home there is no folder, no override and a plain Store in place of the SQLite one.
// `complain` is copied each time, not moved, as it is needed again.
Equipment::Equipment(const ShippedFiles& shipped, const std::optional<std::filesystem::path>& home,
                     Complain complain, std::shared_ptr<LocalAccounts> sharedAccounts)
    : folder(home ? std::make_shared<DataFolder>(*home) : nullptr),
      assets(std::make_shared<Assets>(shipped.assets)),
      pictures(std::make_shared<PictureLibrary>(*assets, complain)),
      settings(LoadSettings(*assets, home, complain)),
      store(home ? std::make_shared<SqliteStore>(*home / "store.sqlite",
                                                 AlsoReporting(complain, faults, folder))
                 : std::make_shared<Store>()),
      standIns(*settings, home, std::move(sharedAccounts), AlsoReporting(complain, faults, folder)) {
    // Pictures are first asked for in any frame, also in play.
    assets->ReadAhead("art");
}

void Equipment::Equip(Runtime& runtime) {
    runtime.Provide<Assets>(assets);
    runtime.Provide<PictureDecoder>(pictures);
    runtime.Provide<Settings>(settings);
    // Users of the runtime see a Store, whichever of the two the constructor made.
    runtime.Provide<Store>(store);
    runtime.Provide<Faults>(faults);
    standIns.Equip(runtime);
}

void ProvideSockets(Runtime& runtime) {
    runtime.Provide<Transport>(std::make_shared<EnetTransport>());
    runtime.Provide<Datagrams>(std::make_shared<UdpDatagrams>());
}

}  // namespace frostrow
