/*
 * Adds the buttons to the caller's layout and lets each write its answer into the caller's flag
 * before hiding the dialog, which ends a running exec().
 */
#include "app/ui/forms/dialogs/OkCancelRow.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

OkCancelButtons AddHidingOkCancelRow(QDialog& dialog, QBoxLayout& layout, bool& canceled)
{
    OkCancelButtons b;
    auto* buttons = new QHBoxLayout;
    b.Ok = new QPushButton(QStringLiteral("OK"));
    b.Ok->setObjectName("cmdOK");
    b.Cancel = new QPushButton(QStringLiteral("Cancel"));
    b.Cancel->setObjectName("cmdCancel");
    buttons->addStretch(1);
    buttons->addWidget(b.Ok);
    buttons->addWidget(b.Cancel);
    layout.addLayout(buttons);
    // The flag is captured by reference and stays untouched until a click, so the caller presets
    // it.
    QObject::connect(b.Ok, &QPushButton::clicked, &dialog, [&dialog, &canceled] {
        canceled = false;
        dialog.hide();
    });
    QObject::connect(b.Cancel, &QPushButton::clicked, &dialog, [&dialog, &canceled] {
        canceled = true;
        dialog.hide();
    });
    return b;
}
