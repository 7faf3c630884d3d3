#include "app/ui/forms/newworkspace/frmCreationProgress.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

frmCreationProgress::frmCreationProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmCreationProgress");
    setWindowTitle("Creating Plexa file . . .");
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel;
    m_label->setObjectName("CreationLabel");
    m_label->setMinimumWidth(380);
    layout->addWidget(m_label);
    m_bar = new QProgressBar;
    m_bar->setObjectName("CreationProgressBar");
    layout->addWidget(m_bar);
    m_sink = std::make_unique<ui::WidgetProgressSink>(nullptr, m_bar, m_label);
    adjustSize();
    modMiscellaneousCode::CenterTheForm(this);
}
