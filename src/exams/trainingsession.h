#pragma once
// What unit training knows of the unit on show, apart from its widgets: the unit's
// question list and the judging and recording of a typed answer.
#include "content/progressstore.h"

#include <QString>
#include <optional>

class TrainingSession {
public:
    enum class Judgement {
        NoQuestion,    // no unit loaded, or k outside 1..count
        Wrong,         // the answer does not match; nothing changes
        AlreadyMarked, // right, but the question was answered correctly before
        Recorded,      // first correct answer: mark and count stored, cache raised
        StoreFailed,   // right, but the recording failed; nothing stored or changed
    };

    // Loads the unit's question list. On failure the session keeps what it had.
    bool load(const ProgressStore &store, const QString &unit);

    const QString &unit() const { return m_unit; }
    const UnitQuestionList &questions() const { return m_list; }
    int count() const { return m_list.count(); }
    bool hasQuestion(int k) const { return k >= 1 && k <= count(); }

    // Judges the typed answer to question k exactly (letter case counts); a first correct
    // answer is recorded in the store (mark and count together) and in the cache.
    // markShown: what the screen shows as the question's mark.
    Judgement judge(const ProgressStore &store, int k, const QString &typed, const QString &markShown,
                    UnitTable *cache);

private:
    QString m_unit;
    UnitQuestionList m_list;
};

// Paging of the training screen: the question a paging key leads to from question k of
// count, or nullopt when the key does nothing there.
enum class PageKey { First, Last, Previous, Next };
std::optional<int> pageTarget(PageKey key, int k, int count);
