#pragma once
// The progress store: everything the program remembers between runs, in the one
// encrypted database file quvena.pomb of the program directory. Every operation opens
// the file, does its reads or its one-row update under an exclusive lock, and closes it
// again; each reports success or failure so the calling screen can write its failure
// marker. Nothing here ever creates the file, a table or a row.
#include <QString>
#include <QVector>
#include <optional>

// One row of table aa after the empty-marker conversion (texts: "N" -> "";
// counts and scores: "N" -> "0").
struct UnitStatsRow {
    QString name;
    QString description;
    QString difficulty;
    QString questionCount;
    QString correctCount;
    QString lastExamScore;
};

// The unit statistics cache: table aa in stored (record) order.
struct UnitTable {
    QVector<UnitStatsRow> rows; // rows[i - 1] is record position i

    int count() const { return int(rows.size()); }
    // Record position 1..count.
    const UnitStatsRow &at(int record) const { return rows[record - 1]; }
    UnitStatsRow &at(int record) { return rows[record - 1]; }
    // Record position of the first row with this exact name, or 0.
    int findRecord(const QString &name) const;
};

// A unit's bbb rows, ascending by 题号. Positions are 1..count.
struct UnitQuestionList {
    QVector<std::optional<QString>> answers; // absent: SQL NULL, never matches
    QVector<std::optional<QString>> marks;
    QVector<int> numbers;

    int count() const { return int(numbers.size()); }
    const std::optional<QString> &answer(int k) const { return answers[k - 1]; }
    const std::optional<QString> &mark(int k) const { return marks[k - 1]; }
    int number(int k) const { return numbers[k - 1]; }
};

// The profile row of table sf, empty marker turned into empty text.
struct Profile {
    QString name;        // 姓名
    QString sex;         // 性别
    QString province;    // 省份
    QString schoolYear;  // 年级
    QString className;   // 班级
    QString school;      // 学校
    QString phone;       // 电话
    QString email;       // 电子邮箱
    QString postcode;    // 邮编
    QString address;     // 邮政地址
    QString comprehensiveScore; // 综合考试 (read by readProfile only; saveProfile ignores it)
};

// The parent-lock row of table mm, as stored.
struct ParentLock {
    QString password; // mm0
    QString flag1;    // mm1: "1" hides solutions in unit training
    QString flag2;    // mm2: unit exam
    QString flag3;    // mm3: comprehensive exam
};

class ProgressStore {
public:
    static QString fileName() { return QStringLiteral("quvena.pomb"); }
    static QString passphrase() { return QStringLiteral("hqt273"); }
    // The text the pupil's correct answers are marked with.
    static QString correctMark() { return QStringLiteral("已答对"); }

    // programDirectory: the folder holding quvena.pomb (no trailing separator needed).
    explicit ProgressStore(QString programDirectory);

    QString path() const;

    std::optional<UnitTable> loadUnitTable() const;
    std::optional<QString> readStudentName() const;
    std::optional<UnitQuestionList> loadUnitQuestionList(const QString &unit) const;

    // Marks the row whose 题号 equals q; fails and changes nothing when there is none.
    // n (the count of the caller's last question list) is not needed to find the row.
    bool markQuestionCorrect(const QString &unit, int q, int n) const;
    // Raises aa.答对试题 by one (leading-blank form) and, when given, the cached count.
    bool addCorrectAnswer(const QString &unit, UnitTable *cache) const;
    // Unit training's recording of a first correct answer: the mark and the count in one
    // transaction, both stored or neither; the cache follows only on success. A question
    // already marked is left as it is and its count is not raised again (success).
    bool recordFirstCorrectAnswer(const QString &unit, int q, UnitTable *cache) const;

    std::optional<QString> readLastExamScore(const QString &unit) const;
    bool saveLastExamScore(const QString &unit, const QString &score) const;

    std::optional<QString> readComprehensiveScore() const;
    bool saveComprehensiveScore(double value) const;

    std::optional<Profile> readProfile() const;
    bool saveProfile(const Profile &texts) const;

    // k = 1, 2, 3 -> lenient integer value of mm1, mm2, mm3.
    std::optional<int> readHideFlag(int k) const;
    std::optional<ParentLock> readParentLock() const;
    bool saveHideFlags(bool b1, bool b2, bool b3) const;
    bool saveParentPassword(const QString &text) const;

private:
    QString m_dir;
};
