/*
 * Lets the user match nine kinds of information, the roles 0 to 8, to the columns of the import
 * source, and then creates the workspace from them. A change in a combo records all nine choices
 * in State().PrimaryDataColumns, counted from 1. Next checks these, hides the step and calls
 * CreateWorkspaceFromData, handing it callbacks for the data editor, for opening the workspace and
 * for a changed file. A failed scan brings the step back; otherwise HandOn ends it.
 */
#include "app/ui/forms/newworkspace/frmColumnDefinitionsForm.h"

#include "app/ui/forms/newworkspace/DataEditorForImport.h"

#include "app/ui/forms/newworkspace/frmCreationProgress.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modFileCommands.h"
#include "app/ui/forms/newworkspace/frmWorkspaceFileChoiceForm.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// Top to bottom: easting, northing, depth, CAS number, name, value, detect, media, date.
constexpr int kRowOrder[9] = {2, 3, 4, 1, 0, 5, 6, 7, 8};
constexpr int kMediaRole = 7;

} // namespace

QString frmColumnDefinitionsForm::RoleCaption(int role)
{
    // Indexed by role, not by row on the form; the role must be 0 to 8, as nothing checks it here.
    static const char* const captions[9] = {"Contaminant Name*", "CAS Number", "Easting*", "Northing*", "Depth*",
                                            "Values*", "Detect Qualifier", "Media Id", "Date"};
    return captions[role];
}

// The constructor names the same five roles when it adds "(None)", so the two lists must be
// changed together.
bool frmColumnDefinitionsForm::RoleMayBeMissing(int role)
{
    return role == 1 || role == 4 || role == 6 || role == 7 || role == 8;
}

frmColumnDefinitionsForm::frmColumnDefinitionsForm(const modWizardChecks::SourceColumns& source, QWidget* parent)
    : WizardStepDialog(parent), m_source(source)
{
    setObjectName("frmColumnDefinitionsForm");
    setWindowTitle("Matching Headers with Categories");
    auto* layout = new QGridLayout(this);
    auto* text = new QLabel("Plexa has found the following columns of data in your file. These columns need to be "
                            "matched to information types  required (*) or  useful during analysis.");
    text->setWordWrap(true);
    layout->addWidget(text, 0, 0, 1, 2);
    auto* category = new QLabel("Information Category");
    auto* headers = new QLabel("Column Headers");
    QFont bold = category->font();
    bold.setBold(true);
    category->setFont(bold);
    headers->setFont(bold);
    layout->addWidget(category, 1, 0);
    layout->addWidget(headers, 1, 1);
    for (int row = 0; row < 9; ++row) {
        const int role = kRowOrder[row];
        // Grid rows 0 and 1 hold the text and the headings, so the nine roles take rows 2 to 10
        // and the buttons row 11.
        layout->addWidget(new QLabel(RoleCaption(role)), row + 2, 0);
        auto* combo = new QComboBox;
        combo->setObjectName(QString("Combo1_%1").arg(role));
        combo->setMinimumWidth(220);
        // Stored by role although laid out by row: the first row shows role 2, whose combo goes
        // into slot 2.
        m_combos[std::size_t(role)] = combo;
        layout->addWidget(combo, row + 2, 1);
    }
    auto* buttons = new QHBoxLayout;
    m_buttons[1] = new QPushButton("<< Back");
    m_buttons[0] = new QPushButton("Cancel");
    m_buttons[2] = new QPushButton("Next >>");
    m_buttons[2]->setDefault(true);
    buttons->addStretch(1);
    // This is the order on screen, Back, Cancel, Next; Command3_Click goes by the index, not the
    // place.
    for (int index : {1, 0, 2}) {
        buttons->addWidget(m_buttons[std::size_t(index)]);
        connect(m_buttons[std::size_t(index)], &QPushButton::clicked, this, [this, index] { Command3_Click(index); });
    }
    layout->addLayout(buttons, 11, 0, 1, 2);

    // Load: every role starts on column (role mod n) + 1; the lists of optional roles end
    // with "(None)", whose position n + 1 means no column.
    ProgramState& state = State();
    // Combo1_Click records nothing unless the bounds are 0 and 8, so the array gets its size
    // before the first call.
    state.PrimaryDataColumns.ReDim(0, 8);
    const long n = state.TotalNumberOfImportColumns;
    for (int role = 0; role < 9; ++role) {
        QComboBox* combo = m_combos[std::size_t(role)];
        for (long c = 1; c <= n; ++c)
            combo->addItem(state.ImportColumnNames(c));
        // With 5 columns, role 7 starts at index 2, which is column 3. The test for n also keeps
        // the remainder from dividing by zero.
        if (n > 0)
            combo->setCurrentIndex(int(role % n));
    }
    // Added after the columns, the entry gets index n and is recorded as n + 1: with 12 columns,
    // 13.
    for (int role : {1, 4, 6, 7, 8})
        m_combos[std::size_t(role)]->addItem("(None)");
    // Called directly because the signals are connected only afterwards; filling the lists thus
    // records no half-finished choices.
    Combo1_Click();
    for (QComboBox* combo : m_combos)
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    adjustSize();
    modMiscellaneousCode::CenterTheForm(this);
}

void frmColumnDefinitionsForm::Combo1_Click()
{
    // A list without a choice (emptied while the window goes) or a state that no longer
    // holds the roles (reset under the window) has nothing to record.
    ProgramState& state = State();
    if (state.PrimaryDataColumns.LBound() != 0 || state.PrimaryDataColumns.UBound() != 8)
        return;
    // All combos are tested before the first write, so the state never gets a mix of new and old
    // choices.
    for (const QComboBox* combo : m_combos)
        if (combo->currentIndex() < 0)
            return;
    for (int role = 0; role < 9; ++role)
        state.PrimaryDataColumns(role) = m_combos[std::size_t(role)]->currentIndex() + 1;
}

void frmColumnDefinitionsForm::Command3_Click(int index)
{
    // The next window gets this window's parent, not this window, which HandOn deletes along with
    // its children.
    if (index == 1) {
        (new frmWorkspaceFileChoiceForm(parentWidget()))->show();
        HandOn();
    } else if (index == 2) {
        Next();
    } else if (index == 0) {
        QuitConversion();
    }
}

void frmColumnDefinitionsForm::Next()
{
    ProgramState& state = State();
    state.LastCheckPassed = true;
    // One more than the column count is the "(None)" entry: 13 with 12 columns means that no media
    // column was chosen.
    if (state.PrimaryDataColumns(kMediaRole) == state.TotalNumberOfImportColumns + 1) {
        const ui::MsgResult answer = ui::MsgBox(
            "Warning:  If you do not select a media identification column, Plexa will assign a default data type of "
            "BASIC. If later you wish to use the human health or ecological risk models, you will need to specify one "
            "of the standard media types (soil, surfacewater etc.) Do you wish to stop and specify a media column now?",
            ui::MsgButtons::YesNoCancel, {}, ui::MsgIcon::Exclamation);
        if (answer == ui::MsgResult::Yes)
            state.LastCheckPassed = false;
    }
    if (!state.LastCheckPassed)
        return;
    // The step stays for the user to choose again.
    const modImportValidation::CheckResult distinct = modImportValidation::CheckRequiredRolesUseDistinctColumns(
        state.PrimaryDataColumns, state.ImportColumnNames);
    if (!distinct.ok) {
        ui::MsgBox(distinct.message, ui::MsgButtons::OkOnly, {}, ui::MsgIcon::Exclamation);
        state.LastCheckPassed = false;
        return;
    }
    hide();

    // Closing the progress window deletes it, even while the creation is running. The QPointer
    // then turns null, so the callbacks and the code after the creation test it before use.
    QPointer<frmCreationProgress> progress = new frmCreationProgress(parentWidget());
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->show();
    modWorkspaceCreation::CreationRequest request;
    request.ImportType = m_source.FileType;
    request.ImportPath = state.ImportFileName;
    request.ImportTableName = m_source.TableName;
    // Without risk parameters the request keeps the values it was constructed with.
    if (state.RiskParameters) {
        request.TargetRisk = state.RiskParameters->TargetRisk();
        request.TargetHealthIndex = state.RiskParameters->TargetIndex();
    }
    request.Progress = progress->Sink();
    request.ReviewOriginalData = [progress](dao::Database& db, const runtime::Array1<long>& primaryDataColumns) {
        // The progress window makes way for the data editor and returns after it, if it still
        // exists.
        if (progress)
            progress->hide();
        // The staging table has one field besides the import columns, TableIndexer: 13 fields mean
        // 12 import columns.
        const long importColumns = long(db.TableDefs().Item("Original Data").Fields().size()) - 1;
        bool ok = false;
        ShowDataEditorForImport(db, primaryDataColumns, importColumns, "Original Data", ok);
        if (progress)
            progress->show();
        return ok;
    };
    request.OpenWorkspace = [progress](ProgramState&) {
        if (progress)
            progress->hide();
        frmTheMainForm* main = frmTheMainForm::Instance();
        // Without a main window the answer is false, as it is when opening fails.
        return main && main->OpenTheWorkspace();
    };
    request.AskAboutChangedFile = &modFileCommands::AskAboutChangedFile;
    const modWorkspaceCreation::CreationResult result = modWorkspaceCreation::CreateWorkspaceFromData(request);
    if (progress) {
        progress->hide();
        // Hiding a window does not set off WA_DeleteOnClose, so it is deleted explicitly.
        progress->deleteLater();
    }
    for (const QString& message : result.Messages)
        ui::MsgBox(message);
    for (const QString& warning : result.Warnings)
        ui::MsgBox(warning);
    // HandOn has not run at this point, so the combos keep their choices, Next can be pressed
    // again, and closing the window still ends the wizard.
    if (result.ScanFailed) {
        // The source could not be read as the roles say: the user may change them or leave.
            show();
        return;
    }
    // Other failures also end here, after their messages were shown above; only a failed scan
    // keeps the step.
    HandOn();
}
