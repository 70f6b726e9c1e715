#include "platform/sqlite.h"

#include <cerrno>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/folders.h"

namespace frostrow {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kToWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
constexpr auto kRetryInterval = std::chrono::seconds(1);
constexpr const char* kTables = "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name";

// Locked for good, the log needs no file of shared memory, so it can be read on a full disk too.
constexpr const char* kExclusiveSettings = "PRAGMA locking_mode = EXCLUSIVE";
// Another process holds the file for one short transaction at a time.
constexpr const char* kSharedSettings = "PRAGMA busy_timeout = 1000";
// With this log a commit does not wait for the disk, and still is whole or absent after a crash. Setting
// it writes to the file, so it waits until the file has proved to be the game's.
constexpr const char* kLogSettings = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
)";

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

Database::Cell CellOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(statement, column);
            return std::string(text, text + sqlite3_column_bytes(statement, column));
        }
        default: return {};
    }
}

// Its log goes with it. Empty when the folder does not allow it.
fs::path MoveAsideWithLog(const fs::path& file) {
    fs::path aside = MoveAside(file);
    if (aside.empty()) return {};
    std::error_code ignored;
    fs::rename(file.string() + "-wal", aside.string() + "-wal", ignored);
    return aside;
}

// SQLite would open a named pipe and wait in its first read for a writer that never comes.
void CheckIsAFile(const fs::path& file) {
    if (IsNotAFile(file)) throw SqliteError(SQLITE_NOTADB, "it is not a regular file");
}

}  // namespace

bool SqliteError::MeansNoRoom() const {
    const int primary = code & 0xff;
    return primary == SQLITE_FULL ||
           (primary == SQLITE_IOERR &&
            (systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT));
}

bool SqliteError::MayPass() const { return MeansNoRoom() || code == SQLITE_IOERR_WRITE; }

Database::Database(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    Check(result);
}

Database Database::InMemory(const char* schema) {
    Database database(":memory:", kToWrite);
    database.RunScript(schema);
    return database;
}

Database Database::Open(const fs::path& file, const char* schema, const ComplainOfData& complain,
                        Access access) {
    const auto belonging = [&](Database database, State state) {
        database.state = state;
        database.file = file;
        database.schema = schema;
        database.access = access;
        database.complain = complain;
        database.lastTry = Clock::now();
        return database;
    };
    try {
        return belonging(OpenToWrite(file, schema, access), State::Writing);
    } catch (const SqliteError& error) {
        const char* const what = IsNotAFile(file) ? "is not a regular file" : "is damaged";
        if (const fs::path aside = error.MeansDamage() ? MoveAsideWithLog(file) : ""; !aside.empty()) {
            complain(Fault::SetAside, fmt::format("{} {}; it is kept as {} and a new one is begun",
                                                  file.string(), what, aside.filename().string()));
            return Open(file, schema, complain, access);
        }
        if (error.MayPass()) {
            complain(error.MeansNoRoom() ? Fault::DiskFull : Fault::CannotSave,
                     fmt::format("cannot make {} ({}); the game keeps trying", file.string(), error.what()));
            Database waiting = InMemory(schema);
            try {
                waiting.CopyFrom(OpenToRead(file, schema));
            } catch (const SqliteError&) {
                // A file that could not be begun holds nothing.
            }
            return belonging(std::move(waiting), State::WaitingForRoom);
        }
        complain(Fault::ReadOnly, fmt::format("cannot write {} ({}); progress will not be saved",
                                              file.string(), error.what()));
    }
    try {
        return belonging(OpenToRead(file, schema), State::ReadOnly);
    } catch (const SqliteError&) {
        return InMemory(schema);
    }
}

Database Database::OpenToWrite(const fs::path& file, const char* schema, Access access) {
    CheckIsAFile(file);
    Database database(fs::absolute(file), kToWrite);
    // Until the file has proved sound, closing it must not fold the log into it or delete the log.
    sqlite3_db_config(database.connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.RunScript(access == Access::Exclusive ? kExclusiveSettings : kSharedSettings);
    database.CheckIntegrity();
    database.CheckShape(schema);
    database.RunScript(kLogSettings);
    database.RunScript(schema);
    sqlite3_db_config(database.connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return database;
}

Database Database::OpenToRead(const fs::path& file, const char* schema) {
    CheckIsAFile(file);
    std::string address = "file:";
    for (const unsigned char byte : fs::absolute(file).string()) address += fmt::format("%{:02x}", byte);
    // The log of a game that was killed holds its last frames. Locked for good, and with locks that do
    // nothing, SQLite reads a log that it may not write and needs no file of shared memory for it.
    try {
        Database database(address + "?mode=ro&vfs=unix-none", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        sqlite3_db_config(database.connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database.RunScript(kExclusiveSettings);
        database.CheckSoundAndShaped(schema);
        return database;
    } catch (const SqliteError&) {
    }
    // Without a log SQLite wants to make one, unless the file is said to be immutable.
    Database database(address + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    database.CheckSoundAndShaped(schema);
    return database;
}

std::vector<Database::Row> Database::Run(const char* sql, const Row& parameters) {
    Settle();
    return Execute(sql, parameters);
}

std::vector<Database::Row> Database::Execute(const char* sql, const Row& parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
    const Handle<sqlite3_stmt, sqlite3_finalize> statement(prepared);
    for (int index = 1; const Cell& parameter : parameters)
        Check(std::visit(Binder{prepared, index++}, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.push_back(CellOf(prepared, column));
        }
    }
    if (result != SQLITE_DONE) Check(result);
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    Settle();
    RunScript("BEGIN");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // This fails harmlessly where the error has rolled back already.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Settle() {
    const bool needed = state == State::WaitingForRoom || (state == State::Writing && HasMoved());
    if (!needed || settling || !sqlite3_get_autocommit(connection.get())) return;
    // Each try costs a few files' worth of work, and a frame may write again and again.
    if (failedToCarry && Clock::now() - lastTry < kRetryInterval) return;
    settling = true;
    lastTry = Clock::now();
    const State was = state;
    const bool carried = CarryIntoFile();
    settling = false;
    if (carried && was == State::WaitingForRoom) {
        complain(Fault::SavingAgain, fmt::format("saving to {} works again", file.string()));
    } else if (carried) {
        complain(
            Fault::FolderMadeAgain,
            fmt::format("{} was removed while the game ran; it is made again, with all that the game holds",
                        file.string()));
    } else if (!std::exchange(failedToCarry, true) && was == State::Writing) {
        complain(Fault::CannotSave,
                 fmt::format("{} was removed while the game ran, and cannot be made again", file.string()));
    }
}

bool Database::CarryIntoFile() {
    try {
        std::error_code ignored;
        fs::create_directories(file.parent_path(), ignored);
        Database target = OpenToWrite(file, schema, access);
        target.Transact([&] {
            for (const Row& table : Execute(kTables, {})) {
                const std::string& name = std::get<std::string>(table[0]);
                for (const Row& row : Execute(fmt::format("SELECT * FROM \"{}\"", name).c_str(), {})) {
                    const std::string marks =
                        fmt::format("{}", fmt::join(std::vector<std::string>(row.size(), "?"), ", "));
                    target.Execute(
                        fmt::format("INSERT OR REPLACE INTO \"{}\" VALUES ({})", name, marks).c_str(), row);
                }
            }
        });
        connection = std::move(target.connection);
        state = State::Writing;
        failedToCarry = false;
        return true;
    } catch (const SqliteError&) {
        return false;
    }
}

bool Database::HasMoved() const {
    int moved = 0;
    sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    return moved != 0;
}

void Database::CopyFrom(const Database& source) {
    sqlite3_backup* backup = sqlite3_backup_init(connection.get(), "main", source.connection.get(), "main");
    if (!backup)
        throw SqliteError(sqlite3_extended_errcode(connection.get()), sqlite3_errmsg(connection.get()));
    sqlite3_backup_step(backup, -1);
    Check(sqlite3_backup_finish(backup));
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::CheckIntegrity() {
    if (Execute("PRAGMA quick_check(1)", {}) != std::vector<Row>(1, Row{"ok"})) {
        throw SqliteError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
    }
}

// Running the schema on a file that is only read fails unless it has all the tables already.
void Database::CheckSoundAndShaped(const char* schema) {
    CheckIntegrity();
    RunScript(schema);
    CheckShape(schema);
}

// A sound file of another program, or of a hand that knew no better, may hold tables of the same names
// and other columns. Tables of other names are no concern of the game's.
void Database::CheckShape(const char* schema) {
    Database expected = InMemory(schema);
    const char* kColumns = "SELECT name FROM pragma_table_info(?) ORDER BY cid";
    for (const Row& table : expected.Execute(kTables, {})) {
        const std::vector<Row> columns = Execute(kColumns, table);
        if (!columns.empty() && columns != expected.Execute(kColumns, table)) {
            throw SqliteError(SQLITE_NOTADB,
                              fmt::format("the table {} is not the game's", std::get<std::string>(table[0])));
        }
    }
}

void Database::Check(int result) const {
    if (result != SQLITE_OK) {
        throw SqliteError(sqlite3_extended_errcode(connection.get()), sqlite3_errmsg(connection.get()),
                          sqlite3_system_errno(connection.get()));
    }
}

}  // namespace frostrow
