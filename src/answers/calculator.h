#pragma once
// The calculator and scratch pad without its window: the working line, the scratch line,
// the pending operation with its first operand, and the target index. The window dov
// shows this state and forwards its keys here.
#include <QString>
#include <optional>

class Calculator {
public:
    // Pending operation: 0 none, 1 add, 2 subtract, 3 multiply, 4 divide, 5 power.
    enum Operation { None = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4, Power = 5 };

    // The keys outside the symbol grid: the arithmetic keys and the two exchange keys.
    enum class Key {
        Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
        Point,       // "."
        Delete,      // "DEL"
        Start,       // "开始"
        Add, Subtract, Multiply, Divide, Power, // "+" "-" "×" "÷" "乘方"
        Equals,      // "="
        ToScratch,   // "<="
        FromScratch, // "=>"
        Slash,       // "/"
    };

    static constexpr int kSymbolCount = 16;
    // Caption and appended text of symbol key i (0..15): "分之", "又", ..., "乘方" appends "^".
    static QString symbolCaption(int index);
    static QString symbolText(int index);
    // The key with this caption among the arithmetic and exchange keys ("7", "DEL", "乘方",
    // "<=", ...); none for an unknown caption.
    static std::optional<Key> keyForCaption(const QString &caption);
    static QString caption(Key key);

    // Symbol key i appends its text to the working line; an index outside 0..15 does nothing.
    void pressSymbol(int index);
    void press(Key key);

    QString workingLine() const { return m_working; }
    QString scratchLine() const { return m_scratch; }
    int pendingOperation() const { return m_operation; }
    QString firstOperand() const { return m_firstOperand; }
    QString targetIndex() const { return m_targetIndex; }

    // Typing from the keyboard replaces a line's text (a message shown in the working line
    // is then gone).
    void setWorkingLine(const QString &text);
    void setScratchLine(const QString &text) { m_scratch = text; }
    // Returns true when the text changed.
    bool setTargetIndex(const QString &text);

    // The working line shows a message ("除数不能为0", "无实数结果", "结果太大") instead of
    // a result. It is not a value: the next key starts from an empty working line, and
    // neither "<=" nor "插入" copies it anywhere.
    bool showsMessage() const { return m_message; }
    // Drops a shown message, leaving the working line empty.
    void clearMessage();

    // The answer box "插入" fills in an exam: the target index's numeric value taken to the
    // nearest whole number (halves away from zero); none when it is beyond any index.
    std::optional<int> targetBox() const;

    // The number at the start of the text after any leading U+0020 blanks: optional sign,
    // digits with at most one ".", optional exponent ("e" or "E", optional sign, digits).
    // A text that does not start with a number is 0 ("3分之2" is 3, "" is 0, "-" is 0).
    // A number beyond the double range gives an infinity.
    static double numericValue(const QString &text);
    // A result as the working line shows it: the nearest value with at most 15 significant
    // digits, in plain decimal notation without digit grouping, trailing zeros after the
    // point and a bare trailing point dropped ("0.333333333333333", "3.5", "6"). Exponent
    // notation when the rounded magnitude is 1E+15 or more or below 0.00001 (1E-5): the
    // significant digits with a point after the first, "E", the exponent's sign and its
    // digits without leading zeros ("1.5E+20", "1E+15", "2.5E-7"). Negative zero is "0".
    // The text reads back through numericValue to the same 15-digit value.
    static QString resultText(double value);

    static QString divisionByZeroMessage() { return QStringLiteral("除数不能为0"); }
    static QString noRealResultMessage() { return QStringLiteral("无实数结果"); }
    static QString tooLargeMessage() { return QStringLiteral("结果太大"); }

private:
    void append(const QString &text);
    void startOperation(Operation op);
    void equals();
    void showMessage(const QString &text);

    QString m_working;
    QString m_scratch;
    QString m_targetIndex;
    QString m_firstOperand;
    int m_operation = None;
    bool m_message = false;
};
