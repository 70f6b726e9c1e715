#include "platform/equipment.h"

#include "platform/net/enet_transport.h"
#include "platform/net/udp_datagrams.h"
#include "platform/sqlite_store.h"

namespace frostrow {

Equipment::Equipment(const ShippedFiles& shipped, const std::optional<std::filesystem::path>& home,
                     Complain complain)
    : folder(home),
      assets(std::make_shared<Assets>(shipped.assets)),
      pictures(std::make_shared<PictureLibrary>(*assets, complain)),
      settings(std::make_shared<Settings>(*assets)),
      store(home ? std::make_shared<SqliteStore>(*home / "store.sqlite", complain)
                 : std::make_shared<Store>()) {
    if (!home) return;
    if (const auto overrides = Assets(*home).Find(std::string(Settings::kFileName))) {
        for (const std::string& refusal : settings->Override(*overrides)) complain(refusal);
    }
}

void Equipment::Equip(Runtime& runtime) {
    runtime.Provide<Assets>(assets);
    runtime.Provide<PictureDecoder>(pictures);
    runtime.Provide<Settings>(settings);
    runtime.Provide<Store>(store);
}

void ProvideSockets(Runtime& runtime) {
    runtime.Provide<Transport>(std::make_shared<EnetTransport>());
    runtime.Provide<Datagrams>(std::make_shared<UdpDatagrams>());
}

}  // namespace frostrow
