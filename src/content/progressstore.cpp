#include "content/progressstore.h"

// The operations are written in the store issue; until then every one fails.
ProgressStore::ProgressStore(QString programDirectory) : m_dir(std::move(programDirectory)) {}
QString ProgressStore::path() const { return m_dir + QLatin1Char('/') + fileName(); }
std::optional<UnitTable> ProgressStore::loadUnitTable() const { return std::nullopt; }
std::optional<QString> ProgressStore::readStudentName() const { return std::nullopt; }
std::optional<UnitQuestionList> ProgressStore::loadUnitQuestionList(const QString &) const { return std::nullopt; }
bool ProgressStore::markQuestionCorrect(const QString &, int, int) const { return false; }
bool ProgressStore::addCorrectAnswer(const QString &, UnitTable *) const { return false; }
bool ProgressStore::recordFirstCorrectAnswer(const QString &, int, UnitTable *) const { return false; }
std::optional<QString> ProgressStore::readLastExamScore(const QString &) const { return std::nullopt; }
bool ProgressStore::saveLastExamScore(const QString &, const QString &) const { return false; }
std::optional<QString> ProgressStore::readComprehensiveScore() const { return std::nullopt; }
bool ProgressStore::saveComprehensiveScore(double) const { return false; }
std::optional<Profile> ProgressStore::readProfile() const { return std::nullopt; }
bool ProgressStore::saveProfile(const Profile &) const { return false; }
std::optional<int> ProgressStore::readHideFlag(int) const { return std::nullopt; }
std::optional<ParentLock> ProgressStore::readParentLock() const { return std::nullopt; }
bool ProgressStore::saveHideFlags(bool, bool, bool) const { return false; }
bool ProgressStore::saveParentPassword(const QString &) const { return false; }
