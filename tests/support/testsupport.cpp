/*
 * Reads the test locations from the environment (an unset variable gives an empty string), copies
 * the laid-out program directory, or only its named top-level entries, into a scratch target, and
 * saves widget pictures only when OLY_RENDER_DIR is set. Copying stops at the first failure and
 * returns false, leaving whatever was already copied in place.
 */
#include "support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace testsupport {

QString sourceDir() { return qEnvironmentVariable("OLY_SOURCE_DIR"); }

QString programDir() { return qEnvironmentVariable("OLY_TEST_PROGRAM_DIR"); }

namespace {
// A file first removes any file at the target, since QFile::copy refuses to overwrite; a directory
// is made with mkpath, which also succeeds if it already exists, and then copied entry by entry.
// Hidden entries are skipped because the filter lacks QDir::Hidden.
bool copyTree(const QString &from, const QString &to)
{
    QFileInfo info(from);
    if (info.isFile()) {
        QFile::remove(to);
        return QFile::copy(from, to);
    }
    if (!QDir().mkpath(to))
        return false;
    const QStringList names = QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString &n : names) {
        if (!copyTree(from + QLatin1Char('/') + n, to + QLatin1Char('/') + n))
            return false;
    }
    return true;
}
} // namespace

bool copyProgramDir(const QString &target, const QStringList &entries)
{
    const QString src = programDir();
    if (src.isEmpty() || !QDir(src).exists())
        return false;
    // An empty list means every top-level entry of the program directory.
    const QStringList names = entries.isEmpty() ? QDir(src).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) : entries;
    for (const QString &n : names) {
        if (!copyTree(src + QLatin1Char('/') + n, target + QLatin1Char('/') + n))
            return false;
    }
    return true;
}

void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("OLY_RENDER_DIR");
    if (dir.isEmpty() || !w)
        return;
    QDir().mkpath(dir);
    // A failed grab or save is ignored.
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace testsupport
