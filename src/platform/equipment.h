#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/ports/faults.h"
#include "engine/ports/settings.h"
#include "engine/ports/store.h"
#include "engine/scene/runtime.h"
#include "platform/draw/picture_library.h"
#include "platform/folders.h"
#include "platform/standins/stand_ins.h"

namespace frostrow {

// The ports that are the same with a window and without: the shipped files, the player's data and the
// local stand-ins for outside services. It belongs to one device and outlasts that device's runtimes.
class Equipment final {
public:
    // Without a `home` the player's data lies in memory. With `sharedAccounts` it opens no backend of its
    // own. What goes wrong with the player's data is also reported to the runtimes' Faults. Throws when
    // the game cannot start.
    Equipment(const ShippedFiles& shipped, const std::optional<std::filesystem::path>& home,
              Complain complain, std::shared_ptr<LocalAccounts> sharedAccounts = nullptr);

    void Equip(Runtime& runtime);

    PictureLibrary& Pictures() const { return *pictures; }
    StandIns& Services() { return standIns; }

private:
    // Also outlasts the runtimes, so that what went wrong before the game could tell it is told.
    std::shared_ptr<Faults> faults = std::make_shared<Faults>();
    // Shared with the complaints of the data, which take it again when it is made again.
    std::shared_ptr<DataFolder> folder;
    std::shared_ptr<Assets> assets;
    std::shared_ptr<PictureLibrary> pictures;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<Store> store;
    StandIns standIns;
};

// Puts a runtime on the machine's real network.
void ProvideSockets(Runtime& runtime);

}  // namespace frostrow
