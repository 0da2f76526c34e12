/*
 * Keeps the loaded unit's question list and judges typed answers against it, recording first
 * correct answers through the store; pageTarget computes paging moves on its own.
 */
#include "exams/trainingsession.h"

#include "answers/answercheck.h"

bool TrainingSession::load(const ProgressStore &store, const QString &unit)
{
    std::optional<UnitQuestionList> list = store.loadUnitQuestionList(unit);
    if (!list)
        return false;
    m_unit = unit;
    m_list = std::move(*list);
    return true;
}

TrainingSession::Judgement TrainingSession::judge(const ProgressStore &store, int k, const QString &typed,
                                                  const QString &markShown, UnitTable *cache)
{
    if (!hasQuestion(k))
        return Judgement::NoQuestion;
    if (!answersMatch(typed, m_list.answer(k), false))
        return Judgement::Wrong;
    // Checked only after a match, against the mark on screen, so a repeated right answer neither
    // writes nor raises the count.
    if (markShown == ProgressStore::correctMark())
        return Judgement::AlreadyMarked;
    if (!store.recordFirstCorrectAnswer(m_unit, m_list.number(k), cache))
        return Judgement::StoreFailed;
    // The in-memory mark changes only after the store succeeded, which keeps the list in step with
    // the file.
    m_list.marks[k - 1] = ProgressStore::correctMark();
    return Judgement::Recorded;
}

std::optional<int> pageTarget(PageKey key, int k, int count)
{
    if (count < 1)
        return std::nullopt;
    switch (key) {
    case PageKey::First:
        return 1;
    case PageKey::Last:
        return count;
    case PageKey::Previous:
        return k > 1 ? std::optional<int>(k - 1) : std::nullopt;
    case PageKey::Next:
        return k < count ? std::optional<int>(k + 1) : std::nullopt;
    }
    return std::nullopt;
}
