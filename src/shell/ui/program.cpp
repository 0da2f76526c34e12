/*
 * Holds the single ProgramValues instance the screens share, created on the first call of
 * program() with a time-seeded random source, and finds artwork under the program directory's art
 * folder.
 */
#include "shell/ui/program.h"

#include <QBitmap>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QHash>

namespace {
std::unique_ptr<ProgramValues> g_program;
}

ProgramValues &program()
{
    if (!g_program) {
        g_program = std::make_unique<ProgramValues>();
        // The seed is the current time in milliseconds cut to 32 bits; tests can replace random
        // afterwards.
        g_program->random = std::make_shared<SystemRandom>(quint32(QDateTime::currentMSecsSinceEpoch()));
    }
    return *g_program;
}

void resetProgram()
{
    // Rebuilds immediately, so the next program() call returns fresh values with a new random
    // source and empty screen pointers.
    g_program.reset();
    program();
}

ContentStore &ProgramValues::content()
{
    // The store is rebuilt whenever programDirectory differs from the folder it was made for, so
    // callers should not hold the reference across a change of directory.
    if (!m_content || m_contentDir != programDirectory) {
        m_content = std::make_unique<ContentStore>(programDirectory);
        m_contentDir = programDirectory;
    }
    return *m_content;
}

namespace art {

QString folderName() { return QStringLiteral("art"); }

QPixmap pixmap(const QString &fileName)
{
    // Until the start screen sets programDirectory, art is looked up under the current working
    // folder, for example <cwd>/art/hand.gif.
    const QString dir = program().programDirectory.isEmpty() ? QDir::currentPath() : program().programDirectory;
    return QPixmap(dir + QLatin1Char('/') + folderName() + QLatin1Char('/') + fileName);
}

QCursor handCursor()
{
    QPixmap hand = pixmap(QStringLiteral("hand.gif"));
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    // GIF87a pictures have no transparency: the pointer's magenta pixels are see-through.
    hand.setMask(hand.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor));
    // The hotspot (6, 1) is in the picture's pixels.
    return QCursor(hand, 6, 1);
}

} // namespace art
