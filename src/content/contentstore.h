#pragma once
// The question content: one content set per unit (ttForm1 .. ttForm55), each with its
// question and solution pictures 1..N and, for 19 units, five typical questions with
// their pictures and standard answers. Sets live in the program directory's content
// folder, one subfolder per set, and are loaded when first asked for.
#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <optional>

class ContentSet;

class ContentStore {
public:
    // programDirectory: the folder holding the content folder.
    explicit ContentStore(QString programDirectory);
    ~ContentStore();
    ContentStore(const ContentStore &) = delete;
    ContentStore &operator=(const ContentStore &) = delete;

    static QString folderName() { return QStringLiteral("content"); }

    // Exact name lookup in content-set order; the set is loaded on first use and the same
    // set is returned until releaseContentSets(). nullptr for an unknown name or a set
    // that cannot be read.
    const ContentSet *findContentSet(const QString &unit);

    static int questionCount(const ContentSet *set);
    // 1 <= k <= N; anything else, or a missing or damaged picture, gives a null image.
    static QImage questionPicture(const ContentSet *set, int k);
    static QImage solutionPicture(const ContentSet *set, int k);
    static bool hasTypicalQuestions(const ContentSet *set);
    // 1 <= k <= 5 and only when the set has typical questions.
    static QImage typicalQuestionPicture(const ContentSet *set, int k);
    static QImage typicalSolutionPicture(const ContentSet *set, int k);
    static std::optional<QString> typicalAnswer(const ContentSet *set, int k);

    void releaseContentSets();

    // Pictures are GIF images of at most 538 x 325 pixels. decodePicture reads one; a
    // missing, damaged, cut-short or oversized file gives a null image.
    static constexpr int kMaxPictureWidth = 538;
    static constexpr int kMaxPictureHeight = 325;
    static constexpr qint64 kMaxPictureBytes = 4 * 1024 * 1024;
    static QImage decodePicture(const QString &path);

    int loadedSetCount() const { return int(m_sets.size()); }

private:
    QString m_dir;
    std::map<int, std::unique_ptr<ContentSet>> m_sets;
};
