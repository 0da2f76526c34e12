#pragma once
#include <QDialog>
#include <memory>

class QWidget;
namespace ui {
class Picture;
class Image;
class Label;
} // namespace ui

// smform: the 27 instruction pages, leafed through in a ring. The pages come from a
// hidden page store smForm1 (control array Image1), filled from the program directory's
// pages/page0.gif … page26.gif when the viewer is created and released when it closes;
// a missing page shows blank.
class InstructionsViewer : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPageCount = 27;

    explicit InstructionsViewer(QWidget *parent = nullptr);
    ~InstructionsViewer() override;

    // Sets the page number np and shows the viewer modal; returns when it is closed.
    static void openAt(QWidget *parent, int page);

    // The hidden page store smForm1 (null once released).
    QWidget *pageStore() const { return m_store.get(); }
    // Picture file of page k in the program directory.
    static QString pageFile(int k);

    int np = 0;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void showPage();
    void nextPage();
    void previousPage();
    void closeViewer();

    std::unique_ptr<QWidget> m_store;
    ui::Picture *m_picture1 = nullptr;
    ui::Image *m_image3 = nullptr; // next
    ui::Image *m_image4 = nullptr; // previous
    ui::Label *m_label1 = nullptr; // close
    QPixmap m_nextFrames[2];       // Image1(0), Image1(1)
    QPixmap m_previousFrames[2];   // Image2(0), Image2(1)
};
