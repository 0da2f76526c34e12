#pragma once
#include <QPointer>
#include <QVector>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace ui {
class Picture;
class Image;
class Label;
} // namespace ui

// Form1: the map of the 55 unit peaks. A click on a peak selects its unit and fills the
// side panel with the unit's statistics; the buttons open unit training, the unit exam
// and the instructions on that unit.
class UnitMap : public QWidget {
    Q_OBJECT
public:
    explicit UnitMap(QWidget *parent = nullptr);

    // The main menu's "单元地图": creates the map, shows it, centres its panel Picture3
    // and registers it in program().unitMap.
    static UnitMap *open();

    // The unit selected on the map (its Text2), read by training and the unit exam.
    QString selectedUnit() const;
    // The wait label Label62, hidden again by the screens the map opens.
    void hideWaitLabel();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void buildPanel();
    void buildCanvas();
    void formLoad();
    void peakClicked(int record, bool refreshFlags);
    void fillStatistics(const QString &caption);
    void showConqueredFlags();
    void command3Click();
    void command4Click();
    void command2Click();
    void command1Click();
    void timer1Tick();
    void timer2Tick();

    ui::Picture *m_panel = nullptr;  // Picture3
    ui::Picture *m_canvas = nullptr; // Picture7
    QLineEdit *m_text1 = nullptr, *m_text2 = nullptr, *m_text3 = nullptr, *m_text5 = nullptr,
              *m_text6 = nullptr, *m_text7 = nullptr, *m_text8 = nullptr;
    QPlainTextEdit *m_text4 = nullptr;
    QPlainTextEdit *m_text9 = nullptr;
    ui::Label *m_label61 = nullptr;
    ui::Label *m_label62 = nullptr;
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
    QVector<ui::Label *> m_labels; // by record position - 1
    QVector<ui::Image *> m_flags;  // Image3(0..55), by index
    ui::Label *m_currentLabel = nullptr;
    QString m_savedHelp;
};
