#include "app/ui/forms/newworkspace/frmWorkspaceCreationStartupScreen.h"

#include "app/ui/forms/newworkspace/frmWorkspaceFileChoiceForm.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmWorkspaceCreationStartupScreen::frmWorkspaceCreationStartupScreen(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmWorkspaceCreationStartupScreen");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Plexa File Creation");
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel("Plexa will now lead you through a series of steps that will help you convert your comma "
                            "delimited ascii file or Access Database into a Plexa file.");
    text->setWordWrap(true);
    text->setMinimumWidth(360);
    layout->addWidget(text);
    auto* buttons = new QHBoxLayout;
    m_quit = new QPushButton("Quit");
    m_next = new QPushButton("Next >>");
    m_next->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_quit);
    buttons->addWidget(m_next);
    layout->addLayout(buttons);
    connect(m_quit, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(m_next, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    adjustSize();
    modMiscellaneousCode::CenterTheForm(this);
}

void frmWorkspaceCreationStartupScreen::Command1_Click(int index)
{
    hide();
    if (index == 1)
        (new frmWorkspaceFileChoiceForm(parentWidget()))->show();
}
