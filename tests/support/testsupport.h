#pragma once
// Shared by the tests: where the sources and the laid-out test program directory are.
#include <QString>
#include <QStringList>

namespace testsupport {

// The repository (for content sources).
QString sourceDir();
// The program directory laid out by the build_test_program fixture (read-only for tests:
// copy what you change with copyProgramDir).
QString programDir();
// Copies the test program directory (or only the named entries) into target, so a test
// can change the database without touching the fixture. Returns false on failure.
bool copyProgramDir(const QString &target, const QStringList &entries = {});

} // namespace testsupport
