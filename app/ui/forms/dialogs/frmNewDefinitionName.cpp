/*
 * Asks for a definition's name and writes it straight into the shared program state, at the slot
 * CurrentSpaceDefinition gives. A refused name shows the reason and leaves the dialog open.
 * m_accepted is what lets a close event through.
 */
#include "app/ui/forms/dialogs/frmNewDefinitionName.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The dialog's layout was measured in twips, 15 to a pixel.
using ui::Twips;

} // namespace

frmNewDefinitionName::frmNewDefinitionName(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName("frmNewDefinitionName");
    setWindowTitle("New Spatial Defintion");
    m_label = new QLabel("New Name", this);
    m_label->setObjectName("Label1");
    m_label->setGeometry(Twips(210, 225, 870, 240));
    m_text = new QLineEdit(this);
    m_text->setObjectName("Text1");
    // The label keeps its text whole in fonts wider than the layout's; the box gives way.
    QRect label = Twips(210, 225, 870, 240);
    // Widens the label to its text if needed, never below the layout's width.
    label.setWidth(std::max(label.width(), m_label->sizeHint().width()));
    // Half of the extra height goes above, which keeps the text centred: a 20 pixel hint against
    // 16 moves the top up by 2. This has to come before setHeight, as it needs the old height.
    label.moveTop(label.top() - (m_label->sizeHint().height() - label.height()) / 2);
    label.setHeight(std::max(label.height(), m_label->sizeHint().height()));
    m_label->setGeometry(label);
    QRect box = Twips(1110, 195, 3195, 300);
    // Moving the left edge keeps the right one, so the box narrows. A label 70 pixels wide from 14
    // has its right edge at 83, and the box then starts at 89.
    box.setLeft(std::max(box.left(), label.right() + 6));
    m_text->setGeometry(box);
    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("Command1");
    m_ok->setGeometry(Twips(1995, 525, 1065, 285));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &frmNewDefinitionName::Command1_Click);
    setFixedSize(4545 / 15, 900 / 15);
    modMiscellaneousCode::CenterTheForm(this);
}

void frmNewDefinitionName::AskForName(QWidget* parent)
{
    frmNewDefinitionName dialog(parent);
    dialog.exec();
}

void frmNewDefinitionName::Command1_Click()
{
    ProgramState& s = State();
    const QString name = m_text->text();
    const QString refusal = modPolygonalCode::NewDefinitionNameRefusal(name, s.SpaceDefinitions);
    if (!refusal.isEmpty()) {
        ui::MsgBox(refusal);
        return;
    }
    // Slots count from 1. With an index outside the range nothing is stored, yet the dialog still
    // ends as accepted.
    if (s.CurrentSpaceDefinition >= 1 && s.CurrentSpaceDefinition <= SpaceDefinitionArrays::MaximumDefinitions)
        s.SpaceDefinitions.Name(s.CurrentSpaceDefinition) = name;
    m_accepted = true;
    accept();
}

void frmNewDefinitionName::closeEvent(QCloseEvent* event)
{
    if (m_accepted)
        event->accept();
    else
        event->ignore();
}
