#pragma once

#include <filesystem>

#include "engine/ports/store.h"
#include "platform/sqlite.h"

namespace frostrow {

// The store in a file. While the file cannot be written the values live on in memory, and are saved
// as soon as it can.
class SqliteStore final : public Store {
public:
    SqliteStore(std::filesystem::path file, Complain complain);

private:
    bool Save(const Keys& changed) override;

    std::filesystem::path file;
    Complain complain;
    Database database;
    bool failing = false;
};

}  // namespace frostrow
