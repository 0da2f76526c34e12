#pragma once
#include <QWidget>

// Form1: the map of the 55 unit peaks.
class UnitMap : public QWidget {
    Q_OBJECT
public:
    explicit UnitMap(QWidget *parent = nullptr);

    // The main menu's "单元地图": creates the map, shows it, centres its panel Picture3
    // and registers it in program().unitMap.
    static UnitMap *open();

    // The unit selected on the map (its Text2), read by training and the unit exam.
    QString selectedUnit() const;
    // The wait label Label62, hidden again by the screens the map opens.
    void hideWaitLabel();
};
