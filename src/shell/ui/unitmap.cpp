#include "shell/ui/unitmap.h"

#include "shell/ui/program.h"

UnitMap::UnitMap(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
}

UnitMap *UnitMap::open()
{
    auto *map = new UnitMap;
    program().unitMap = map;
    map->show();
    return map;
}

QString UnitMap::selectedUnit() const { return QStringLiteral("请选择题目"); }

void UnitMap::hideWaitLabel() {}
