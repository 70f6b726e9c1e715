#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <sqlite3.h>

#include "platform/complaint.h"
#include "platform/handle.h"

namespace frostrow {

class SqliteError final : public std::runtime_error {
public:
    SqliteError(int code, const std::string& reason) : std::runtime_error(reason), code(code) {}

    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

private:
    int code;
};

// One SQLite database. Whatever fails throws SqliteError.
class Database final {
public:
    // Null is std::monostate.
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Cell>;
    // Whether other processes may have the file open at the same time.
    enum class Access { Exclusive, Shared };

    // `schema` creates whatever tables are missing.
    static Database InMemory(const char* schema);
    // Always gives a database with that schema. A damaged file is moved aside and begun anew. One that
    // cannot be written is only read, and one that cannot be read is left alone for a database in memory.
    // It complains of each of these.
    static Database Open(const std::filesystem::path& file, const char* schema, const Complain& complain,
                         Access access = Access::Exclusive);

    // Runs one statement with `parameters` bound to its question marks, and gives all its rows.
    std::vector<Row> Run(const char* sql, const Row& parameters = {});
    // Keeps all that `work` writes or, when it throws, none of it.
    void Transact(const std::function<void()>& work);

private:
    Database(const std::string& name, int flags);

    static Database OpenToWrite(const std::filesystem::path& file, const char* schema, Access access);
    static Database OpenToRead(const std::filesystem::path& file);

    void RunScript(const char* sql);
    void CheckIntegrity();
    void Check(int result) const;

    Handle<sqlite3, sqlite3_close> connection;
};

}  // namespace frostrow
