/*
 * Keeps the store's values as rows of one SQLite table. The constructor reads all rows and hands
 * the usable ones to Restore; after that Save writes only the changed keys, in one transaction.
 */
#include "platform/sqlite_store.h"

#include <utility>

#include <fmt/format.h>

namespace frostrow {

namespace {

// A column without a type keeps that of each value.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS stored (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

// The database knows only 64-bit integers and doubles; widening to them is exact, so a value comes
// back unchanged.
Database::Cell ToCell(const Store::Value& value) {
    if (const auto* whole = std::get_if<std::int32_t>(&value)) return std::int64_t{*whole};
    if (const auto* real = std::get_if<float>(&value)) return double{*real};
    return std::get<std::string>(value);
}

// Nothing for what the game cannot have written.
std::optional<Store::Value> ToValue(const Database::Cell& cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&cell); whole && std::in_range<std::int32_t>(*whole)) {
        return static_cast<std::int32_t>(*whole);
    }
    // A double beyond the range of float, such as 1e300, has no defined conversion and is dropped.
    if (const auto* real = std::get_if<double>(&cell);
        real && std::abs(*real) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(*real);
    }
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    return std::nullopt;
}

}  // namespace

// The members are initialised in the order of their declaration, and the parameters have been
// moved from by the time the database opens, hence `this->`.
SqliteStore::SqliteStore(std::filesystem::path file, ComplainOfData complain)
    : file(std::move(file)),
      complain(std::move(complain)),
      database(Database::Open(this->file, kSchema, this->complain)) {
    Values saved;
    for (const Database::Row& row : database.Run("SELECT key, value FROM stored")) {
        // A row with an unusable key or value is skipped, not deleted.
        const auto* key = std::get_if<std::string>(&row[0]);
        if (std::optional<Value> value = ToValue(row[1]); key && value)
            saved.emplace(*key, std::move(*value));
    }
    Restore(std::move(saved));
}

bool SqliteStore::Save(const Keys& changed) {
    // Writing would fail each time, so nothing is tried.
    if (database.IsReadOnly()) return true;
    try {
        database.Transact([&] {
            for (const std::string& key : changed) {
                // A changed key that is no longer found was removed, so its row goes too.
                if (const Value* value = Find(key)) {
                    database.Run("INSERT OR REPLACE INTO stored VALUES (?, ?)", {key, ToCell(*value)});
                } else {
                    database.Run("DELETE FROM stored WHERE key = ?", {key});
                }
            }
        });
    } catch (const SqliteError& error) {
        // Only the first of a run of failures is complained of; the next success resets the flag
        // and reports it.
        if (!std::exchange(failing, true)) {
            complain(error.MeansNoRoom() ? Fault::DiskFull : Fault::CannotSave,
                     fmt::format("cannot save to {} ({}); the game goes on and keeps trying", file.string(),
                                 error.what()));
        }
        return false;
    }
    if (std::exchange(failing, false)) {
        complain(Fault::SavingAgain, fmt::format("saving to {} works again", file.string()));
    }
    return true;
}

}  // namespace frostrow
