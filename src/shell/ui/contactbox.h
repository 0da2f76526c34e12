#pragma once
class QWidget;

// The small box the "联系作者" buttons open: the program's name, version and licence.
// Modal from unit training, modeless from the exam sheet, evaluation and profile.
namespace contactbox {
void show(QWidget *parent, bool modal);
}
