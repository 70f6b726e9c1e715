#pragma once

#include <filesystem>

#include "engine/ports/store.h"
#include "platform/sqlite.h"

namespace frostrow {

// The store in a file. While the file cannot be written the values live on in memory, and are saved
// as soon as it can. A file that could not be written from the start is never written.
class SqliteStore final : public Store {
public:
    SqliteStore(std::filesystem::path file, ComplainOfData complain);

private:
    bool Save(const Keys& changed) override;

    std::filesystem::path file;
    ComplainOfData complain;
    Database database;
    bool failing = false;
};

}  // namespace frostrow
