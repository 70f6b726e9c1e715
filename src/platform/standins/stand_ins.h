#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/ports/settings.h"
#include "engine/scene/runtime.h"
#include "platform/complaint.h"
#include "platform/standins/local_accounts.h"
#include "platform/standins/stand_in_script.h"

namespace frostrow {

// The local stand-ins for every outside service. It must outlast the runtimes that it equips.
class StandIns final {
public:
    // Without a `home` nothing is read from or written to disk. Without `shared` accounts it opens those that
    // the settings name.
    StandIns(const Settings& settings, std::optional<std::filesystem::path> home,
             std::shared_ptr<LocalAccounts> shared, const ComplainOfData& complain);

    void Equip(Runtime& runtime) const;
    const std::shared_ptr<LocalAccounts>& Accounts() const { return accounts; }

    StandInScript script;

private:
    // Empty without a home.
    std::filesystem::path InHome(const std::string& name) const { return home ? *home / name : ""; }

    const Settings& settings;
    std::optional<std::filesystem::path> home;
    std::shared_ptr<LocalAccounts> accounts;
    ComplainOfData complain;
};

}  // namespace frostrow
