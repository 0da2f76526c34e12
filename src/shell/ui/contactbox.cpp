/*
 * Builds and opens the contact box: one label with the program's name, edition, version and
 * licence from the about values, and an OK button that accepts the dialog.
 */
#include "shell/ui/contactbox.h"

#include "shell/about.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace contactbox {

void show(QWidget *parent, bool modal)
{
    auto *box = new QDialog(parent);
    box->setObjectName(QStringLiteral("contactBox"));
    // Deleting on close frees the box in both modes, since show() returns at once and nothing here
    // keeps the pointer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("联系作者"));
    auto *layout = new QVBoxLayout(box);
    auto *text = new QLabel(QStringLiteral("<p style='font-size:15px'><b>%1</b>（%2）</p>"
                                           "<p>版本 %3</p><p>%4</p>"
                                           "<p>欢迎提出意见和建议。</p>")
                                .arg(about::kProgramName, about::kEdition, about::kVersion, about::kLicence),
                            box);
    text->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
    layout->addWidget(buttons);
    // A modal box blocks in exec() until OK or close; a modeless one returns immediately.
    if (modal)
        box->exec();
    else
        box->show();
}

} // namespace contactbox
