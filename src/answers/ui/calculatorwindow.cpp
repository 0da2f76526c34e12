#include "answers/ui/calculatorwindow.h"

#include "shell/twips.h"
#include "shell/ui/controls.h"
#include "shell/ui/program.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

const QColor kGrey(212, 208, 200);
const QColor kLineBack(204, 232, 255); // light blue
const QColor kLineText(0, 0, 128);     // dark blue

// The arithmetic keys of Frame3: name and key, by row and column.
struct ArithmeticKey {
    const char *name;
    Calculator::Key key;
};
const ArithmeticKey kArithmetic[4][5] = {
    {{"Command19", Calculator::Key::Digit7}, {"Command24", Calculator::Key::Digit8},
     {"Command29", Calculator::Key::Digit9}, {"Command57", Calculator::Key::Delete},
     {"Command2", Calculator::Key::Start}},
    {{"Command20", Calculator::Key::Digit4}, {"Command25", Calculator::Key::Digit5},
     {"Command30", Calculator::Key::Digit6}, {"Command35", Calculator::Key::Multiply},
     {"Command40", Calculator::Key::Divide}},
    {{"Command21", Calculator::Key::Digit1}, {"Command26", Calculator::Key::Digit2},
     {"Command31", Calculator::Key::Digit3}, {"Command36", Calculator::Key::Add},
     {"Command41", Calculator::Key::Subtract}},
    {{"Command22", Calculator::Key::Digit0}, {"Command27", Calculator::Key::Point},
     {"Command32", Calculator::Key::Slash}, {"Command37", Calculator::Key::Power},
     {"Command42", Calculator::Key::Equals}},
};

QLineEdit *makeLine(QWidget *parent, const QString &name)
{
    auto *line = new QLineEdit(parent);
    line->setObjectName(name);
    ui::setBackColor(line, kLineBack);
    ui::setForeColor(line, kLineText);
    QFont f = line->font();
    f.setPointSize(18);
    line->setFont(f);
    line->setTextMargins(2, 0, 2, 0);
    return line;
}

} // namespace

CalculatorWindow::CalculatorWindow(QWidget *owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("dov"));
    setWindowTitle(QStringLiteral("计算器及草纸"));
    // Showing the window leaves the keyboard focus in the owner's answer box.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twips::size(7470, 3240));
    m_background = art::pixmap(QStringLiteral("calculator.gif"));

    m_scratch = makeLine(this, QStringLiteral("Text2"));
    ui::place(m_scratch, 480, 240, 2295, 495);
    m_working = makeLine(this, QStringLiteral("Text1"));
    ui::place(m_working, 3600, 240, 2535, 495);
    m_target = new QLineEdit(this);
    m_target->setObjectName(QStringLiteral("Text3"));
    m_target->hide();

    auto *toScratch = addKey(this, QStringLiteral("Command9"), QStringLiteral("<="), 2880, 0, 615, 420);
    connect(toScratch, &QPushButton::clicked, this, [this] { press(Calculator::Key::ToScratch); });
    auto *fromScratch = addKey(this, QStringLiteral("Command10"), QStringLiteral("=>"), 2880, 480, 615, 375);
    connect(fromScratch, &QPushButton::clicked, this, [this] { press(Calculator::Key::FromScratch); });
    m_insert = addKey(this, QStringLiteral("Command1"), QStringLiteral("插入"), 6240, 240, 975, 375);
    connect(m_insert, &QPushButton::clicked, this, &CalculatorWindow::Command1_Click);

    auto *symbols = new QGroupBox(QStringLiteral("字符"), this);
    symbols->setObjectName(QStringLiteral("Frame1"));
    ui::place(symbols, 120, 960, 3495, 2175);
    const double symbolLeft[4] = {120, 960, 1800, 2640};
    const double symbolTop[4] = {240, 720, 1200, 1680};
    for (int i = 0; i < Calculator::kSymbolCount; ++i) {
        auto *key = addKey(symbols, ui::indexedName(QStringLiteral("Command3"), i), Calculator::symbolCaption(i),
                           symbolLeft[i % 4], symbolTop[i / 4], 735, 375);
        connect(key, &QPushButton::clicked, this, [this, i] {
            m_calc.pressSymbol(i);
            refresh();
        });
    }

    auto *arithmetic = new QGroupBox(QStringLiteral("运算"), this);
    arithmetic->setObjectName(QStringLiteral("Frame3"));
    ui::place(arithmetic, 3720, 960, 3615, 2175);
    const double keyLeft[5] = {120, 840, 1560, 2280, 3000};
    const double keyTop[4] = {240, 720, 1200, 1680};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            const ArithmeticKey &k = kArithmetic[row][col];
            auto *key = addKey(arithmetic, QString::fromLatin1(k.name), Calculator::caption(k.key), keyLeft[col],
                               keyTop[row], 552, 312);
            const Calculator::Key which = k.key;
            connect(key, &QPushButton::clicked, this, [this, which] { press(which); });
        }
    }

    // Typing goes straight into the calculator's lines.
    connect(m_working, &QLineEdit::textEdited, this, [this](const QString &t) { m_calc.setWorkingLine(t); });
    connect(m_scratch, &QLineEdit::textEdited, this, [this](const QString &t) { m_calc.setScratchLine(t); });
    m_working->installEventFilter(this);
    connect(m_target, &QLineEdit::textChanged, this, &CalculatorWindow::Text3_Change);

    // "插入" waits for a target index, except for unit training, which has one answer box.
    m_insert->setEnabled(program().calculatorTarget == 2);
}

CalculatorWindow *CalculatorWindow::openFor(QWidget *owner)
{
    auto *w = owner->findChild<CalculatorWindow *>(QStringLiteral("dov"), Qt::FindDirectChildrenOnly);
    if (!w)
        w = new CalculatorWindow(owner);
    w->showCalculator();
    return w;
}

QPushButton *CalculatorWindow::addKey(QWidget *parent, const QString &name, const QString &caption, double left,
                                      double top, double width, double height)
{
    auto *key = new QPushButton(caption, parent);
    key->setObjectName(name);
    // Keys never take the keyboard focus, so typing goes on in the line it was in.
    key->setFocusPolicy(Qt::NoFocus);
    // Large enough for a pupil to read "," from ";" at a glance; the small keys of
    // Frame3 a point less, so "开始" and "乘方" keep a margin.
    QFont f = key->font();
    f.setPointSize(height < 375 ? 10 : 11);
    key->setFont(f);
    ui::place(key, left, top, width, height);
    return key;
}

void CalculatorWindow::setTargetIndex(const QString &index) { m_target->setText(index); }

void CalculatorWindow::showCalculator()
{
    if (!m_placed && parentWidget()) {
        // First showing: the lower left corner of the owner, away from the question in its
        // upper part and from the buttons the screens keep on their right.
        const QWidget *owner = parentWidget()->window();
        const QRect area = owner->frameGeometry();
        QPoint at(area.left() + 24, area.bottom() - frameGeometry().height() - 24);
        if (const QScreen *screen = owner->screen()) {
            const QRect avail = screen->availableGeometry();
            at.setX(qBound(avail.left(), at.x(), qMax(avail.left(), avail.right() - width())));
            at.setY(qBound(avail.top(), at.y(), qMax(avail.top(), avail.bottom() - height())));
        }
        move(at);
        m_placed = true;
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

void CalculatorWindow::press(Calculator::Key key)
{
    m_calc.press(key);
    refresh();
}

void CalculatorWindow::refresh()
{
    if (m_working->text() != m_calc.workingLine())
        m_working->setText(m_calc.workingLine());
    if (m_scratch->text() != m_calc.scratchLine())
        m_scratch->setText(m_calc.scratchLine());
}

QLineEdit *CalculatorWindow::targetBox() const
{
    QWidget *screen = nullptr;
    QString name = QStringLiteral("Text1");
    switch (program().calculatorTarget) {
    case 2:
        screen = program().training;
        break;
    case 4:
    case 44: {
        screen = program().calculatorTarget == 4 ? program().comprehensiveExam : program().unitExam;
        const std::optional<int> index = m_calc.targetBox();
        if (!index)
            return nullptr;
        name = ui::indexedName(QStringLiteral("Text1"), *index);
        break;
    }
    default:
        return nullptr;
    }
    if (!screen)
        return nullptr;
    // The calculator is itself a child of the screen and has a Text1 of its own.
    const QList<QLineEdit *> boxes = screen->findChildren<QLineEdit *>(name);
    for (QLineEdit *box : boxes) {
        if (!qobject_cast<CalculatorWindow *>(box->window()))
            return box;
    }
    return nullptr;
}

void CalculatorWindow::Command1_Click()
{
    // A message is no answer; a locked answer box (a graded exam) stays as it is.
    if (m_calc.showsMessage())
        return;
    QLineEdit *box = targetBox();
    if (!box || !box->isEnabled() || box->isReadOnly())
        return;
    box->setText(m_calc.workingLine());
}

void CalculatorWindow::Text3_Change()
{
    if (m_calc.setTargetIndex(m_target->text()))
        m_insert->setEnabled(true);
}

void CalculatorWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kGrey);
    if (!m_background.isNull())
        p.drawPixmap(0, 0, m_background);
}

void CalculatorWindow::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Whenever another window becomes active, the calculator comes back to the front of
    // the screen that opened it (after the activation has settled).
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        QTimer::singleShot(0, this, &CalculatorWindow::comeBackToFront);
}

void CalculatorWindow::comeBackToFront()
{
    if (!isVisible() || isActiveWindow())
        return;
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
}

bool CalculatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A message in the working line goes as soon as the pupil types there.
    if (watched == m_working && m_calc.showsMessage()) {
        bool typing = event->type() == QEvent::InputMethod;
        if (event->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(event);
            typing = (!k->text().isEmpty() && k->text().at(0).isPrint()) || k->key() == Qt::Key_Backspace
                     || k->key() == Qt::Key_Delete || k->matches(QKeySequence::Paste);
        }
        if (typing) {
            m_calc.clearMessage();
            m_working->clear();
        }
    }
    return QWidget::eventFilter(watched, event);
}
