#include "custom/forms/SingleCustomValue.h"

#include "custom/screening/modDecisionGoal.h"
#include "custom/setup/modOstrelHelpers.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrel {

namespace {

QString ZeroMessage(const QString& description)
{
    return QStringLiteral("An error (%1) has occured.  Returning a zero for decision value.").arg(description);
}

} // namespace

frmAnalysisBasedDecisionGoal::frmAnalysisBasedDecisionGoal(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel;
    layout->addWidget(m_label);
    m_list = new QListWidget;
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(300, 340);
    layout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_ok->setDefault(true);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &frmAnalysisBasedDecisionGoal::Confirm);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmAnalysisBasedDecisionGoal::Confirm);
    connect(m_cancel, &QPushButton::clicked, this, &frmAnalysisBasedDecisionGoal::reject);
}

void frmAnalysisBasedDecisionGoal::reject()
{
    // Nothing chosen: the caller abandons its computation.
    m_valueRead = false;
    m_selectedValue = 0;
    QDialog::reject();
}

void frmAnalysisBasedDecisionGoal::Confirm()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= int(m_fields.size()))
        return;
    m_selectedField = m_fields[std::size_t(row)];
    try {
        double value = 0;
        m_valueRead = modOstrelHelpers::RetrieveDoubleByTableIndexer(m_workspace, m_analysisName, m_key, m_selectedField,
                                                              value, m_fieldName,
                                                              [](const QString& text) { ui::MsgBox(text); });
        m_selectedValue = m_valueRead ? value : 0;
    } catch (const dao::DaoError& error) {
        // A contaminant without a row of its own: nothing to read.
        ui::MsgBox(ZeroMessage(error.description()));
        m_valueRead = false;
        m_selectedValue = 0;
    }
    accept();
}

void frmAnalysisBasedDecisionGoal::RetrieveTheSelectedValue(dao::Database& workspace, qint32 key,
                                                            const QString& analysisName, qint32 namesFieldIndex,
                                                            qint32 casNumbersFieldIndex, qint32& selectedField,
                                                            double& selectedValue, QString& fieldName, bool& ok)
{
    ok = false;
    modDecisionGoal::CriterionColumns columns;
    try {
        columns = modDecisionGoal::ListCriterionColumns(workspace, analysisName, namesFieldIndex, casNumbersFieldIndex,
                                                        selectedField);
    } catch (const dao::DaoError& error) {
        ui::MsgBox(ZeroMessage(error.description()));
        selectedValue = 0;
        return;
    }
    m_workspace = workspace;
    m_analysisName = analysisName;
    m_key = key;
    m_fields = columns.fields;
    m_selectedField = selectedField;
    m_fieldName = fieldName;
    m_list->clear();
    m_list->addItems(columns.names);
    if (columns.preselected >= 0)
        m_list->setCurrentRow(columns.preselected);
    m_label->setText(QStringLiteral("Select an analysis for %1.").arg(analysisName));
    setWindowTitle(QStringLiteral("Analysis choices for %1").arg(analysisName));
    QApplication::restoreOverrideCursor();
    adjustSize();
    ui::CenterTheForm(this);
    exec();
    selectedValue = m_selectedValue;
    selectedField = m_selectedField;
    fieldName = m_fieldName;
    ok = m_valueRead;
}

void SingleCustomValue::GetCustomCriteria(dao::Database& workspace, qint32 key, const QString& analysisName,
                                          qint32 namesFieldIndex, qint32 casNumbersFieldIndex, qint32& selectedField,
                                          double& selectedValue, QString& fieldName, bool& ok)
{
    selectedValue = -1E+20;
    frmAnalysisBasedDecisionGoal window(QApplication::activeWindow());
    window.RetrieveTheSelectedValue(workspace, key, analysisName, namesFieldIndex, casNumbersFieldIndex, selectedField,
                                    selectedValue, fieldName, ok);
}

} // namespace ostrel
