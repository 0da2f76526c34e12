#pragma once
// Helpers of the store tests: a private copy of the delivered database, direct SQL on it.
#include "content/cipherdb.h"
#include "content/progressstore.h"
#include "support/testsupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace storetest {

inline QByteArray passphrase() { return ProgressStore::passphrase().toUtf8(); }

// Copies the fixture's quvena.pomb into dir.
inline bool copyDatabase(const QTemporaryDir &dir)
{
    return dir.isValid() && testsupport::copyProgramDir(dir.path(), {ProgressStore::fileName()});
}

inline QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Runs statements on the file with the store's key; false on any error.
inline bool exec(const QString &path, const QString &sql)
{
    const auto db = cipherdb::Connection::openExisting(path, passphrase());
    return db && db->exec(sql.toUtf8().constData());
}

// The first column of the first row of a query with optional text parameters; the
// outer nullopt means the query failed or found no row, the inner one SQL NULL.
inline std::optional<std::optional<QString>> value(const QString &path, const QString &sql, const QStringList &params = {})
{
    const auto db = cipherdb::Connection::openExisting(path, passphrase());
    if (!db)
        return std::nullopt;
    const QByteArray utf8 = sql.toUtf8();
    cipherdb::Statement s(*db, utf8.constData());
    for (int i = 0; i < params.size(); ++i)
        s.bind(i + 1, params[i]);
    if (s.step() != SQLITE_ROW)
        return std::nullopt;
    return s.text(0);
}

// A text value that must exist and not be NULL ("<none>" otherwise, for readable failures).
inline QString text(const QString &path, const QString &sql, const QStringList &params = {})
{
    const auto v = value(path, sql, params);
    return v && *v ? **v : QStringLiteral("<none>");
}

} // namespace storetest
