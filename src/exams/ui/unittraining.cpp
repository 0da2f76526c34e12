/*
 * Runs the unit-training screen. build lays out the widgets in twips, and Form_Load fills the unit
 * list from the program's unit cache and selects the unit the map has chosen. Choosing a unit
 * loads its question list into the session and shows question 1. The current question number lives
 * only as the text of the page label and is read back leniently, so every paging path writes that
 * text and then calls goye to show the question's pictures, mark, standard answer and number.
 * Judging goes through TrainingSession; a store failure shows as "no" written into the answer box,
 * and a 100 ms timer redraws the clock hands.
 */
#include "exams/ui/unittraining.h"

#include "answers/ui/calculatorwindow.h"
#include "content/values.h"
#include "exams/clockhands.h"
#include "shell/fonts.h"
#include "shell/ui/contactbox.h"
#include "shell/ui/controls.h"
#include "shell/ui/instructionsviewer.h"
#include "shell/ui/program.h"
#include "shell/ui/unitmap.h"
#include "shell/twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <cmath>

namespace {

// Clock centre in twips inside the clock picture; the fixed end of each hand sits here.
constexpr double kClockCentreX = 810;
constexpr double kClockCentreY = 840;

// Tab focus only, so clicking a button leaves keyboard focus in the answer box.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, double left, double top,
                    double width, double height)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::TabFocus);
    ui::place(b, left, top, width, height);
    return b;
}

// Only the position is given; adjustSize fits the label to its caption.
ui::Label *label(QWidget *parent, const QString &name, const QString &caption, double left, double top)
{
    auto *l = new ui::Label(parent, name, caption);
    ui::move(l, left, top);
    l->adjustSize();
    return l;
}

QLineEdit *textBox(QWidget *parent, const QString &name, double left, double top, double width, double height,
                   bool border)
{
    auto *t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setFrame(border);
    ui::place(t, left, top, width, height);
    return t;
}

} // namespace

// build must come first, because Form_Load fills and reads the widgets that build creates.
UnitTraining::UnitTraining(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("单元训练"));
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    Form_Load();
}

UnitTraining::~UnitTraining()
{
    // Leaving by any road releases the content sets this screen loaded.
    program().content().releaseContentSets();
}

// The screen is registered as the program's training screen before it shows; closing it deletes
// it, because of WA_DeleteOnClose.
UnitTraining *UnitTraining::open()
{
    auto *screen = new UnitTraining;
    program().training = screen;
    screen->showMaximized();
    return screen;
}

void UnitTraining::build()
{
    resize(1024, 740);
    const QColor navy = ui::rgb(0, 0, 128);

    m_panel = new ui::Picture(this, QStringLiteral("Picture1"));
    ui::place(m_panel, 0, 0, 12045, 8655);
    m_panel->setBackColor(ui::rgb(250, 248, 240));
    m_panel->setPicture(art::pixmap(QStringLiteral("training_panel.gif")));

    m_title = new ui::Label(m_panel, QStringLiteral("Label5"), QStringLiteral("单元训练"));
    ui::place(m_title, 3210, 2040, 4395, 1095);
    m_title->setAlignment(Qt::AlignCenter);
    QFont titleFont(fonts::kHei);
    titleFont.setPixelSize(48);
    m_title->setFont(titleFont);
    ui::setForeColor(m_title, navy);

    m_unitName = new ui::Label(m_panel, QStringLiteral("Label1"));
    ui::place(m_unitName, 2640, 600, 5655, 255);
    m_unitName->setAlignment(Qt::AlignCenter);
    QFont unitFont(fonts::kHei);
    unitFont.setPixelSize(15);
    m_unitName->setFont(unitFont);
    ui::setForeColor(m_unitName, navy);
    m_unitName->hide();

    m_unitRule = new ui::Line(m_panel, QStringLiteral("Line5"), 1560, 840, 9360, 840, ui::rgb(0, 0, 128));
    m_unitRule->hide();

    m_question = new ui::Image(m_panel, QStringLiteral("Image1"));
    ui::place(m_question, 1560, 960, 538 * 15, 190 * 15);

    m_answerCaption = label(m_panel, QStringLiteral("Label2"), QStringLiteral("你的答案:"), 1560, 3840);
    m_answerCaption->hide();
    m_answer = textBox(m_panel, QStringLiteral("Text1"), 2400, 3810, 1335, 260, false);
    // Enter in the answer box judges, as "结果评判" does.
    connect(m_answer, &QLineEdit::returnPressed, this, &UnitTraining::Command5_Click);
    m_answerRule = new ui::Line(m_panel, QStringLiteral("Line4"), 2280, 4080, 3960, 4080);
    m_answerRule->hide();

    m_number = textBox(m_panel, QStringLiteral("Text3"), 3960, 3840, 495, 330, true);
    m_number->setReadOnly(true);
    m_number->hide();

    m_standardCaption = label(m_panel, QStringLiteral("Label11"), QStringLiteral("标准答案:"), 4440, 3840);
    m_standardCaption->hide();
    m_standard = textBox(m_panel, QStringLiteral("Text2"), 5280, 3840, 1575, 330, false);
    m_standard->setReadOnly(true);
    m_standard->setFocusPolicy(Qt::ClickFocus);
    m_standard->hide();

    m_markCaption = label(m_panel, QStringLiteral("Label3"), QStringLiteral("本题是否曾经答对："), 6960, 3840);
    m_markCaption->hide();
    m_mark = label(m_panel, QStringLiteral("Label4"), QString(), 8520, 3840);
    // The minimum width keeps room for the mark, because adjustSize sized this label for empty
    // text.
    m_mark->setMinimumWidth(twips::px(1380));
    ui::setForeColor(m_mark, ui::rgb(192, 0, 0));
    m_mark->hide();

    m_solution = new ui::Image(m_panel, QStringLiteral("Image2"));
    ui::place(m_solution, 1560, 4200, 538 * 15, 230 * 15);
    m_solution->hide();

    m_countLabel = label(m_panel, QStringLiteral("Label9"), QStringLiteral("当前页"), 5205, 7680);
    m_countLabel->hide();
    m_current = label(m_panel, QStringLiteral("Label7"), QString(), 8880, 7680);
    m_current->setMinimumWidth(twips::px(600));
    m_current->hide();

    // Side panel: clock, unit list, buttons, paging, exit.
    m_side = new ui::Picture(m_panel, QStringLiteral("Picture2"));
    ui::place(m_side, 9960, 240, 1830, 8145);
    m_side->setBackColor(ui::rgb(214, 228, 240));
    m_side->setBorder(true);

    m_clock = new ui::Picture(m_side, QStringLiteral("Picture6"));
    ui::place(m_clock, 120, 0, 1620, 1635);
    m_clock->setPicture(art::pixmap(QStringLiteral("clock_face.gif")));
    // Index 0 is the minute hand, 1 the hour hand and 2 the second hand; Timer1_Timer's angle
    // array uses the same order, and Form_Load takes each length from these starting points.
    m_hands[0] = new ui::Line(m_clock, QStringLiteral("Line1"), kClockCentreX, kClockCentreY, kClockCentreX,
                              kClockCentreY - 515, Qt::white, 2);
    m_hands[1] = new ui::Line(m_clock, QStringLiteral("Line2"), kClockCentreX, kClockCentreY, kClockCentreX,
                              kClockCentreY - 404, Qt::yellow, 3);
    m_hands[2] = new ui::Line(m_clock, QStringLiteral("Line3"), kClockCentreX, kClockCentreY, kClockCentreX,
                              kClockCentreY - 616, Qt::white, 1);

    m_units = new QComboBox(m_side);
    m_units->setObjectName(QStringLiteral("Combo1"));
    ui::place(m_units, 195, 2040, 1455, 300);
    // m_filling keeps the handler quiet while Form_Load clears and refills the list; Form_Load
    // then calls it once itself.
    connect(m_units, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            Combo1_Click();
    });

    m_buttons = new ui::Picture(m_side, QStringLiteral("Picture3"));
    ui::place(m_buttons, 200, 2640, 1455, 4725);
    const double bw = 1215, bh = 420;
    m_judge = button(m_buttons, QStringLiteral("Command5"), QStringLiteral("结果评判"), 120, 0, bw, bh);
    m_toggle = button(m_buttons, QStringLiteral("Command4"), QStringLiteral("解答开关"), 120, 652, bw, bh);
    m_scratch = button(m_buttons, QStringLiteral("Command6"), QStringLiteral("电子草纸"), 120, 1304, bw, bh);
    m_scratch->setEnabled(false);
    auto *contact = button(m_buttons, QStringLiteral("Command1"), QStringLiteral("联系作者"), 120, 1956, bw, bh);
    auto *help = button(m_buttons, QStringLiteral("Command10"), QStringLiteral("使用说明"), 120, 2610, bw, bh);
    auto *pageCaption = new ui::Label(m_buttons, QStringLiteral("Label8"), QStringLiteral("当前页"));
    ui::place(pageCaption, 0, 3210, 705, 300);
    pageCaption->setAlignment(Qt::AlignCenter);
    m_pages = new QComboBox(m_buttons);
    m_pages->setObjectName(QStringLiteral("Combo2"));
    // Editable so that the page number can be shown as edit text; NoInsert keeps typed text out of
    // the item list.
    m_pages->setEditable(true);
    m_pages->setInsertPolicy(QComboBox::NoInsert);
    ui::place(m_pages, 720, 3210, 735, 300);
    connect(m_pages, &QComboBox::activated, this, &UnitTraining::Combo2_Click);
    auto *first = button(m_buttons, QStringLiteral("Command8"), QStringLiteral("首页"), 0, 3690, 705, bh);
    auto *last = button(m_buttons, QStringLiteral("Command9"), QStringLiteral("尾页"), 720, 3690, 705, bh);
    auto *prev = button(m_buttons, QStringLiteral("Command2"), QStringLiteral("上页"), 0, 4260, 705, bh);
    auto *next = button(m_buttons, QStringLiteral("Command7"), QStringLiteral("下页"), 720, 4260, 705, bh);
    auto *exit = button(m_side, QStringLiteral("Command3"), QStringLiteral("退 出"), 360, 7440, 1215, 420);

    m_displayNote = new ui::Label(this, QStringLiteral("Label10"), QStringLiteral("标准显示 800*600"));
    ui::place(m_displayNote, 0, 10560, 1440, 255);
    m_displayNote->setAlignment(Qt::AlignCenter);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer1"));
    // Ten redraws a second keep the second hand in step.
    m_clockTimer->setInterval(100);
    connect(m_clockTimer, &QTimer::timeout, this, &UnitTraining::Timer1_Timer);

    connect(m_judge, &QPushButton::clicked, this, &UnitTraining::Command5_Click);
    connect(m_toggle, &QPushButton::clicked, this, &UnitTraining::Command4_Click);
    connect(m_scratch, &QPushButton::clicked, this, &UnitTraining::Command6_Click);
    connect(contact, &QPushButton::clicked, this, &UnitTraining::Command1_Click);
    connect(help, &QPushButton::clicked, this, &UnitTraining::Command10_Click);
    connect(first, &QPushButton::clicked, this, &UnitTraining::Command8_Click);
    connect(last, &QPushButton::clicked, this, &UnitTraining::Command9_Click);
    connect(prev, &QPushButton::clicked, this, &UnitTraining::Command2_Click);
    connect(next, &QPushButton::clicked, this, &UnitTraining::Command7_Click);
    connect(exit, &QPushButton::clicked, this, &UnitTraining::Command3_Click);

    // Page Up and Page Down page, as "上页" and "下页" do.
    connect(new QShortcut(QKeySequence(Qt::Key_PageUp), this), &QShortcut::activated, this,
            &UnitTraining::Command2_Click);
    // These shortcuts work anywhere in the window; when no unit is chosen, page does nothing.
    connect(new QShortcut(QKeySequence(Qt::Key_PageDown), this), &QShortcut::activated, this,
            &UnitTraining::Command7_Click);
}

CalculatorWindow *UnitTraining::calculator() const { return m_calculator; }

void UnitTraining::Form_Load()
{
    const QPixmap &background = program().menuBackground;
    // The menu background becomes the window brush only when it was loaded.
    if (!background.isNull()) {
        QPalette p = palette();
        p.setBrush(QPalette::Window, background);
        setPalette(p);
        setAutoFillBackground(true);
    }
    // The hide flag is read before the unit list is filled, so the solution toggle is already
    // disabled when a unit is shown.
    pbpb();
    program().calculatorTarget = 2;
    for (int i = 0; i < 3; ++i) {
        const ui::Line *l = m_hands[i];
        // The lengths come from the starting geometry, before the first tick moves the end points:
        // the minute hand from (810, 840) to (810, 325) gives sqrt(515²) = 515 twips.
        m_handLength[i] = std::sqrt(std::pow(l->y1() - l->y2(), 2) + std::pow(l->x1() - l->x2(), 2));
    }

    m_filling = true;
    m_units->clear();
    // Entry 0 is the no-unit entry, so combo index i holds cache record i.
    m_units->addItem(noUnitEntry());
    const UnitTable &cache = program().unitCache;
    for (int i = 1; i <= cache.count(); ++i)
        m_units->addItem(cache.at(i).name);
    QString selected = noUnitEntry();
    if (auto *map = qobject_cast<UnitMap *>(program().unitMap.data()))
        selected = map->selectedUnit();
    // A unit the list does not hold opens the screen with nothing chosen.
    const int index = std::max(0, m_units->findText(selected, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_units->setCurrentIndex(index);
    m_filling = false;
    // Called directly, because m_filling suppressed the change signal during filling.
    Combo1_Click();
    if (unitChosen()) {
        showUnitControls();
        m_title->hide();
    }
    m_clockTimer->start();
    // The first tick runs at once, so the hands do not show their straight-up start for the first
    // 100 ms.
    Timer1_Timer();
}

void UnitTraining::pbpb()
{
    // mm1 is read leniently, and only the value 1 disables the solution toggle, so solutions stay
    // hidden. When the read fails, the answer box shows "no" and the lock counts as 0.
    const std::optional<int> lock = program().store().readHideFlag(1);
    if (!lock) {
        m_answer->setText(QStringLiteral("no"));
        m_solutionLock = 0;
        return;
    }
    m_solutionLock = *lock;
    if (m_solutionLock == 1)
        m_toggle->setEnabled(false);
}

bool UnitTraining::unitChosen() const { return m_units->currentText() != noUnitEntry(); }

// The label holds "1" or a leading-blank form like " 3", and both parse to the number; an empty
// label parses to 0, which no question has.
int UnitTraining::currentQuestion() const { return int(values::lenientParse(m_current->text())); }

void UnitTraining::showUnitControls()
{
    // These are the controls shared by every unit; the standard answer, the solution and the
    // button panel are handled elsewhere.
    for (QWidget *w : std::initializer_list<QWidget *>{m_current, m_answerCaption, m_mark, m_unitName, m_answerRule,
                                                       m_unitRule, m_question})
        w->show();
}

void UnitTraining::Combo1_Click()
{
    // Choosing the no-unit entry hides only the button panel; the question, mark and labels keep
    // what they last showed.
    if (!unitChosen()) {
        m_buttons->hide();
        return;
    }
    showUnitControls();
    m_buttons->show();
    m_title->hide();
    // If loading fails, the session keeps its previous list, so the count below is that list's
    // count.
    dddstm();
    // e.g. 47 questions: "本题目共有 47道".
    m_countLabel->setText(QStringLiteral("本题目共有") + values::leadingBlankForm(m_session.count()) + QStringLiteral("道"));
    m_countLabel->adjustSize();
    m_countLabel->show();
    m_scratch->setEnabled(true);
}

void UnitTraining::dddstm()
{
    const QString unit = m_units->currentText();
    // On failure, nothing on screen changes apart from the "no" failure marker.
    if (!m_session.load(program().store(), unit)) {
        m_answer->setText(QStringLiteral("no"));
        return;
    }
    m_set = program().content().findContentSet(unit);
    m_pages->clear();
    // Page entries use the leading-blank form (" 1", " 2", ...), which currentQuestion reads back.
    for (int i = 1; i <= m_session.count(); ++i)
        m_pages->addItem(values::leadingBlankForm(i));
    m_unitName->setText(unit);
    m_current->setText(QStringLiteral("1"));
    goye();
    m_markCaption->show();
}

void UnitTraining::goye()
{
    const int k = currentQuestion();
    // The pictures are set even when k is out of range; only the text fields are cleared then.
    m_question->setPicture(ContentStore::questionPicture(m_set, k));
    m_solution->setPicture(ContentStore::solutionPicture(m_set, k));
    m_pages->setEditText(m_current->text());
    if (!m_session.hasQuestion(k)) {
        m_mark->clear();
        m_standard->clear();
        m_number->clear();
        return;
    }
    const UnitQuestionList &list = m_session.questions();
    // A NULL mark or answer shows as empty text.
    m_mark->setText(list.mark(k).value_or(QString()));
    m_standard->setText(list.answer(k).value_or(QString()));
    m_standard->setCursorPosition(0);
    // Shows the question's 题号 from the list, which is what the store marks by, not the position k.
    m_number->setText(QString::number(list.number(k)));
}

void UnitTraining::page(PageKey key, bool leadingBlank)
{
    if (!unitChosen())
        return;
    // e.g. count 10 at question 10: Next gives nullopt, and neither the label nor the question
    // changes.
    const std::optional<int> target = pageTarget(key, currentQuestion(), m_session.count());
    if (!target)
        return;
    // "首页" writes "1" and the other keys write the leading-blank form; both parse to the same
    // number.
    m_current->setText(leadingBlank ? values::leadingBlankForm(*target) : QString::number(*target));
    goye();
}

void UnitTraining::Command8_Click() { page(PageKey::First, false); }
void UnitTraining::Command9_Click() { page(PageKey::Last, true); }
void UnitTraining::Command2_Click() { page(PageKey::Previous, true); }
void UnitTraining::Command7_Click() { page(PageKey::Next, true); }

void UnitTraining::Combo2_Click(int index)
{
    // The index is guarded so that itemText is only read for an existing entry.
    if (!unitChosen() || index < 0 || index >= m_pages->count())
        return;
    m_current->setText(m_pages->itemText(index));
    goye();
}

void UnitTraining::Command5_Click()
{
    if (!unitChosen())
        return;
    const int k = currentQuestion();
    // The mark on screen decides AlreadyMarked, and the program's unit cache is raised when an
    // answer is recorded.
    switch (m_session.judge(program().store(), k, m_answer->text(), m_mark->text(), &program().unitCache)) {
    case TrainingSession::Judgement::Recorded:
        m_mark->setText(ProgressStore::correctMark());
        break;
    case TrainingSession::Judgement::StoreFailed:
        // Failure marker; the mark stays as it was.
        m_answer->setText(QStringLiteral("no"));
        break;
    case TrainingSession::Judgement::NoQuestion:
    case TrainingSession::Judgement::Wrong:
    case TrainingSession::Judgement::AlreadyMarked:
        break;
    }
}

void UnitTraining::Command4_Click()
{
    // Each widget flips on its own hidden state. All three start hidden in build and only this
    // handler changes them, so they show and hide together.
    for (QWidget *w : std::initializer_list<QWidget *>{m_solution, m_standard, m_standardCaption})
        w->setVisible(w->isHidden());
}

void UnitTraining::Command6_Click()
{
    // Created once, as a child of this screen, so it is deleted with the screen.
    if (!m_calculator)
        m_calculator = new CalculatorWindow(this);
    m_calculator->showCalculator();
    m_calculator->setTargetIndex(QStringLiteral("0"));
}

void UnitTraining::Command10_Click() { InstructionsViewer::openAt(this, 4); }

void UnitTraining::Command1_Click() { contactbox::show(this, true); }

void UnitTraining::Command3_Click()
{
    if (auto *map = qobject_cast<UnitMap *>(program().unitMap.data()))
        map->hideWaitLabel();
    close(); // deletes the screen, its calculator with it, and releases the content sets
}

void UnitTraining::Timer1_Timer()
{
    const QTime t = program().clock->now().time();
    const double angles[3] = {clockhands::minuteAngle(t), clockhands::hourAngle(t), clockhands::secondAngle(t)};
    for (int i = 0; i < 3; ++i) {
        ui::Line *hand = m_hands[i];
        // The pivot end stays put and only the free end moves; at 3:00:00 the minute hand ends at
        // (810, 325), and the hour hand, at an angle of about 1.5708, ends at about (1214, 840).
        const QPointF end = clockhands::handEnd({hand->x1(), hand->y1()}, m_handLength[i], angles[i]);
        hand->setPoints(hand->x1(), hand->y1(), end.x(), end.y());
    }
}
