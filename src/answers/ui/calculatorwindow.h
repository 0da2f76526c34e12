#pragma once
#include "answers/calculator.h"

#include <QPixmap>
#include <QWidget>

class QLineEdit;
class QPushButton;

// dov, "计算器及草纸": composes answers in the answer notation, works two-number sums and
// keeps a scratch line. Owned by the screen that opened it and destroyed with it.
// The keys and lines are a thin view over Calculator, which does all the work.
class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    // owner: the screen whose answer box "插入" fills; the window stays in front of it.
    explicit CalculatorWindow(QWidget *owner);

    // The owner's "电子草纸": shows the owner's calculator, creating it on first use; the
    // one created before is shown again with everything as it was.
    static CalculatorWindow *openFor(QWidget *owner);

    // The target index Text3: which exam answer box "插入" fills.
    void setTargetIndex(const QString &index);
    // Shows the window without taking the keyboard focus from the owner.
    void showCalculator();

    const Calculator &calculator() const { return m_calc; }

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *addKey(QWidget *parent, const QString &name, const QString &caption, double left,
                        double top, double width, double height);
    void press(Calculator::Key key);
    void refresh();
    // "插入": the working line into the answer box the calculator target names.
    void Command1_Click();
    void Text3_Change();
    // The answer box "插入" fills now, or null.
    QLineEdit *targetBox() const;
    void comeBackToFront();

    Calculator m_calc;
    QPixmap m_background;
    QLineEdit *m_working = nullptr; // Text1
    QLineEdit *m_scratch = nullptr; // Text2
    QLineEdit *m_target = nullptr;  // Text3
    QPushButton *m_insert = nullptr; // Command1
    bool m_placed = false;
};
