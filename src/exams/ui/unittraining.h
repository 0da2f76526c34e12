#pragma once
#include <QWidget>

// Form2: unit training, question by question, with judging and recording.
class UnitTraining : public QWidget {
    Q_OBJECT
public:
    explicit UnitTraining(QWidget *parent = nullptr);

    // The map's "单元训练": creates the screen on the map's selected unit, shows it,
    // centres its panel Picture1 and Label10, and registers it in program().training.
    static UnitTraining *open();
};
