#include "ecological/forms/ParameterTableWindow.h"

#include "platform/ui/ActionNamed.h"
#include "platform/ui/EditableGrid.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

namespace ecological {

ParameterTableWindow::ParameterTableWindow(QWidget* parent, const Look& look) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(look.objectName));
    setWindowTitle(QString::fromLatin1(look.caption));
    setWindowFlags(look.flags);
    m_grid = new ui::EditableGrid(this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->hide();
    m_output.grid = m_grid;
    m_output.csvName = QString::fromLatin1(look.csvName);
    m_output.reportTitle = QString::fromLatin1(look.reportTitle);
    m_output.noReportMessage = QStringLiteral("No report is open.");
    m_output.reports = &m_reports;

    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(0, 0, 0, 8);
    m_toolbar = modGridOutput::MakeResultToolbar(this, m_output);
    m_body->addWidget(m_toolbar);
}

QAction* ParameterTableWindow::ToolbarButton(const QString& key) const
{
    return ui::ActionNamed(*m_toolbar, key);
}

}  // namespace ecological
