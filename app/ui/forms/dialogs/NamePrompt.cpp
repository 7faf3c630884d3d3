/*
 * Builds the prompt's controls at fixed positions, without a layout manager, and hands them back
 * unconnected: the calling dialog has to wire both buttons itself. The controls are children of
 * the dialog, which deletes them.
 */
#include "app/ui/forms/dialogs/NamePrompt.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/ui/WindowPlacement.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NamePromptControls LayOutNamePrompt(QDialog& dialog, const QString& caption, const char* okName,
                                    const char* cancelName)
{
    using ui::Twips;
    NamePromptControls c;
    auto* label = new QLabel(caption, &dialog);
    label->setObjectName("Label1");
    label->setGeometry(Twips(240, 240, 3855, 375));
    c.Text = new QLineEdit(&dialog);
    c.Text->setObjectName("Text1");
    c.Text->setGeometry(Twips(240, 600, 4455, 375));
    c.Ok = new QPushButton("OK", &dialog);
    c.Ok->setObjectName(okName);
    c.Ok->setGeometry(Twips(1080, 1080, 1095, 315));
    c.Ok->setDefault(true);
    c.Cancel = new QPushButton("Cancel", &dialog);
    c.Cancel->setObjectName(cancelName);
    c.Cancel->setGeometry(Twips(2520, 1080, 1095, 315));
    // Twips at 15 to a pixel give 357 by 99 pixels. Centring follows, once the size is final.
    dialog.setFixedSize(5355 / 15, 1485 / 15);
    modMiscellaneousCode::CenterTheForm(&dialog);
    return c;
}
