#include "content/cipherdb.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <openssl/evp.h>

#include <mutex>

namespace cipherdb {

bool applyCipherSettings(sqlite3 *db)
{
    // SQLCipher 3: AES-256-CBC, 1024-byte pages, 64000 PBKDF2 rounds, per-page HMAC.
    // The two algorithm pragmas belong to later versions (whose defaults differ) and
    // are ignored by version 3.
    static const char *const kSettings =
        "PRAGMA cipher = 'aes-256-cbc';"
        "PRAGMA cipher_page_size = 1024;"
        "PRAGMA kdf_iter = 64000;"
        "PRAGMA cipher_use_hmac = ON;"
        "PRAGMA cipher_hmac_algorithm = HMAC_SHA1;"
        "PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1;";
    return sqlite3_exec(db, kSettings, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QByteArray deriveRawKey(const QByteArray &passphrase, const QByteArray &salt)
{
    QByteArray key(kKeySize, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC_SHA1(passphrase.constData(), int(passphrase.size()),
                                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                                          kKdfIterations, kKeySize, reinterpret_cast<unsigned char *>(key.data()));
    // An empty result means derivation failed; cachedRawKey does not cache it and openExisting
    // gives up on it.
    return ok == 1 ? key : QByteArray();
}

QByteArray cachedRawKey(const QByteArray &passphrase, const QByteArray &salt)
{
    static std::mutex mutex;
    static QHash<QByteArray, QByteArray> keys; // passphrase + '\0' + salt -> key
    // The NUL keeps for example "ab" + "c" apart from "a" + "bc", as long as the passphrase holds
    // no NUL byte.
    const QByteArray id = passphrase + '\0' + salt;
    {
        std::lock_guard lock(mutex);
        const auto it = keys.constFind(id);
        if (it != keys.constEnd())
            return *it;
    }
    // Derivation runs outside the lock, so other threads are not held for its cost; two threads
    // may derive the same key at once, and the second insert only replaces an equal value.
    const QByteArray key = deriveRawKey(passphrase, salt);
    if (!key.isEmpty()) {
        std::lock_guard lock(mutex);
        keys.insert(id, key);
    }
    return key;
}

// A 32-byte key gives 64 hex digits; bytes 01 AB would give x'01ab'.
QByteArray rawKeyLiteral(const QByteArray &rawKey) { return "x'" + rawKey.toHex() + "'"; }

namespace {

bool keyWith(sqlite3 *db, const QByteArray &key)
{
    return sqlite3_key(db, key.constData(), int(key.size())) == SQLITE_OK && applyCipherSettings(db);
}

} // namespace

Connection::~Connection()
{
    if (m_db)
        sqlite3_close_v2(m_db);
}

std::unique_ptr<Connection> Connection::openExisting(const QString &path, const QByteArray &passphrase, Keying keying)
{
    // Only an existing regular file: READWRITE without CREATE never makes one, and the
    // size check refuses an empty file, which SQLite would otherwise take for a new
    // database.
    const QFileInfo info(path);
    // A file shorter than 16 bytes cannot hold a salt and is refused along with an empty one.
    if (!info.isFile() || info.size() < kSaltSize)
        return nullptr;
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The wrapper is made before rc is checked because a failed sqlite3_open_v2 can still hand
    // back a handle that must be closed.
    std::unique_ptr<Connection> c(new Connection(db)); // closes db on every path
    if (rc != SQLITE_OK)
        return nullptr;
    QByteArray key = passphrase;
    if (keying == Keying::RawKey) {
        // The salt is read through SQLite's own file handle: opening and closing another
        // descriptor on the file would drop every POSIX lock this process holds on it.
        sqlite3_file *file = nullptr;
        QByteArray salt(kSaltSize, '\0');
        // The read is at offset 0 for 16 bytes; a short read does not return SQLITE_OK, so a
        // damaged header fails here.
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
            || !file->pMethods || file->pMethods->xRead(file, salt.data(), kSaltSize, 0) != SQLITE_OK)
            return nullptr;
        const QByteArray raw = cachedRawKey(passphrase, salt);
        if (raw.isEmpty())
            return nullptr;
        key = rawKeyLiteral(raw);
    }
    if (!keyWith(db, key))
        return nullptr;
    // Lock contention waits up to 100 ms, then gives SQLITE_BUSY.
    sqlite3_busy_timeout(db, 100);
    return c;
}

std::unique_ptr<Connection> Connection::create(const QString &path, const QByteArray &passphrase)
{
    // An existing path is refused so that a present file is never keyed over.
    if (QFileInfo::exists(path))
        return nullptr;
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<Connection> c(new Connection(db));
    if (rc != SQLITE_OK || !keyWith(db, passphrase))
        return nullptr;
    return c;
}

bool Connection::exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

QString Connection::lastError() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

Statement::Statement(Connection &db, const char *sql)
{
    if (sqlite3_prepare_v2(db.handle(), sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        // m_stmt set to null marks the failed statement for every other method.
        m_stmt = nullptr;
    }
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

bool Statement::bind(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, since utf8 dies when bind returns.
    return m_stmt && sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool Statement::bind(int index, const std::optional<QString> &text)
{
    if (text)
        return bind(index, *text);
    return m_stmt && sqlite3_bind_null(m_stmt, index) == SQLITE_OK;
}

bool Statement::bind(int index, qint64 value)
{
    return m_stmt && sqlite3_bind_int64(m_stmt, index, value) == SQLITE_OK;
}

int Statement::step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE; }

// Clearing the bindings as well means the next use starts with every parameter NULL.
bool Statement::reset() { return m_stmt && sqlite3_reset(m_stmt) == SQLITE_OK && sqlite3_clear_bindings(m_stmt) == SQLITE_OK; }

std::optional<QString> Statement::text(int column) const
{
    // The NULL check keeps SQL NULL apart from an empty text.
    if (!m_stmt || sqlite3_column_type(m_stmt, column) == SQLITE_NULL)
        return std::nullopt;
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // The byte count is taken after sqlite3_column_text, so it matches the UTF-8 text just read.
    return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
}

// A failed statement reads as 0, the same as a stored 0.
qint64 Statement::integer(int column) const { return m_stmt ? sqlite3_column_int64(m_stmt, column) : 0; }

} // namespace cipherdb
