// build_content <program dir>: renders assets/questions into <program dir>/content.
#include "common/builderapp.h"
#include "content/contentbuild.h"

#include <cstdio>

int main(int argc, char **argv)
{
    // The application is created before the arguments are read, so arguments() no longer holds
    // options Qt consumes itself.
    auto app = builder::makeApp(argc, argv);
    const QStringList args = app->arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: build_content <program directory>\n");
        return 2;
    }
    QString error;
    // Sources come from the compile-time OLY_SOURCE_DIR; a load failure stops before any output
    // folder is touched.
    const auto sources = contentsource::loadAll(QStringLiteral(OLY_SOURCE_DIR), &error);
    if (!sources) {
        std::fprintf(stderr, "build_content: %s\n", error.toUtf8().constData());
        return 1;
    }
    const QStringList problems = contentbuild::buildAll(*sources, args[1]);
    for (const QString &p : problems)
        std::fprintf(stderr, "build_content: %s\n", p.toUtf8().constData());
    // Any problem gives exit code 1 although the rest was written; 2 stays for wrong usage.
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "build_content: %lld problem(s), content is incomplete\n", qlonglong(problems.size()));
        return 1;
    }
    // Reached only without problems, so every source question counted here was rendered.
    int questions = 0;
    for (const auto &s : *sources)
        questions += int(s.ordinary.size() + s.typical.size());
    std::printf("build_content: %d questions of %lld units rendered\n", questions, qlonglong(sources->size()));
    return 0;
}
