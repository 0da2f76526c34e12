#include "content/contentstore.h"

#include "content/units.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTextStream>

// On disk a set is the folder content/ttForm<k>/ holding
//   index.txt   "count=<N>", "typical=<0|1>", "answer1=…" … "answer5=…" (UTF-8, one per line)
//   q<k>.gif, s<k>.gif       question and solution picture k, 1..N
//   t<k>.gif, ts<k>.gif      typical question and solution picture k, 1..5
// Loading a set reads index.txt only; pictures are decoded when asked for.
class ContentSet {
public:
    QString folder;
    int count = 0;
    bool typical = false;
    QString answers[5];
    bool answerPresent[5] = {false, false, false, false, false};

    QImage picture(const QString &prefix, int k) const
    {
        return ContentStore::decodePicture(folder + QLatin1Char('/') + prefix + QString::number(k) + QStringLiteral(".gif"));
    }
};

namespace {

// Walks the block structure of a GIF file: header, screen descriptor, colour tables,
// images and extensions with their data sub-blocks, up to the trailer. A file cut short
// or garbled fails here even where a decoder would show the part it could read.
bool isCompleteGif(const QByteArray &data)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype n = data.size();
    if (n < 13 || (data.left(6) != "GIF87a" && data.left(6) != "GIF89a"))
        return false;
    qsizetype i = 13;
    if (p[10] & 0x80)
        i += 3 * (qsizetype(1) << ((p[10] & 7) + 1));
    auto skipSubBlocks = [&]() {
        while (i < n) {
            const int len = p[i++];
            if (len == 0)
                return true;
            i += len;
        }
        return false;
    };
    bool haveImage = false;
    while (i < n) {
        const unsigned char tag = p[i++];
        if (tag == 0x3B)
            return haveImage;
        if (tag == 0x21) {
            if (++i > n || !skipSubBlocks())
                return false;
        } else if (tag == 0x2C) {
            if (i + 9 > n)
                return false;
            const unsigned char flags = p[i + 8];
            i += 9;
            if (flags & 0x80)
                i += 3 * (qsizetype(1) << ((flags & 7) + 1));
            if (++i > n || !skipSubBlocks()) // LZW minimum code size, then the data
                return false;
            haveImage = true;
        } else {
            return false;
        }
    }
    return false;
}

} // namespace

QImage ContentStore::decodePicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureBytes)
        return {};
    QByteArray data = file.readAll();
    if (!isCompleteGif(data))
        return {};
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArrayLiteral("gif"));
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureWidth || size.height() > kMaxPictureHeight)
        return {};
    QImage img;
    if (!reader.read(&img) || img.isNull())
        return {};
    return img;
}

ContentStore::ContentStore(QString programDirectory) : m_dir(std::move(programDirectory)) {}

ContentStore::~ContentStore() = default;

const ContentSet *ContentStore::findContentSet(const QString &unit)
{
    const std::optional<int> number = units::contentSetOf(unit);
    if (!number)
        return nullptr;
    if (auto it = m_sets.find(*number); it != m_sets.end())
        return it->second.get();

    auto set = std::make_unique<ContentSet>();
    set->folder = m_dir + QLatin1Char('/') + folderName() + QStringLiteral("/ttForm") + QString::number(*number);
    QFile index(set->folder + QStringLiteral("/index.txt"));
    if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
        return nullptr;
    QTextStream in(&index);
    in.setEncoding(QStringConverter::Utf8);
    bool haveCount = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (key == QLatin1String("count")) {
            set->count = value.toInt(&haveCount);
        } else if (key == QLatin1String("typical")) {
            set->typical = value == QLatin1String("1");
        } else if (key.startsWith(QLatin1String("answer"))) {
            const int k = key.mid(6).toInt();
            if (k >= 1 && k <= 5) {
                set->answers[k - 1] = value;
                set->answerPresent[k - 1] = true;
            }
        }
    }
    // A set holds exactly its unit's number of questions; another count means the folder
    // is not this set's (or its index is damaged), and then no picture of it is trusted.
    if (!haveCount || set->count != units::byContentSet(*number).ordinaryQuestions)
        return nullptr;
    const ContentSet *result = set.get();
    m_sets.emplace(*number, std::move(set));
    return result;
}

int ContentStore::questionCount(const ContentSet *set) { return set ? set->count : 0; }

QImage ContentStore::questionPicture(const ContentSet *set, int k)
{
    if (!set || k < 1 || k > set->count)
        return {};
    return set->picture(QStringLiteral("q"), k);
}

QImage ContentStore::solutionPicture(const ContentSet *set, int k)
{
    if (!set || k < 1 || k > set->count)
        return {};
    return set->picture(QStringLiteral("s"), k);
}

bool ContentStore::hasTypicalQuestions(const ContentSet *set) { return set && set->typical; }

QImage ContentStore::typicalQuestionPicture(const ContentSet *set, int k)
{
    if (!hasTypicalQuestions(set) || k < 1 || k > 5)
        return {};
    return set->picture(QStringLiteral("t"), k);
}

QImage ContentStore::typicalSolutionPicture(const ContentSet *set, int k)
{
    if (!hasTypicalQuestions(set) || k < 1 || k > 5)
        return {};
    return set->picture(QStringLiteral("ts"), k);
}

std::optional<QString> ContentStore::typicalAnswer(const ContentSet *set, int k)
{
    if (!hasTypicalQuestions(set) || k < 1 || k > 5 || !set->answerPresent[k - 1])
        return std::nullopt;
    return set->answers[k - 1];
}

void ContentStore::releaseContentSets() { m_sets.clear(); }
