#pragma once
// Shared by the tests: where the sources and the laid-out test program directory are.
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// The repository (for content sources).
QString sourceDir();
// The program directory laid out by the build_test_program fixture (read-only for tests:
// copy what you change with copyProgramDir).
QString programDir();
// Copies the test program directory (or only the named entries) into target, so a test
// can change the database without touching the fixture. Returns false on failure.
bool copyProgramDir(const QString &target, const QStringList &entries = {});

// When the environment names a folder in OLY_RENDER_DIR, saves a picture of the widget there
// as <name>.png, for a person to look at; does nothing otherwise.
void saveShot(QWidget *w, const QString &name);

} // namespace testsupport
