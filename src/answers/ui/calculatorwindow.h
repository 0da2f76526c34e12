#pragma once
#include <QWidget>

// dov, "计算器及草纸": composes answers in the answer notation, works two-number sums and
// keeps a scratch line. Owned by the screen that opened it and destroyed with it.
class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    // owner: the screen whose answer box "插入" fills; the window stays in front of it.
    explicit CalculatorWindow(QWidget *owner);

    // The target index Text3: which exam answer box "插入" fills.
    void setTargetIndex(const QString &index);
    // Shows the window without taking the keyboard focus from the owner.
    void showCalculator();
};
