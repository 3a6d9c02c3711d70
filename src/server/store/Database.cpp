/*
 * Runs SQL over a single SQLite connection and reports failures as std::runtime_error with the
 * file's path. RunScript executes text that returns no rows, while Run binds parameters and
 * collects the rows as strings. A Transaction begins on that same connection, so whatever is run
 * before its Commit belongs to it, and is rolled back if Commit is not reached.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Server {

namespace {

constexpr int kBusyMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter)
{
    if (const auto* number = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(parameter);
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so the text must
    // outlive the statement. Run finalizes the statement before it returns, while the caller's
    // text still exists.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is asked for before its length, because the conversion to text can change the
        // number of bytes. A NULL column becomes an empty string.
        const unsigned char* text = sqlite3_column_text(statement, column);
        row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Transaction::Transaction(Database& database) : _database(database)
{
    // IMMEDIATE takes the write lock now, so a conflict with another writer shows here and not
    // halfway through the changes.
    _database.RunScript("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction()
{
    sqlite3* connection = _database._connection.get();
    // Autocommit is off only while a transaction is open, so nothing is undone after a successful
    // Commit. A COMMIT that failed and left the transaction open is rolled back here.
    if (sqlite3_get_autocommit(connection) == 0)
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit()
{
    _database.RunScript("COMMIT");
}

Database::Database(const std::filesystem::path& file) : _file(file), _connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    // SQLite usually returns a handle even when opening fails. It is owned before the check, which
    // reads the message from it and may throw.
    _connection.reset(connection);
    Check(opened);
    Check(sqlite3_busy_timeout(connection, kBusyMilliseconds));
    // A change is on disk before it is answered.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const char* sql)
{
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::BackUpTo(const std::filesystem::path& copy)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(copy.c_str(), &opened);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> target(opened, sqlite3_close);
    if (result != SQLITE_OK)
        throw std::runtime_error(copy.string() + ": " + sqlite3_errmsg(target.get()));
    // SQLite leaves the errors of this call in the target connection, so the message is read there
    // and not through Check, which would name the wrong file.
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", _connection.get(), "main");
    if (!backup)
        throw std::runtime_error(copy.string() + ": " + sqlite3_errmsg(target.get()));
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK)
        throw std::runtime_error(copy.string() + ": " + sqlite3_errmsg(target.get()));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters)
{
    sqlite3_stmt* prepared = nullptr;
    // Compiles only the first statement of the text; several at once need RunScript.
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters)
        Check(Bind(statement.get(), ++index, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back(ReadRow(statement.get()));
    // The loop ends on SQLITE_DONE or on an error. After an error the rows read so far are dropped
    // with the exception.
    Check(result);
    return rows;
}

void Database::Check(int result) const
{
    // The message belongs to the connection's latest call, so a result has to be checked before
    // the next call is made.
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(_file.string() + ": " + sqlite3_errmsg(_connection.get()));
}

} // namespace Server
