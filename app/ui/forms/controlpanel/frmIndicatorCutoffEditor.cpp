#include "app/ui/forms/controlpanel/frmIndicatorCutoffEditor.h"

#include "app/modelling/interpolation/modCutoffCDFCheck.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/ui/forms/controlpanel/frmEditCutoff.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/logic/controlpanel/CutoffSlots.h"
#include "app/workspace/ProgramState.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

using ui::Twips;

} // namespace

frmIndicatorCutoffEditor::frmIndicatorCutoffEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmIndicatorCutoffEditor");
    setWindowTitle("Indicator Cutoffs");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The buttons end 3165 twips down: the client area holds them whole.
    setFixedSize(3705 / 15, 3255 / 15);
    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    m_list->setGeometry(Twips(0, 0, 3705, 2790));
    auto button = [this](const char* name, const char* caption, QRect place) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        b->setAutoDefault(false);
        return b;
    };
    m_new = button("cmdNew", "New", Twips(0, 2880, 690, 285));
    m_edit = button("cmdEdit", "Edit", Twips(720, 2880, 570, 285));
    m_delete = button("cmdDelete", "Delete", Twips(1320, 2880, 690, 285));
    m_checkCdf = button("Command1", "Check CDF", Twips(2040, 2880, 1050, 285));
    m_ok = button("cmdOk", "OK", Twips(3120, 2880, 570, 285));
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { SetCommandButtonEnabledProperties(); });
    connect(m_new, &QPushButton::clicked, this, &frmIndicatorCutoffEditor::cmdNew_Click);
    connect(m_edit, &QPushButton::clicked, this, &frmIndicatorCutoffEditor::cmdEdit_Click);
    connect(m_delete, &QPushButton::clicked, this, &frmIndicatorCutoffEditor::cmdDelete_Click);
    connect(m_checkCdf, &QPushButton::clicked, this, &frmIndicatorCutoffEditor::Command1_Click);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::hide);
    SetCommandButtonEnabledProperties();
}

void frmIndicatorCutoffEditor::ShowCutoffEditor(colBasicCorrelationModels& models, clsIndicatorCutoffs& cutoffs,
                                                clsSetOfVariographyParameters& variography)
{
    m_models = &models;
    m_cutoffs = &cutoffs;
    m_variography = &variography;
    PopulateListBoxWithIndicatorCutoffs(cutoffs);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    SetCommandButtonEnabledProperties();
    modMiscellaneousCode::CenterTheForm(this);
    exec();
}

void frmIndicatorCutoffEditor::UnloadTheForm()
{
    m_unloading = true;
    close();
}

void frmIndicatorCutoffEditor::PopulateListBoxWithIndicatorCutoffs(const clsIndicatorCutoffs& cutoffs)
{
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (qint32 i = 1; i <= cutoffs.NumberOfCutoffs() && i <= clsIndicatorCutoffs::HighestSlot; ++i)
        m_list->addItem(modModeling::CutoffKey(cutoffs.CutoffValue(i)));
    m_list->setCurrentRow(-1);
}

void frmIndicatorCutoffEditor::SetCommandButtonEnabledProperties()
{
    const bool selected = m_list->currentRow() >= 0 && m_list->currentItem() && m_list->currentItem()->isSelected();
    m_new->setEnabled(m_list->count() < uilogic::MaximumCutoffs);
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
    m_ok->setEnabled(true);
}

void frmIndicatorCutoffEditor::CheckNewCutoffValue(double value, const clsIndicatorCutoffs& cutoffs, bool& ok)
{
    const QString problem = uilogic::CheckNewCutoffValue(value, cutoffs);
    ok = problem.isEmpty();
    if (!ok)
        ui::MsgBox(problem);
}

bool frmIndicatorCutoffEditor::AskValue(double& value)
{
    if (askValue)
        return askValue(value);
    frmEditCutoff dialog(this);
    bool canceled = true;
    dialog.ShowCutoffEditor(value, canceled);
    dialog.UnloadTheForm();
    return !canceled;
}

void frmIndicatorCutoffEditor::Report(const QString& problem)
{
    if (!problem.isEmpty())
        ui::MsgBox(problem);
    Refill();
}

void frmIndicatorCutoffEditor::Refill()
{
    PopulateListBoxWithIndicatorCutoffs(*m_cutoffs);
    SetCommandButtonEnabledProperties();
}

void frmIndicatorCutoffEditor::cmdNew_Click()
{
    if (!m_cutoffs)
        return;
    double value = modModeling::NoValueMarker;
    if (!AskValue(value))
        return;
    Report(uilogic::AddCutoff({*m_models, *m_cutoffs, *m_variography}, value));
}

void frmIndicatorCutoffEditor::cmdEdit_Click()
{
    const int row = m_list->currentRow();
    if (!m_cutoffs || row < 0)
        return;
    double value = m_cutoffs->CutoffValue(row + 1);
    if (!AskValue(value))
        return;
    Report(uilogic::EditCutoff({*m_models, *m_cutoffs, *m_variography}, row + 1, value));
}

void frmIndicatorCutoffEditor::cmdDelete_Click()
{
    const int row = m_list->currentRow();
    if (!m_cutoffs || row < 0)
        return;
    Report(uilogic::DeleteCutoff({*m_models, *m_cutoffs, *m_variography}, row + 1));
}

void frmIndicatorCutoffEditor::Command1_Click()
{
    if (!m_cutoffs)
        return;
    const ProgramState& s = State();
    bool result = false;
    modCutoffCDFCheck::CheckIndicatorCutoffCDF(s.DataX, s.DataY, s.DataZ, s.DataValues, s.DataIsIncluded,
                                               s.DataIsThreeDimensional, useOnlySelectedData, *m_cutoffs, result);
}

void frmIndicatorCutoffEditor::closeEvent(QCloseEvent* event)
{
    if (m_unloading) {
        event->accept();
        return;
    }
    // The close box ends the editor like "OK": the changes made so far stay.
    event->ignore();
    hide();
}
