#pragma once
#include <QWidget>

// frmSplash0: the title picture that waits for one click, which fixes the program
// directory and opens the main menu.
class StartScreen : public QWidget {
    Q_OBJECT
public:
    explicit StartScreen(QWidget *parent = nullptr);
};
