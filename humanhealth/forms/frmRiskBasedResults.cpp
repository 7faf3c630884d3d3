#include "humanhealth/forms/frmRiskBasedResults.h"

#include "components/quillet/IQuillet.h"
#include "components/spreadsheet/SpreadSheetEditor.h"
#include "humanhealth/forms/GridBlock.h"
#include "humanhealth/forms/frmHTMLRiskOptions.h"
#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/model/modHTMLRiskDocumentation.h"
#include "humanhealth/results/modLandUseRiskResults.h"
#include "platform/com/ComRegistry.h"
#include "platform/runtime/RuntimeFault.h"
#include "platform/ui/ActionNamed.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace humanhealth {

namespace {

struct ToolButton {
    const char* key;
    const char* text;
    const char* tip;
};

// The toolbar in its order; an empty key is a separator. The short texts stand in for the
// buttons' pictures; the tips say what each does.
const ToolButton kResultsButtons[] = {
    {"PrintTool", "Print", "Print"},
    {"CopyToFloppyTool", "File", "Copy to File"},
    {"AddToReport", "Report", "Add To Report"},
    {"Copy", "Copy", "Copy"},
    {"excel", "Excel", "Export To Excel"},
    {"", "", ""},
    {"printradkey", "Rad", "View Radionuclides"},
    {"printnonradkey", "Nonrad", "View Nonradionuclides"},
    {"BothRadAndNonrad", "Both", "View Rad and Nonrad"},
    {"", "", ""},
    {"Carcinogen", "Carc", "View Carcinogens"},
    {"Noncarcinogen", "Noncarc", "View Noncarcinogens"},
    {"CarcinogenAndNoncarcinogen", "Both", "View Carcinogen/Noncarcinogen"},
    {"", "", ""},
    {"1-Residential", "Res", "Residential"},
    {"2-Industrial", "Ind", "Industrial"},
    {"3-Agricultural", "Agr", "Agricultural"},
    {"4-Recreational", "Rec", "Recreational"},
    {"5-Excavation", "Exc", "Excavation"},
};

// Pathway boxes: id, caption, row and column in the frame.
struct PathwayBox {
    int id;
    const char* caption;
    int row;
    int column;
};
const PathwayBox kPathwayBoxes[] = {{1, "Ingestion", 0, 0},  {3, "Dermal", 0, 1},    {5, "Fish", 0, 2},
                                    {8, "Beef", 0, 3},       {9, "All", 0, 4},       {2, "Inhalation", 1, 0},
                                    {4, "External", 1, 1},   {6, "Vegetables", 1, 2}, {7, "Dairy", 1, 3}};

} // namespace

frmRiskBasedResults::frmRiskBasedResults(com::ReportHandOver& reports, QWidget* parent)
    : QDialog(parent), reports_(reports)
{
    setObjectName(QStringLiteral("frmRiskBasedResults"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    resize(800, 458);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    for (const ToolButton& button : kResultsButtons) {
        if (!*button.key) {
            toolbar_->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(button.key);
        QAction* action = toolbar_->addAction(QString::fromLatin1(button.text));
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(button.tip));
        const bool view = RiskResultsView::RadionuclideKeys().contains(key) || RiskResultsView::ClassKeys().contains(key)
                          || RiskResultsView::LandUseKeys().contains(key);
        action->setCheckable(view);
        connect(action, &QAction::triggered, this, [this, key] { ButtonClicked(key); });
    }
    layout->addWidget(toolbar_);

    frame_ = new QGroupBox(QStringLiteral("Pathways"), this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    auto* boxes = new QGridLayout(frame_);
    boxes->setContentsMargins(8, 4, 8, 4);
    for (const PathwayBox& box : kPathwayBoxes) {
        auto* check = new QCheckBox(QString::fromLatin1(box.caption), frame_);
        check->setObjectName(QStringLiteral("chkPathways%1").arg(box.id));
        boxes_[std::size_t(box.id)] = check;
        boxes->addWidget(check, box.row, box.column);
        connect(check, &QCheckBox::clicked, this, [this, id = box.id](bool ticked) { PathwayClicked(id, ticked); });
    }
    auto* frameRow = new QHBoxLayout;
    frameRow->setContentsMargins(4, 0, 4, 0);
    frameRow->addWidget(frame_);
    frameRow->addStretch();
    layout->addLayout(frameRow);

    label_ = new QLabel(QStringLiteral("Human health results"), this);
    label_->setObjectName(QStringLiteral("Label1"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    label_->setFont(font);
    label_->setContentsMargins(8, 0, 0, 0);
    layout->addWidget(label_);

    editor_ = new spreadsheet::SpreadSheetEditor(this);
    editor_->setReadOnly(true);
    layout->addWidget(editor_, 1);

    // Why cells are not numbers: named under the table, where the user reads the results.
    notes_ = new QPlainTextEdit(this);
    notes_->setObjectName(QStringLiteral("Notes"));
    notes_->setReadOnly(true);
    notes_->setMaximumHeight(notes_->fontMetrics().lineSpacing() * 7 + 12);
    notes_->setVisible(false);
    layout->addWidget(notes_);
}

QAction* frmRiskBasedResults::Button(const QString& key) const
{
    return ui::ActionNamed(*toolbar_, key);
}

void frmRiskBasedResults::ShowTheForm()
{
    setWindowTitle(view_.Caption());
    view_.ScenarioID = 1;
    view_.RadioactiveQueryID = 1;
    view_.CarcinogenicQueryID = 1;
    // Ingestion starts ticked, as if the user had ticked it.
    boxes_[1]->setChecked(true);
    PathwayClicked(1, true);
    view_.SetupTheForm();
    Button(QStringLiteral("AddToReport"))->setEnabled(reports_.NumberOfReports() > 0);
    view_.SetPathwayCheckboxProperties();
    Refresh();
    exec();
}

void frmRiskBasedResults::PathwayClicked(int id, bool ticked)
{
    view_.Ticked[std::size_t(id)] = ticked;
    Refresh();
}

void frmRiskBasedResults::Refresh()
{
    runtime::GridContents contents;
    try {
        view_.ViewResults(contents);
    } catch (const std::exception& error) {
        ui::MsgBox(QStringLiteral("The table could not be built (") + ErrorDescription(error) + QStringLiteral(")."),
                   ui::MsgButtons::OkOnly, QString::fromLatin1(kComponentTitle));
    }
    ui::LoadGridContents(*editor_->TheGrid(), contents);
    if (!view_.Title.isEmpty())
        label_->setText(view_.Title);
    notes_->setPlainText(view_.Notes.join(QLatin1Char('\n')));
    notes_->setVisible(!view_.Notes.isEmpty());
    ShowTheStates();
}

void frmRiskBasedResults::ShowTheStates()
{
    for (int id = 1; id <= 9; ++id) {
        boxes_[std::size_t(id)]->setEnabled(view_.Enabled[std::size_t(id)]);
        boxes_[std::size_t(id)]->setChecked(view_.Ticked[std::size_t(id)]);
    }
    for (const auto& [key, enabled] : view_.KeyEnabled)
        if (QAction* action = Button(key)) {
            action->setEnabled(enabled);
            action->setChecked(key == view_.PressedRadionuclideKey || key == view_.PressedClassKey
                               || key == view_.PressedLandUseKey);
        }
}

void frmRiskBasedResults::ButtonClicked(const QString& key)
{
    const ui::EditableGrid& grid = *editor_->TheGrid();
    if (key == QLatin1String("PrintTool"))
        editor_->PrintGrid();
    else if (key == QLatin1String("CopyToFloppyTool"))
        editor_->CopyGridContentsToFile();
    else if (key == QLatin1String("AddToReport"))
        SelfDocument();
    else if (key == QLatin1String("Copy"))
        ForSelectedBlock(grid, [this](int r1, int r2, int c1, int c2) { editor_->CopyToClipboard(r1, r2, c1, c2); });
    else if (key == QLatin1String("excel"))
        ForSelectedBlock(grid, [this](int r1, int r2, int c1, int c2) { editor_->ExportGridToExcel(r1, r2, c1, c2); });
    else if (view_.ViewKey(key))
        Refresh();
}

void frmRiskBasedResults::SelfDocument()
{
    if (reports_.NumberOfReports() < 1) {
        ui::MsgBox(QStringLiteral("You must have at least one available report before using this feature."),
                   ui::MsgButtons::OkOnly, QString::fromLatin1(kComponentTitle));
        return;
    }
    const runtime::Array1<qint32> pathways = view_.SelectedPathwaysInThisView;
    if (!pathways.IsAllocated())
        return;
    frmHTMLRiskOptions options(this);
    options.setResults(codes_[0]);
    options.setModels(codes_[1]);
    options.setScenarioParameters(codes_[2]);
    options.setToxicologicalParameters(codes_[3]);
    for (long i = 1; i <= reports_.NumberOfReports(); ++i)
        options.setAutoDocumentationReportNames(i, reports_.ReportName(i));
    options.setCurrentAutoReportID(reports_.CurrentReport());
    options.ShowHTMLRiskOptions();
    codes_ = {options.Results(), options.Models(), options.ScenarioParameters(), options.ToxicologicalParameters()};
    if (options.Canceled())
        return;
    const long report = options.CurrentAutoReportID();
    reports_.setCurrentReport(report);
    reports_.AddToListOfModifiedReports(report);
    const QString file = reports_.TemporaryFile(report);
    const QString directory = reports_.ReportDirectory(report);

    // Each piece is appended on its own: one that fails is left out and the others follow.
    QStringList failures;
    const auto step = [&failures](const std::function<void()>& write) {
        try {
            write();
        } catch (const std::exception& error) {
            failures << ErrorDescription(error);
        }
    };
    if (codes_[0] == 1)
        step([&] {
            QString error;
            const auto writer =
                com::CreateObject<quillet::IQuillet>(QString::fromLatin1(quillet::kQuilletClassId), &error);
            if (!writer || !writer->MakeTableFromMSFlexGrid(file, label_->text(), editor_->TheGrid(), &error))
                throw RuntimeFault(RuntimeFault::PathFileAccessError, error);
            // A report reader sees why a cell is not a number, as the window's reader does.
            for (const QString& note : view_.Notes)
                if (!writer->AddLineOfText(file, quillet::EscapeHtml(note), 0, true, false, false, true, &error))
                    throw RuntimeFault(RuntimeFault::PathFileAccessError, error);
        });
    namespace doc = modHTMLRiskDocumentation;
    colRiskFunctions& functions = *view_.RiskFunctions;
    const qint32 landUse = view_.ScenarioID;
    const qint32 medium = view_.MediaId;
    for (long i = 1; i <= pathways.UBound(); ++i) {
        const qint32 pathway = pathways(i);
        if (codes_[1] == 1) {
            if (i == 1)
                step([&] {
                    doc::WriteRiskEquationsOut(view_.TypeOfDisplay == kRiskTable, landUse, medium, pathway, functions,
                                               directory, file);
                });
            step([&] {
                doc::IdentifyAndWriteIntakeEquationToHTML(landUse, medium, pathway, view_.AnalysisIndexesForThisView,
                                                          *view_.Profiles, functions, view_.CarcinogenicQueryID,
                                                          directory, file);
            });
        }
        if (codes_[2] == 1)
            step([&] { doc::WriteRiskScenarioParametersToHTML(landUse, medium, pathway, functions, file); });
        if (codes_[3] == 1)
            step([&] {
                doc::WriteToxicologicalParametersToHTML(landUse, medium, pathway, file, view_.RiskFunctions,
                                                        *view_.Profiles);
            });
    }
    if (!failures.isEmpty())
        ui::MsgBox(QStringLiteral("Part of the documentation could not be added to the report (")
                       + failures.join(QStringLiteral("; ")) + QStringLiteral(")."),
                   ui::MsgButtons::OkOnly, QString::fromLatin1(kComponentTitle));
}

} // namespace humanhealth
