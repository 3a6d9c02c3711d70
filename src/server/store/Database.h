// An SQLite connection whose statements take their values only as bound parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Server {

// Every failure throws std::runtime_error.
class Database
{
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    // Rolls back unless it is committed.
    class Transaction
    {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& _database;
    };

    explicit Database(const std::filesystem::path& file);

    void RunScript(const char* sql);
    // Writes a whole copy of the database, as one consistent moment of it, to a new file.
    void BackUpTo(const std::filesystem::path& copy);
    // Runs one statement and returns its rows, each column as text.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

private:
    void Check(int result) const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Server
