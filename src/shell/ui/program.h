#pragma once
// The program-wide values the screens share, and the registry of open screens.
#include "content/contentstore.h"
#include "content/progressstore.h"
#include "shell/clock.h"
#include "shell/randomsource.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <memory>

class QWidget;

struct ProgramValues {
    // Set once, by the start screen's click; the folder all data files are found in.
    QString programDirectory;
    // The main menu's picture, also the background of the other screens.
    QPixmap menuBackground;
    // Table aa as the unit map last loaded it.
    UnitTable unitCache;
    // Whose answer box the calculator's "插入" fills: 2 training, 44 unit exam,
    // 4 comprehensive exam.
    int calculatorTarget = 0;

    // Time and randomness; tests replace them.
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<RandomSource> random;

    ProgressStore store() const { return ProgressStore(programDirectory); }
    // The content sets of the program directory (created on first use).
    ContentStore &content();

    // Open screens (null when closed).
    QPointer<QWidget> menu;       // frmSplash1
    QPointer<QWidget> unitMap;    // Form1
    QPointer<QWidget> training;   // Form2
    QPointer<QWidget> unitExam;   // zForm4
    QPointer<QWidget> comprehensiveExam; // Form4

private:
    std::unique_ptr<ContentStore> m_content;
    QString m_contentDir;
};

ProgramValues &program();

// Resets every program-wide value (tests start each case from here).
void resetProgram();

namespace art {
// Artwork of the screens, found in the program directory's art folder by file name
// ("menu.gif"); a missing or damaged picture gives a null pixmap.
QString folderName();
QPixmap pixmap(const QString &fileName);
// The hand-shaped pointer of the picture buttons and peaks.
QCursor handCursor();
}
