// Measures loading the largest content set, 巧算2 (set 2, 150 questions), through
// findContentSet, and decoding its pictures. With a program directory as argument its
// set 2 is used when it holds all 150 question pictures; otherwise a program directory
// with 150 rendered question and solution pictures is made in a temporary folder.
// Target: findContentSet within 20 ms (median).
#include "common/builderapp.h"
#include "common/gifwriter.h"
#include "content/contentstore.h"
#include "render/render.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Takes the vector by value so sorting leaves the caller's samples in the order they were
// measured; for an odd count the middle of the sorted copy is the median, index 15 of the 31 runs
// here.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Writes q1..q150.gif and s1..s150.gif, each a page rendered from generated text, plus an
// index.txt into content/ttForm2 under programDir; returns false at the first picture or index
// write that fails, so a partial folder can be left behind.
bool makeSet2(const QString &programDir)
{
    const QString folder = programDir + QStringLiteral("/content/ttForm2/");
    QDir().mkpath(folder);
    for (int k = 1; k <= 150; ++k) {
        const QString q = QStringLiteral("计算第%1题：5又64分之47-64分之31+2又8分之3×%1，结果写成带分数，如 2又3分之1。"
                                         "这是一道用来测量读取速度的题目，文字和真正的题目差不多长，"
                                         "一共三行左右。（结果写成带分数，如 2又3分之1）").arg(k);
        QString s = QStringLiteral("先算乘法，再从左往右算加减法。\n");
        for (int line = 0; line < 6; ++line)
            s += QStringLiteral("第%1步：%2×%3=%4，把带分数化成假分数再通分计算\n").arg(line + 1).arg(k).arg(line + 7).arg(k * (line + 7));
        s += QStringLiteral("答：结果是%1又64分之47。").arg(k);
        if (!gif::writeGif87a(render::renderPage(q), folder + QStringLiteral("q%1.gif").arg(k))
            || !gif::writeGif87a(render::renderPage(s), folder + QStringLiteral("s%1.gif").arg(k)))
            return false;
    }
    QFile index(folder + QStringLiteral("index.txt"));
    return index.open(QIODevice::WriteOnly)
           && index.write("count=150\ntypical=1\nanswer1=64分之31\nanswer2=24分之5\nanswer3=5又64分之47\n"
                          "answer4=200分之101\nanswer5=2\n") > 0;
}

} // namespace

int main(int argc, char **argv)
{
    auto app = builder::makeApp(argc, argv);
    const QStringList args = app->arguments();
    // Created even when a given directory is used; it lives until main returns, so generated
    // pictures stay on disk through every run.
    QTemporaryDir temp;
    QString dir = args.size() > 1 ? args[1] : QString();
    // Only the last question picture is checked, as the sign that a given set is complete.
    if (dir.isEmpty() || !QFile::exists(dir + QStringLiteral("/content/ttForm2/q150.gif"))) {
        dir = temp.path();
        std::printf("making a program directory with 150 rendered pictures in set 2 ...\n");
        if (!makeSet2(dir)) {
            std::fprintf(stderr, "cannot write the pictures\n");
            return 1;
        }
    }
    qint64 bytes = 0;
    // The size sums every file in the folder: question pictures, solution pictures and index.txt
    // alike.
    for (const QFileInfo &f : QDir(dir + QStringLiteral("/content/ttForm2")).entryInfoList(QDir::Files))
        bytes += f.size();
    std::printf("set 2 in %s: %.0f KB\n", qPrintable(dir), bytes / 1024.0);

    constexpr int kRuns = 31;
    std::vector<double> find, all;
    for (int run = 0; run < kRuns; ++run) {
        // A fresh store for each run, so no state from an earlier run's store carries into the
        // timed call.
        ContentStore store(dir);
        QElapsedTimer t;
        t.start();
        const ContentSet *set = store.findContentSet(QStringLiteral("巧算2"));
        find.push_back(t.nsecsElapsed() / 1e6);
        if (!set || ContentStore::questionCount(set) != 150) {
            std::fprintf(stderr, "set 2 not loaded\n");
            return 1;
        }
        t.restart();
        int pictures = 0;
        // Each run decodes every question and solution picture, 300 in all; a null image counts as
        // not decoded.
        for (int k = 1; k <= 150; ++k) {
            pictures += ContentStore::questionPicture(set, k).isNull() ? 0 : 1;
            pictures += ContentStore::solutionPicture(set, k).isNull() ? 0 : 1;
        }
        all.push_back(t.nsecsElapsed() / 1e6);
        if (pictures != 300) {
            std::fprintf(stderr, "only %d of 300 pictures decoded\n", pictures);
            return 1;
        }
    }
    const double f = median(find), a = median(all);
    std::printf("findContentSet(巧算2): median %.3f ms over %d runs (target 20 ms): %s\n", f, kRuns,
                f <= 20.0 ? "met" : "MISSED");
    std::printf("decoding all 300 pictures of the set: median %.1f ms (%.2f ms per picture, done one at a time "
                "when shown)\n", a, a / 300);
    // The exit status reflects only the findContentSet target; the decoding time is reported but
    // never fails the run.
    return f <= 20.0 ? 0 : 1;
}
