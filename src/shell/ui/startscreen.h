#pragma once
#include <QListWidget>
#include <QPixmap>
#include <QWidget>

namespace ui {
class Image;
class Label;
class Picture;
}

// A folder list: shows the subfolders of its path. The start screen keeps one hidden, as
// the record of the working folder the program was started in.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    FolderList(QWidget *parent, const QString &name, const QString &path);
    QString path() const { return m_path; }

private:
    QString m_path;
};

// frmSplash0: the title picture that waits for one click, which fixes the program
// directory and opens the main menu. Loading it loads the main menu, hidden, for the
// menu background it shows.
class StartScreen : public QWidget {
    Q_OBJECT
public:
    explicit StartScreen(QWidget *parent = nullptr);

    // Dir1's folder: the working folder when the start screen was created.
    QString dir1Path() const;
    // Picture1 := centred: left = (inner width - width) / 2, top = (outer height - height) / 2.
    void centrePanel();

public slots:
    // The click on the window, Picture1, Image1, Image2 or Label1: the program directory
    // becomes Dir1's folder, the menu shows, this screen closes, the menu panel is centred.
    void leave();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    QPixmap m_background;
    FolderList *m_dir1 = nullptr;
    ui::Picture *m_panel = nullptr;
    bool m_left = false;
};
