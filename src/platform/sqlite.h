#pragma once

#include <chrono>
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
    SqliteError(int code, const std::string& reason, int systemError = 0)
        : std::runtime_error(reason), code(code), systemError(systemError) {}

    bool MeansDamage() const { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }
    // The disk is full, or the file may grow no more.
    bool MeansNoRoom() const;
    // That, or a write that failed and may work later. A file that may grow no more is not always told
    // from other failures of a write.
    bool MayPass() const;

private:
    int code;
    int systemError;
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
    // Always gives a database with that schema, and complains of each of these:
    // - A damaged file, or one whose tables of the schema's names have other columns, is moved aside and
    //   begun anew. So is what is not a regular file, such as a named pipe, a folder or a dangling link,
    //   and it is never opened.
    // - One that cannot be made for want of room, or for a failing write, starts in memory, with what the
    // file held, and moves
    //   into the file at the first use that finds room for it.
    // - One that cannot be written is only read, with what the log of a killed game holds, and one that
    //   cannot be read is left alone for a database in memory. Neither is ever written.
    // - One that is removed while in use, with its folder, is made again, with all that it held, at its
    //   next use.
    static Database Open(const std::filesystem::path& file, const char* schema,
                         const ComplainOfData& complain, Access access = Access::Exclusive);

    // Runs one statement with `parameters` bound to its question marks, and gives all its rows.
    std::vector<Row> Run(const char* sql, const Row& parameters = {});
    // Keeps all that `work` writes or, when it throws, none of it.
    void Transact(const std::function<void()>& work);
    // A file that could not be written when it was opened; writing to it fails.
    bool IsReadOnly() const { return state == State::ReadOnly; }

private:
    enum class State { InMemory, Writing, ReadOnly, WaitingForRoom };

    Database(const std::string& name, int flags);

    static Database OpenToWrite(const std::filesystem::path& file, const char* schema, Access access);
    // Also gives what the log of a killed game holds, and writes nothing.
    static Database OpenToRead(const std::filesystem::path& file, const char* schema);

    // Moves into the file, if it has to and can.
    void Settle();
    // Merges all rows into the file, which is made if need be, and goes on there.
    bool CarryIntoFile();
    bool HasMoved() const;
    void CopyFrom(const Database& source);
    std::vector<Row> Execute(const char* sql, const Row& parameters);
    void RunScript(const char* sql);
    // Also makes the schema's tables that are missing.
    void CheckSoundAndShaped(const char* schema);
    void CheckIntegrity();
    // Throws as for damage when a table of the schema has columns other than its own.
    void CheckShape(const char* schema);
    void Check(int result) const;

    Handle<sqlite3, sqlite3_close> connection;
    State state = State::InMemory;
    // Where it belongs; what follows is known only for a file.
    std::filesystem::path file;
    const char* schema = "";
    Access access = Access::Exclusive;
    ComplainOfData complain;
    std::chrono::steady_clock::time_point lastTry;
    bool settling = false;
    bool failedToCarry = false;
};

}  // namespace frostrow
