#pragma once
#include <QDialog>

// smform: the 27 instruction pages, leafed through in a ring.
class InstructionsViewer : public QDialog {
    Q_OBJECT
public:
    explicit InstructionsViewer(QWidget *parent = nullptr);

    // Sets the page number np and shows the viewer modal; returns when it is closed.
    static void openAt(QWidget *parent, int page);

    int np = 0;
};
