#pragma once
#include "exams/trainingsession.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;
class ContentSet;
class CalculatorWindow;
namespace ui {
class Image;
class Label;
class Line;
class Picture;
} // namespace ui

// Form2: unit training. The pupil pages through the ordinary questions of one unit,
// types answers and has them judged; a first correct answer is recorded.
class UnitTraining : public QWidget {
    Q_OBJECT
public:
    explicit UnitTraining(QWidget *parent = nullptr);
    ~UnitTraining() override;

    // The map's "单元训练": creates the screen on the map's selected unit, shows it,
    // and registers it in program().training. The map centres its panel.
    static UnitTraining *open();

    static QString noUnitEntry() { return QStringLiteral("请选择题目"); }

    // Handlers, public so the map and the tests can drive the screen as a pupil would.
    void Form_Load();
    void Combo1_Click();
    void Combo2_Click(int index);
    void Command8_Click(); // 首页
    void Command9_Click(); // 尾页
    void Command2_Click(); // 上页
    void Command7_Click(); // 下页
    void Command5_Click(); // 结果评判
    void Command4_Click(); // 解答开关
    void Command6_Click(); // 电子草纸
    void Command10_Click(); // 使用说明
    void Command1_Click(); // 联系作者
    void Command3_Click(); // 退 出
    void Timer1_Timer();

    const TrainingSession &session() const { return m_session; }
    CalculatorWindow *calculator() const;

private:
    void build();
    void pbpb();
    void dddstm();
    void goye();
    bool unitChosen() const;
    int currentQuestion() const;
    void page(PageKey key, bool leadingBlank);
    void showUnitControls();

    TrainingSession m_session;
    const ContentSet *m_set = nullptr;
    int m_solutionLock = 0;
    double m_handLength[3] = {0, 0, 0}; // Line1, Line2, Line3
    bool m_filling = false;

    ui::Picture *m_panel = nullptr;   // Picture1
    ui::Picture *m_side = nullptr;    // Picture2
    ui::Picture *m_buttons = nullptr; // Picture3
    ui::Picture *m_clock = nullptr;   // Picture6
    ui::Label *m_title = nullptr;     // Label5
    ui::Label *m_unitName = nullptr;  // Label1
    ui::Line *m_unitRule = nullptr;   // Line5
    ui::Image *m_question = nullptr;  // Image1
    ui::Label *m_answerCaption = nullptr; // Label2
    QLineEdit *m_answer = nullptr;    // Text1
    ui::Line *m_answerRule = nullptr; // Line4
    QLineEdit *m_number = nullptr;    // Text3
    ui::Label *m_standardCaption = nullptr; // Label11
    QLineEdit *m_standard = nullptr;  // Text2
    ui::Label *m_markCaption = nullptr; // Label3
    ui::Label *m_mark = nullptr;      // Label4
    ui::Image *m_solution = nullptr;  // Image2
    ui::Label *m_countLabel = nullptr; // Label9
    ui::Label *m_current = nullptr;   // Label7
    ui::Line *m_hands[3] = {nullptr, nullptr, nullptr}; // Line1 minute, Line2 hour, Line3 second
    QComboBox *m_units = nullptr;     // Combo1
    QComboBox *m_pages = nullptr;     // Combo2
    QPushButton *m_judge = nullptr;   // Command5
    QPushButton *m_toggle = nullptr;  // Command4
    QPushButton *m_scratch = nullptr; // Command6
    ui::Label *m_displayNote = nullptr; // Label10
    QTimer *m_clockTimer = nullptr;   // Timer1
    QPointer<CalculatorWindow> m_calculator;
};
