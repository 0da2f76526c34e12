// build_art_menu <program dir>: writes the start screen's and the main menu's pictures
// into <program dir>/art/ as GIF files.
#include "art_menu/menuart.h"
#include "common/builderapp.h"
#include "common/gifwriter.h"

#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    // The application object is made before the arguments are checked. Anything other than exactly
    // one argument, the program directory, exits with status 2.
    auto app = builder::makeApp(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: build_art_menu <program dir>\n");
        return 2;
    }
    // The argument is read in the local 8-bit encoding; mkpath also succeeds when the art
    // directory already exists.
    const QString artDir = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("art"));
    if (!QDir().mkpath(artDir)) {
        std::fprintf(stderr, "build_art_menu: cannot create %s\n", qPrintable(artDir));
        return 1;
    }
    int written = 0;
    // Every picture is drawn before the first write. The first failed write exits with status 1,
    // and files written before it stay on disk.
    for (const menuart::Picture &p : menuart::drawAll()) {
        QString error;
        if (!gif::writeGif87a(p.image, artDir + QLatin1Char('/') + p.fileName, &error)) {
            std::fprintf(stderr, "build_art_menu: %s: %s\n", qPrintable(p.fileName), qPrintable(error));
            return 1;
        }
        ++written;
    }
    std::printf("build_art_menu: %d pictures in %s\n", written, qPrintable(artDir));
    return 0;
}
