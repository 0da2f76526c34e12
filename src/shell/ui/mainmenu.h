#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>

class QTimer;
namespace ui {
class Image;
class Label;
class Line;
class Picture;
}

// frmSplash1: the main menu, the hub every other screen is opened from. It is loaded
// (hidden) while the start screen loads, registers itself in program().menu, and stays
// open underneath every other window until the pupil leaves through its exit item.
class MainMenu : public QWidget {
    Q_OBJECT
public:
    explicit MainMenu(QWidget *parent = nullptr);

    // The animation rule of every item: past 10000 the counter c starts again at 0; the
    // frame shown is c mod k; then c counts on. Returns the frame to show.
    static int nextFrame(int &c, int k);

    // The counters of the animations (Timer2, 3, 4, 6, 7) and the ripple's r (Timer1);
    // -1 for a timer the menu does not have.
    int counter(int timerNumber) const;

    // Picture1 := centred: left = (inner width - width) / 2, top = (outer height - height) / 2.
    void centrePanel();

    // What the exit item does: by default the application's event loop ends at once.
    // Tests put a recorder here.
    void setExitHandler(std::function<void()> handler) { m_exitHandler = std::move(handler); }
    bool exitRequested() const { return m_exitRequested; }

public slots:
    // Ripple on the panel: one ring more every tick, wiped every 50 ticks.
    void Timer1_Timer();
    // Frame animations of the items.
    void Timer2_Timer(); // comprehensive exam, Image5
    void Timer3_Timer(); // unit map, Picture7
    void Timer4_Timer(); // level evaluation, Picture5
    void Timer6_Timer(); // exit, Picture4
    void Timer7_Timer(); // user profile, Picture22

    // The items.
    void openUnitMap();
    void openComprehensiveExam();
    void openLevelEvaluation();
    void openUserProfile();
    void openInstructions();
    void openParentLock();
    void exitProgram();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void closeEvent(QCloseEvent *) override;

private:
    ui::Picture *makeItem(const QString &group, double top, const QString &boardPicture, const QString &inner,
                          const QString &animated, bool animatedIsImage, const QString &label,
                          const QString &caption);
    ui::Image *hiddenImage(const QString &name, const QString &artFile);
    QTimer *makeTimer(const QString &name, int intervalMs, void (MainMenu::*handler)());
    void showFrame(QWidget *target, const ui::Image *frame);
    void connectClick(QWidget *part, void (MainMenu::*handler)());
    void setButtonPicture(ui::Image *button, int frameIndex);

    QPixmap m_background;              // the window's picture
    ui::Picture *m_panel = nullptr;    // Picture1
    ui::Picture *m_frames = nullptr;   // Picture2, hidden
    ui::Line *m_line2 = nullptr;       // marks the ripple's centre
    ui::Image *m_buttonPictures[6] = {}; // Image26(0..5)
    ui::Image *m_helpButton = nullptr; // Image25
    ui::Image *m_lockButton = nullptr; // Image27

    int m_c2 = 0, m_c3 = 0, m_c4 = 0, m_c6 = 0, m_c7 = 0;
    int m_r = 0;
    bool m_exitRequested = false;
    std::function<void()> m_exitHandler;
};
