// build_database <program dir> [--fresh]
//
// Writes <program dir>/quvena.pomb, the pupil's progress database as delivered: table aa
// with the 55 units in record order (descriptions and difficulties from
// assets/units/units.tsv, question counts from the unit catalogue, counts and scores "0"),
// bbb with one row per ordinary question (standard answers from the question sources;
// SQL NULL while a question is not written yet), sf with every field "N", mm with the
// password "1234" and the three flags "0".
//
// An existing file is a pupil's progress and is never replaced: only the delivered fields
// (aa.问题说明, 难度, 共有试题 and bbb.答案) are refreshed in it, in one transaction.
// --fresh (for tests and tools only) writes a new file in its place. A new file is
// written beside the target and renamed into place, so a failure leaves no half file.
#include "common/builderapp.h"
#include "content/cipherdb.h"
#include "content/progressstore.h"
#include "content/units.h"
#include "contentsource/contentsource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

using cipherdb::Connection;
using cipherdb::Statement;

namespace {

struct UnitText {
    QString difficulty;
    QString description;
};

// Unit name -> question number -> standard answer (only questions that have one).
using Answers = QHash<QString, QHash<int, QString>>;

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

bool fail(const QString &message)
{
    err() << "build_database: " << message << Qt::endl;
    return false;
}

// assets/units/units.tsv: one line per unit in record order, names as in the catalogue.
std::optional<QVector<UnitText>> readUnitTexts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(QStringLiteral("cannot read %1").arg(path));
        return std::nullopt;
    }
    QVector<UnitText> texts;
    int lineNo = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        const int record = int(texts.size()) + 1;
        if (f.size() != 4 || f[0].toInt() != record || record > units::kCount
            || f[1] != units::byRecord(record).unitName() || f[2].isEmpty() || f[3].isEmpty()) {
            fail(QStringLiteral("%1:%2: expected record %3 (%4) with a difficulty and a description")
                     .arg(path).arg(lineNo).arg(record)
                     .arg(record <= units::kCount ? units::byRecord(record).unitName() : QStringLiteral("-")));
            return std::nullopt;
        }
        texts.append({f[2], f[3]});
    }
    if (texts.size() != units::kCount) {
        fail(QStringLiteral("%1: %2 units instead of %3").arg(path).arg(texts.size()).arg(units::kCount));
        return std::nullopt;
    }
    return texts;
}

std::optional<Answers> readAnswers(const QString &sourceDir)
{
    QString error;
    const auto sources = contentsource::loadAll(sourceDir, &error);
    if (!sources) {
        fail(QStringLiteral("question sources: %1").arg(error));
        return std::nullopt;
    }
    Answers answers;
    for (const contentsource::UnitSource &unit : *sources) {
        const UnitInfo *info = units::byName(unit.unitName);
        if (!info)
            continue;
        for (const contentsource::Question &q : unit.ordinary) {
            if (q.number < 1 || q.number > info->ordinaryQuestions) {
                err() << "build_database: " << unit.file << ": question " << q.number << " is beyond the unit's "
                      << info->ordinaryQuestions << " questions, left out" << Qt::endl;
                continue;
            }
            if (!q.answer.isEmpty())
                answers[unit.unitName].insert(q.number, q.answer);
        }
    }
    return answers;
}

std::optional<QString> answerOf(const Answers &answers, const QString &unit, int number)
{
    const auto u = answers.constFind(unit);
    if (u == answers.constEnd())
        return std::nullopt;
    const auto a = u->constFind(number);
    return a == u->constEnd() ? std::nullopt : std::optional<QString>(*a);
}

bool run(Statement &s)
{
    const bool ok = s.step() == SQLITE_DONE;
    s.reset();
    return ok;
}

bool writeNew(Connection &db, const QVector<UnitText> &texts, const Answers &answers)
{
    static const char *const kSchema =
        "CREATE TABLE aa (\"问题名称\" TEXT, \"问题说明\" TEXT, \"难度\" TEXT, \"共有试题\" TEXT, \"答对试题\" TEXT, "
        "\"上次考试分数\" TEXT);"
        "CREATE TABLE bbb (\"题目名称\" TEXT, \"题号\" TEXT, \"答案\" TEXT, \"是否做对\" TEXT);"
        "CREATE TABLE sf (\"姓名\" TEXT, \"性别\" TEXT, \"省份\" TEXT, \"年级\" TEXT, \"班级\" TEXT, \"学校\" TEXT, "
        "\"电话\" TEXT, \"电子邮箱\" TEXT, \"邮编\" TEXT, \"邮政地址\" TEXT, \"综合考试\" TEXT);"
        "CREATE TABLE mm (mm0 TEXT, mm1 TEXT, mm2 TEXT, mm3 TEXT);"
        "INSERT INTO sf VALUES ('N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N');"
        "INSERT INTO mm VALUES ('1234', '0', '0', '0');";
    if (!db.exec("BEGIN") || !db.exec(kSchema))
        return fail(db.lastError());
    Statement aa(db, "INSERT INTO aa VALUES (?1, ?2, ?3, ?4, '0', '0')");
    Statement bbb(db, "INSERT INTO bbb VALUES (?1, ?2, ?3, ?4)");
    const QString notYet = QStringLiteral("未答对");
    for (const UnitInfo &u : units::all()) {
        const UnitText &t = texts[u.record - 1];
        if (!aa.bind(1, u.unitName()) || !aa.bind(2, t.description) || !aa.bind(3, t.difficulty)
            || !aa.bind(4, QString::number(u.ordinaryQuestions)) || !run(aa))
            return fail(db.lastError());
        for (int k = 1; k <= u.ordinaryQuestions; ++k) {
            if (!bbb.bind(1, u.unitName()) || !bbb.bind(2, QString::number(k))
                || !bbb.bind(3, answerOf(answers, u.unitName(), k)) || !bbb.bind(4, notYet) || !run(bbb))
                return fail(db.lastError());
        }
    }
    return db.exec("COMMIT") || fail(db.lastError());
}

bool refresh(Connection &db, const QVector<UnitText> &texts, const Answers &answers)
{
    if (!db.exec("BEGIN EXCLUSIVE"))
        return fail(QStringLiteral("cannot lock and read the database (held by another program, damaged, or another key): ") + db.lastError());
    const auto abandon = [&db](const QString &message) {
        db.exec("ROLLBACK");
        return fail(message);
    };
    Statement aa(db, "UPDATE aa SET \"问题说明\" = ?1, \"难度\" = ?2, \"共有试题\" = ?3 WHERE \"问题名称\" = ?4");
    Statement bbb(db, "UPDATE bbb SET \"答案\" = ?1 WHERE \"题目名称\" = ?2 AND \"题号\" = ?3");
    if (!aa.ok() || !bbb.ok())
        return abandon(QStringLiteral("not a progress database (or a wrong key): ") + db.lastError());
    for (const UnitInfo &u : units::all()) {
        const UnitText &t = texts[u.record - 1];
        if (!aa.bind(1, t.description) || !aa.bind(2, t.difficulty) || !aa.bind(3, QString::number(u.ordinaryQuestions))
            || !aa.bind(4, u.unitName()) || !run(aa))
            return abandon(db.lastError());
        if (sqlite3_changes(db.handle()) == 0)
            err() << "build_database: no row for unit " << u.unitName() << " in table aa" << Qt::endl;
        for (int k = 1; k <= u.ordinaryQuestions; ++k) {
            if (!bbb.bind(1, answerOf(answers, u.unitName(), k)) || !bbb.bind(2, u.unitName())
                || !bbb.bind(3, QString::number(k)) || !run(bbb))
                return abandon(db.lastError());
        }
    }
    return db.exec("COMMIT") || abandon(db.lastError());
}

void removeWithJournal(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Writes a new database beside the target and moves it into place: over an existing
// file only when replace is set, and never leaving a half-written file behind.
bool buildNew(const QString &target, bool replace, const QVector<UnitText> &texts, const Answers &answers)
{
    const QString temp = target + QStringLiteral(".new");
    removeWithJournal(temp);
    bool ok = false;
    {
        const auto db = Connection::create(temp, ProgressStore::passphrase().toUtf8());
        ok = db ? writeNew(*db, texts, answers) : fail(QStringLiteral("cannot create %1").arg(temp));
    }
    const QByteArray from = QFile::encodeName(temp), to = QFile::encodeName(target);
    if (ok && replace) {
        ok = std::rename(from.constData(), to.constData()) == 0 || fail(QStringLiteral("cannot rename into %1").arg(target));
    } else if (ok) {
        // link() refuses an existing target: a file that appeared meanwhile is kept.
        ok = ::link(from.constData(), to.constData()) == 0 || fail(QStringLiteral("cannot move into %1").arg(target));
    }
    removeWithJournal(temp);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    const auto app = builder::makeApp(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool fresh = args.removeAll(QStringLiteral("--fresh")) > 0;
    if (args.size() != 1) {
        err() << "usage: build_database <program dir> [--fresh]" << Qt::endl;
        return 2;
    }
    const QString dir = args.first();
    if (!QDir().mkpath(dir))
        return fail(QStringLiteral("cannot make %1").arg(dir)) ? 0 : 1;
    const auto texts = readUnitTexts(QStringLiteral(OLY_SOURCE_DIR "/assets/units/units.tsv"));
    const auto answers = readAnswers(QStringLiteral(OLY_SOURCE_DIR));
    if (!texts || !answers)
        return 1;
    const QString target = QDir(dir).filePath(ProgressStore::fileName());
    if (fresh || !QFileInfo::exists(target))
        return buildNew(target, fresh, *texts, *answers) ? 0 : 1;
    const auto db = Connection::openExisting(target, ProgressStore::passphrase().toUtf8());
    if (!db)
        return fail(QStringLiteral("cannot open %1 (missing, damaged or a wrong key)").arg(target)) ? 0 : 1;
    return refresh(*db, *texts, *answers) ? 0 : 1;
}
