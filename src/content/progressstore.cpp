#include "content/progressstore.h"

#include "content/cipherdb.h"
#include "content/values.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using cipherdb::Connection;
using cipherdb::Statement;

namespace {

// How a change reaches the disk. The rollback journal keeps every commit atomic, also
// when the program is killed half-way, and is deleted after it (no file stays beside
// the database). NORMAL syncs the journal, its folder and the file once each: what a
// durable commit needs; FULL adds a second journal sync.
constexpr const char *kJournalSettings = "PRAGMA journal_mode = DELETE; PRAGMA synchronous = NORMAL;";

// Runs body on the open store file inside one exclusive transaction: everything body
// stored is committed when it returns true, and rolled back when it returns false or
// the commit fails. A second holder of the file makes BEGIN EXCLUSIVE fail after the
// short busy timeout; a wrong key makes the first read fail.
template <class Body>
bool inTransaction(const QString &path, Body &&body)
{
    const auto db = Connection::openExisting(path, ProgressStore::passphrase().toUtf8());
    if (!db || !db->exec(kJournalSettings) || !db->exec("BEGIN EXCLUSIVE"))
        return false;
    if (!body(*db) || !db->exec("COMMIT")) {
        db->exec("ROLLBACK");
        return false;
    }
    return true;
}

// A stored field; SQL NULL counts as unset (the empty marker).
QString stored(const Statement &s, int column) { return s.text(column).value_or(values::kEmptyMarker); }

// 题号 as a question number: plain decimal digits, blanks around allowed.
std::optional<int> questionNumber(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int n = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Updates one row by rowid; true when exactly that row was changed.
bool updateRow(Connection &db, const char *sql, const QString &value, qint64 rowid)
{
    Statement s(db, sql);
    return s.bind(1, value) && s.bind(2, rowid) && s.step() == SQLITE_DONE && sqlite3_changes(db.handle()) == 1;
}

// The first aa row of the unit: its rowid and one field. nullopt when there is none.
std::optional<std::pair<qint64, QString>> firstUnitRow(Connection &db, const char *sql, const QString &unit)
{
    Statement s(db, sql);
    if (!s.bind(1, unit) || s.step() != SQLITE_ROW)
        return std::nullopt;
    return std::make_pair(s.integer(0), stored(s, 1));
}

// Raises 答对试题 of the unit's first aa row by one, in the leading-blank form.
bool raiseCorrectCount(Connection &db, const QString &unit)
{
    const auto row = firstUnitRow(db, "SELECT rowid, \"答对试题\" FROM aa WHERE \"问题名称\" = ?1 ORDER BY rowid LIMIT 1", unit);
    if (!row)
        return false;
    const QString raised = values::leadingBlankForm(values::lenientParse(row->second) + 1);
    return updateRow(db, "UPDATE aa SET \"答对试题\" = ?1 WHERE rowid = ?2", raised, row->first);
}

// The bbb row of the unit whose 题号 is q (the first in stored order), with its mark.
struct QuestionRow {
    qint64 rowid = 0;
    std::optional<QString> mark;
};

std::optional<QuestionRow> findQuestion(Connection &db, const QString &unit, int q)
{
    Statement s(db, "SELECT rowid, \"题号\", \"是否做对\" FROM bbb WHERE \"题目名称\" = ?1 ORDER BY rowid");
    if (!s.bind(1, unit))
        return std::nullopt;
    while (s.step() == SQLITE_ROW) {
        if (questionNumber(s.text(1)) == q)
            return QuestionRow{s.integer(0), s.text(2)};
    }
    return std::nullopt;
}

bool markRow(Connection &db, qint64 rowid)
{
    return updateRow(db, "UPDATE bbb SET \"是否做对\" = ?1 WHERE rowid = ?2", ProgressStore::correctMark(), rowid);
}

void raiseCachedCount(UnitTable *cache, const QString &unit)
{
    if (!cache)
        return;
    if (const int record = cache->findRecord(unit)) {
        QString &count = cache->at(record).correctCount;
        count = values::plainNumber(values::lenientParse(count) + 1);
    }
}

// The first row of a one-row table (sf, mm): its rowid, or nullopt when it is empty.
std::optional<qint64> firstRowid(Connection &db, const char *table)
{
    const QByteArray sql = QByteArray("SELECT rowid FROM ") + table + " ORDER BY rowid LIMIT 1";
    Statement s(db, sql.constData());
    if (s.step() != SQLITE_ROW)
        return std::nullopt;
    return s.integer(0);
}

// Reads the named fields of the first row of a one-row table, as stored.
std::optional<QStringList> readFirstRow(const QString &path, const char *sql, int fields)
{
    QStringList out;
    const bool ok = inTransaction(path, [&](Connection &db) {
        Statement s(db, sql);
        if (s.step() != SQLITE_ROW)
            return false;
        for (int i = 0; i < fields; ++i)
            out << stored(s, i);
        return true;
    });
    return ok ? std::optional<QStringList>(out) : std::nullopt;
}

// Sets one field of the first row of a one-row table.
bool writeFirstRow(const QString &path, const char *table, const char *updateSql, const QString &value)
{
    return inTransaction(path, [&](Connection &db) {
        const auto rowid = firstRowid(db, table);
        return rowid && updateRow(db, updateSql, value, *rowid);
    });
}

} // namespace

ProgressStore::ProgressStore(QString programDirectory) : m_dir(std::move(programDirectory)) {}

QString ProgressStore::path() const { return m_dir + QLatin1Char('/') + fileName(); }

std::optional<UnitTable> ProgressStore::loadUnitTable() const
{
    UnitTable table;
    const bool ok = inTransaction(path(), [&](Connection &db) {
        Statement s(db, "SELECT \"问题名称\", \"问题说明\", \"难度\", \"共有试题\", \"答对试题\", \"上次考试分数\" "
                        "FROM aa ORDER BY rowid");
        int rc;
        while ((rc = s.step()) == SQLITE_ROW) {
            table.rows.append({values::textOrEmpty(stored(s, 0)), values::textOrEmpty(stored(s, 1)),
                               values::textOrEmpty(stored(s, 2)), values::numberOrZero(stored(s, 3)),
                               values::numberOrZero(stored(s, 4)), values::numberOrZero(stored(s, 5))});
        }
        return rc == SQLITE_DONE;
    });
    return ok ? std::optional<UnitTable>(table) : std::nullopt;
}

std::optional<QString> ProgressStore::readStudentName() const
{
    const auto row = readFirstRow(path(), "SELECT \"姓名\" FROM sf ORDER BY rowid LIMIT 1", 1);
    return row ? std::optional<QString>(row->at(0)) : std::nullopt;
}

std::optional<UnitQuestionList> ProgressStore::loadUnitQuestionList(const QString &unit) const
{
    struct Row {
        std::optional<QString> answer, mark;
        int number;
    };
    QVector<Row> rows;
    const bool ok = inTransaction(path(), [&](Connection &db) {
        Statement s(db, "SELECT \"答案\", \"是否做对\", \"题号\" FROM bbb WHERE \"题目名称\" = ?1 ORDER BY rowid");
        if (!s.bind(1, unit))
            return false;
        int rc;
        while ((rc = s.step()) == SQLITE_ROW) {
            const auto number = questionNumber(s.text(2));
            if (!number)
                return false; // a 题号 that is no number
            rows.append({s.text(0), s.text(1), *number});
        }
        return rc == SQLITE_DONE && !rows.isEmpty();
    });
    if (!ok)
        return std::nullopt;
    // Ascending by 题号; rows with equal numbers keep their stored order.
    QVector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rows[a].number < rows[b].number; });
    UnitQuestionList list;
    for (const int i : order) {
        const Row &r = rows[i];
        list.answers.append(r.answer);
        list.marks.append(r.mark);
        list.numbers.append(r.number);
    }
    return list;
}

bool ProgressStore::markQuestionCorrect(const QString &unit, int q, int /*n*/) const
{
    return inTransaction(path(), [&](Connection &db) {
        const auto row = findQuestion(db, unit, q);
        return row && markRow(db, row->rowid);
    });
}

bool ProgressStore::addCorrectAnswer(const QString &unit, UnitTable *cache) const
{
    const bool ok = inTransaction(path(), [&](Connection &db) { return raiseCorrectCount(db, unit); });
    if (ok)
        raiseCachedCount(cache, unit);
    return ok;
}

bool ProgressStore::recordFirstCorrectAnswer(const QString &unit, int q, UnitTable *cache) const
{
    bool raised = false;
    const bool ok = inTransaction(path(), [&](Connection &db) {
        const auto row = findQuestion(db, unit, q);
        if (!row)
            return false;
        if (row->mark == correctMark())
            return true; // already recorded: the count stays in step with the marks
        raised = markRow(db, row->rowid) && raiseCorrectCount(db, unit);
        return raised;
    });
    if (ok && raised)
        raiseCachedCount(cache, unit);
    return ok;
}

std::optional<QString> ProgressStore::readLastExamScore(const QString &unit) const
{
    std::optional<QString> score;
    inTransaction(path(), [&](Connection &db) {
        const auto row = firstUnitRow(db, "SELECT rowid, \"上次考试分数\" FROM aa WHERE \"问题名称\" = ?1 ORDER BY rowid LIMIT 1", unit);
        if (row)
            score = values::numberOrZero(row->second);
        return bool(row);
    });
    return score;
}

bool ProgressStore::saveLastExamScore(const QString &unit, const QString &score) const
{
    return inTransaction(path(), [&](Connection &db) {
        const auto row = firstUnitRow(db, "SELECT rowid, \"上次考试分数\" FROM aa WHERE \"问题名称\" = ?1 ORDER BY rowid LIMIT 1", unit);
        return row && updateRow(db, "UPDATE aa SET \"上次考试分数\" = ?1 WHERE rowid = ?2", score, row->first);
    });
}

std::optional<QString> ProgressStore::readComprehensiveScore() const
{
    const auto row = readFirstRow(path(), "SELECT \"综合考试\" FROM sf ORDER BY rowid LIMIT 1", 1);
    return row ? std::optional<QString>(values::numberOrZero(row->at(0))) : std::nullopt;
}

bool ProgressStore::saveComprehensiveScore(double value) const
{
    if (!std::isfinite(value))
        return false;
    return writeFirstRow(path(), "sf", "UPDATE sf SET \"综合考试\" = ?1 WHERE rowid = ?2", values::leadingBlankForm(value));
}

std::optional<Profile> ProgressStore::readProfile() const
{
    const auto row = readFirstRow(path(),
                                  "SELECT \"姓名\", \"性别\", \"省份\", \"年级\", \"班级\", \"学校\", \"电话\", "
                                  "\"电子邮箱\", \"邮编\", \"邮政地址\", \"综合考试\" FROM sf ORDER BY rowid LIMIT 1",
                                  11);
    if (!row)
        return std::nullopt;
    QStringList t;
    for (const QString &field : *row)
        t << values::textOrEmpty(field);
    return Profile{t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10]};
}

bool ProgressStore::saveProfile(const Profile &texts) const
{
    const QStringList fields{texts.name,  texts.sex,   texts.province, texts.schoolYear, texts.className,
                             texts.school, texts.phone, texts.email,    texts.postcode,   texts.address};
    return inTransaction(path(), [&](Connection &db) {
        const auto rowid = firstRowid(db, "sf");
        if (!rowid)
            return false;
        Statement s(db, "UPDATE sf SET \"姓名\" = ?1, \"性别\" = ?2, \"省份\" = ?3, \"年级\" = ?4, \"班级\" = ?5, "
                        "\"学校\" = ?6, \"电话\" = ?7, \"电子邮箱\" = ?8, \"邮编\" = ?9, \"邮政地址\" = ?10 "
                        "WHERE rowid = ?11");
        for (int i = 0; i < fields.size(); ++i) {
            if (!s.bind(i + 1, fields[i].isEmpty() ? values::kEmptyMarker : fields[i]))
                return false;
        }
        return s.bind(11, *rowid) && s.step() == SQLITE_DONE && sqlite3_changes(db.handle()) == 1;
    });
}

std::optional<int> ProgressStore::readHideFlag(int k) const
{
    static const char *const kSql[] = {"SELECT mm1 FROM mm ORDER BY rowid LIMIT 1",
                                       "SELECT mm2 FROM mm ORDER BY rowid LIMIT 1",
                                       "SELECT mm3 FROM mm ORDER BY rowid LIMIT 1"};
    if (k < 1 || k > 3)
        return std::nullopt;
    const auto row = readFirstRow(path(), kSql[k - 1], 1);
    return row ? std::optional<int>(int(values::lenientParse(row->at(0)))) : std::nullopt;
}

std::optional<ParentLock> ProgressStore::readParentLock() const
{
    const auto row = readFirstRow(path(), "SELECT mm0, mm1, mm2, mm3 FROM mm ORDER BY rowid LIMIT 1", 4);
    return row ? std::optional<ParentLock>(ParentLock{row->at(0), row->at(1), row->at(2), row->at(3)}) : std::nullopt;
}

bool ProgressStore::saveHideFlags(bool b1, bool b2, bool b3) const
{
    const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    return inTransaction(path(), [&](Connection &db) {
        const auto rowid = firstRowid(db, "mm");
        if (!rowid)
            return false;
        Statement s(db, "UPDATE mm SET mm1 = ?1, mm2 = ?2, mm3 = ?3 WHERE rowid = ?4");
        return s.bind(1, flag(b1)) && s.bind(2, flag(b2)) && s.bind(3, flag(b3)) && s.bind(4, *rowid)
            && s.step() == SQLITE_DONE && sqlite3_changes(db.handle()) == 1;
    });
}

bool ProgressStore::saveParentPassword(const QString &text) const
{
    return writeFirstRow(path(), "mm", "UPDATE mm SET mm0 = ?1 WHERE rowid = ?2", text);
}
