#pragma once
#include <QWidget>

// frmSplash1: the main menu, the hub every other screen is opened from.
class MainMenu : public QWidget {
    Q_OBJECT
public:
    explicit MainMenu(QWidget *parent = nullptr);
};
