/*
 * Wraps one SQLite connection: it opens or creates the file, applies the schema, and runs
 * statements with bound parameters. All statements with results go through query, on which row,
 * change and transaction are built; failures become Error with SQLite's own message. A file that
 * SQLite finds damaged is moved aside and replaced by a new one, once, while the object is
 * constructed.
 */
#include "local/Database.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/io/Files.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

namespace glisk {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int BUSY_LIMIT_MILLIS = 2000;
// 2^53: up to here a double holds every whole number exactly.
constexpr double MAX_EXACT_INTEGER = 9'007'199'254'740'992.0;

// SQLite would make the file readable by all. If this fails, so does opening, which says why.
void makePrivateFile(const std::filesystem::path& path)
{
    files::makeFolders(path.parent_path());
    // O_EXCL makes this fail when the file exists, so an existing store keeps its content and its
    // permissions.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0)
        ::close(file);
}

void setAside(const std::string& path)
{
    // The first copy is "x.damaged", the next "x.2.damaged", then "x.3.damaged", so an earlier
    // copy is not overwritten.
    std::string place = path + ".damaged";
    for (int copy = 2; std::filesystem::exists(place); ++copy)
        place = fmt::format("{}.{}.damaged", path, copy);
    std::filesystem::rename(path, place);
    Log::warning("{} is damaged, and is kept as {}", path, place);
}

int bindValue(sqlite3_stmt* statement, int index, const Value& value)
{
    if (!value.isSet())
        return sqlite3_bind_null(statement, index);
    if (value.isNumber() || value.isFlag()) {
        const double number = value.toNumber();
        // 3 is stored as an integer and 1.5 as a real. The limit is tested before the cast, which
        // would be undefined for a number too large for 64 bits; infinity and NaN also go to the
        // double.
        return number == std::trunc(number) && std::abs(number) <= MAX_EXACT_INTEGER
                   ? sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(number))
                   : sqlite3_bind_double(statement, index, number);
    }
    const std::string text = value.toString();
    // SQLITE_TRANSIENT makes SQLite copy the text, which is gone when this function returns,
    // before the statement runs.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Value columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is asked for after the text, because fetching the text may convert the column
        // and change its size.
        return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

Database::Database(const std::string& path, Sql schema)
{
    int status = open(path, schema);
    // Only damage leads to a new file; a lock or a missing permission leaves the old one in place.
    // The connection is closed before its file is renamed.
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) {
        m_connection.reset();
        setAside(path);
        status = open(path, schema);
    }
    if (status != SQLITE_OK)
        throw Error("cannot use {}: {}", path, sqlite3_errmsg(m_connection.get()));
}

Database::~Database() = default;

int Database::open(const std::string& path, Sql schema)
{
    makePrivateFile(path);
    sqlite3* connection = nullptr;
    // Without SQLITE_OPEN_CREATE, SQLite cannot make the file itself with wider permissions. An
    // empty file counts as a new database.
    const int status = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is kept because it holds
    // the error message and must be closed.
    m_connection.reset(connection);
    if (status != SQLITE_OK)
        return status;
    sqlite3_busy_timeout(connection, BUSY_LIMIT_MILLIS);
    // One transaction, because each would wait for the disk.
    const std::string script = fmt::format("BEGIN IMMEDIATE; {}; COMMIT", schema.text);
    // Opening alone does not read the file, so damage often shows only here, when the script first
    // uses it.
    return sqlite3_exec(connection, script.c_str(), nullptr, nullptr, nullptr);
}

void Database::fail() const
{
    throw Error("the store failed: {}", sqlite3_errmsg(m_connection.get()));
}

Value::List Database::query(Sql sql, std::initializer_list<Value> parameters)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection.get(), sql.text, -1, &statement, nullptr) != SQLITE_OK)
        fail();
    // Finalizes the statement on every way out, including the throws below.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& parameter : parameters) {
        // SQLite numbers parameters from 1, hence the increment before use.
        if (bindValue(statement, ++index, parameter) != SQLITE_OK)
            fail();
    }

    Value::List rows;
    for (int status; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (status != SQLITE_ROW)
            fail();
        Value& row = rows.emplace_back(Value::map());
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.set(sqlite3_column_name(statement, column), columnValue(statement, column));
    }
    return rows;
}

Value Database::row(Sql sql, std::initializer_list<Value> parameters)
{
    Value::List rows = query(sql, parameters);
    return rows.empty() ? Value() : std::move(rows.front());
}

int Database::change(Sql sql, std::initializer_list<Value> parameters)
{
    query(sql, parameters);
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE, so the number means something
    // only after one of those. An ignored insert gives 0.
    return sqlite3_changes(m_connection.get());
}

void Database::transaction(const std::function<void()>& work)
{
    // Takes the write lock at once, so waiting happens before the work starts. Transactions do not
    // nest: an inner BEGIN fails, and its Error rolls back the outer one if the work lets it
    // through.
    query("BEGIN IMMEDIATE");
    try {
        work();
        query("COMMIT");
    } catch (...) {
        // The result is ignored, so that a failed rollback cannot hide the exception that is
        // passed on.
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace glisk
