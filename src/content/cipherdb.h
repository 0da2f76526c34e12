#pragma once
// The encrypted SQLite files of the program (SQLCipher 3 format) and the few things the
// store and the builder do with them: open an existing file keyed by its passphrase,
// run parameter-bound statements, read text columns.
//
// SQLCipher 3 turns the passphrase into the page key with PBKDF2-HMAC-SHA1 over the
// file's first 16 bytes (its salt), 64000 rounds, which costs tens of milliseconds. The
// key is derived here once per salt and kept for the process, and later opens hand
// SQLCipher the raw key, so an operation costs a fraction of a millisecond.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace cipherdb {

// Cipher parameters of every file the program writes or reads (SQLCipher 3 defaults,
// stated here so that a later SQLCipher opens the files in its version-3 mode).
inline constexpr int kPageSize = 1024;
inline constexpr int kKdfIterations = 64000;
inline constexpr int kSaltSize = 16;
inline constexpr int kKeySize = 32;

// Applies the cipher parameters to a connection that has just been keyed.
bool applyCipherSettings(sqlite3 *db);

// PBKDF2-HMAC-SHA1(passphrase, salt, 64000 rounds, 32 bytes), as SQLCipher 3 derives it.
QByteArray deriveRawKey(const QByteArray &passphrase, const QByteArray &salt);
// The same, kept per (passphrase, salt) for the life of the process.
QByteArray cachedRawKey(const QByteArray &passphrase, const QByteArray &salt);
// "x'<64 hex digits>'": the form in which sqlite3_key takes a raw key.
QByteArray rawKeyLiteral(const QByteArray &rawKey);

enum class Keying {
    RawKey,     // derive (or reuse) the raw key from the file's salt: the fast path
    Passphrase, // hand SQLCipher the passphrase and let it derive the key itself
};

class Connection {
public:
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens an existing file read-write; never creates one. nullptr when the file is
    // missing, too short to hold a salt, or cannot be opened. A wrong key shows only at
    // the first read (SQLITE_NOTADB).
    static std::unique_ptr<Connection> openExisting(const QString &path, const QByteArray &passphrase,
                                                    Keying keying = Keying::RawKey);
    // Creates a new file keyed with the passphrase (only the database builder does this);
    // nullptr when the file exists already or cannot be created.
    static std::unique_ptr<Connection> create(const QString &path, const QByteArray &passphrase);

    sqlite3 *handle() const { return m_db; }
    // Runs statements without parameters; false on any error.
    bool exec(const char *sql);
    QString lastError() const;

private:
    explicit Connection(sqlite3 *db) : m_db(db) {}
    sqlite3 *m_db = nullptr;
};

// A prepared statement; texts are bound and read as UTF-8.
class Statement {
public:
    Statement(Connection &db, const char *sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool ok() const { return m_stmt != nullptr; }
    // Parameters are numbered from 1.
    bool bind(int index, const QString &text);
    bool bind(int index, const std::optional<QString> &text); // nullopt binds SQL NULL
    bool bind(int index, qint64 value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    bool reset();
    // Columns are numbered from 0; SQL NULL gives nullopt.
    std::optional<QString> text(int column) const;
    qint64 integer(int column) const;

private:
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace cipherdb
