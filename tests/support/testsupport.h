#pragma once
// Shared by the tests: where the sources and the laid-out test program directory are.
#include <QString>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// The repository (for content sources).
QString sourceDir();
// The program directory laid out by the build_test_program fixture (read-only for tests:
// copy what you change with copyProgramDir).
QString programDir();
// Copies the test program directory (or only the named entries) into target, so a test
// can change the database without touching the fixture. Returns false on failure.
bool copyProgramDir(const QString &target, const QStringList &entries = {});

// The control of a window by its name, or nullptr (with a warning naming it, so a
// failing check shows which control was missing).
template <typename T = QWidget>
T *child(QWidget *w, const QString &name)
{
    T *c = w ? w->findChild<T *>(name) : nullptr;
    if (!c)
        qWarning("no control %s", qPrintable(name));
    return c;
}

// When the environment names a folder in OLY_RENDER_DIR, saves a picture of the widget there
// as <name>.png, for a person to look at; does nothing otherwise.
void saveShot(QWidget *w, const QString &name);

} // namespace testsupport
