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
    // Always gives a database with that schema. A damaged file, or one whose tables of the schema's names
    // have other columns, is moved aside and begun anew. One that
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
    // Also gives what the log of a killed game holds, and writes nothing.
    static Database OpenToRead(const std::filesystem::path& file, const char* schema);

    void RunScript(const char* sql);
    // Also makes the schema's tables that are missing.
    void CheckSoundAndShaped(const char* schema);
    void CheckIntegrity();
    // Throws as for damage when a table of the schema has columns other than its own.
    void CheckShape(const char* schema);
    void Check(int result) const;

    Handle<sqlite3, sqlite3_close> connection;
};

}  // namespace frostrow
