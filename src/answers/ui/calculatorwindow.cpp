#include "answers/ui/calculatorwindow.h"

CalculatorWindow::CalculatorWindow(QWidget *owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("dov"));
}

void CalculatorWindow::setTargetIndex(const QString &) {}

void CalculatorWindow::showCalculator() { show(); }
