#pragma once

#include "runtime/core/Value.hpp"

struct sqlite3;

namespace glisk {

/// An owner-only SQLite file, for one thread at a time. Every failure throws Error.
class Database
{
public:
    /// SQL is fixed at compile time, so that outside data can only ever be a bound value.
    struct Sql
    {
        consteval Sql(const char* statement) : text(statement) {}
        const char* text;
    };

    /// Opens the file or makes it, and runs `schema`. One that is no database is renamed to end in
    /// ".damaged", and a new one takes its place.
    Database(const std::string& path, Sql schema);
    ~Database();

    /// Runs one statement with texts, numbers, flags or unset values for its "?". Each row is a map by
    /// column name.
    Value::List query(Sql sql, std::initializer_list<Value> parameters = {});
    /// The first row; unset when there is none.
    Value row(Sql sql, std::initializer_list<Value> parameters = {});
    /// The number of rows that the statement changed.
    int change(Sql sql, std::initializer_list<Value> parameters = {});

    /// Commits all that `work` does, or none of it when it throws. Other writers wait meanwhile.
    void transaction(const std::function<void()>& work);

private:
    struct Closer
    {
        void operator()(sqlite3* connection) const;
    };

    int open(const std::string& path, Sql schema);
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, Closer> m_connection;
};

} // namespace glisk
