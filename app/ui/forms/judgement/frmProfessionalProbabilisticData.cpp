/*
 * Builds the modal entry dialog for a new data set, loads it from the caller's entries and writes
 * the boxes back into them after OK. Apart from the two combo boxes, which the hard-data lists
 * manage, the input boxes are not kept in members but looked up by object name, so the names given
 * in the constructor tie filling, checking and reading together. OK runs the entry check first;
 * Cancel, Escape and the window's close button all end in the cancel handler. m_canceled carries
 * the outcome, and only an unload request lets the window really close.
 */
#include "app/ui/forms/judgement/frmProfessionalProbabilisticData.h"

#include "app/ui/forms/judgement/HardDataLists.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/logic/judgement/ProfessionalJudgmentRules.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name is what Box() later searches for. The box has no parent here; it gets one when
// its layout is attached to the dialog.
QLineEdit* NewBox(const char* name)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Fifteen significant digits keep a typed decimal as it was: 0.1 shows as 0.1, where 17 digits
// would show 0.10000000000000001.
QString General(double value) { return QString::number(value, 'g', 15); }

// The parse result is not looked at; starting from 0 gives the value a defined start. Called only
// after OK has passed the entry check.
double NumberOf(const QLineEdit* box)
{
    double value = 0;
    runtime::TryParseNumber(box->text(), value);
    return value;
}

} // namespace

frmProfessionalProbabilisticData::frmProfessionalProbabilisticData(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmProfessionalProbabilisticData");
    setWindowTitle("New Professional Judgment Data");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel("Name"), 0, 0);
    top->addWidget(NewBox("txtName"), 0, 1);
    top->addWidget(new QLabel("Threshold"), 1, 0);
    top->addWidget(NewBox("txtThreshold"), 1, 1);
    layout->addLayout(top);

    auto* hard = new QGroupBox("Hard Data");
    auto* hardLayout = new QGridLayout(hard);
    m_media = new QComboBox;
    m_media->setObjectName("cmbMediaType");
    m_names = new QComboBox;
    m_names->setObjectName("cmbChemicalName");
    hardLayout->addWidget(new QLabel("Media"), 0, 0);
    hardLayout->addWidget(m_media, 0, 1);
    hardLayout->addWidget(new QLabel("Name"), 1, 0);
    hardLayout->addWidget(m_names, 1, 1);
    layout->addWidget(hard);

    auto* range = new QGroupBox("Coordinate Range");
    auto* grid = new QGridLayout(range);
    grid->addWidget(new QLabel("Minimum"), 0, 1);
    grid->addWidget(new QLabel("Maximum"), 0, 2);
    grid->addWidget(new QLabel("Resolution"), 0, 3);
    // One row per axis: the caption, then the object names for minimum, maximum and resolution.
    // Row 0 of the grid holds the headings, so r = 1, c = 2 puts txtMaximumNorthing in grid row 2,
    // column 2.
    const char* axes[3][4] = {{"Easting", "txtMinimumEasting", "txtMaximumEasting", "txtEastingResolution"},
                              {"Northing", "txtMinimumNorthing", "txtMaximumNorthing", "txtNorthingResolution"},
                              {"Depth", "txtMinimumDepth", "txtMaximumDepth", "txtDepthResolution"}};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(QString::fromLatin1(axes[r][0])), r + 1, 0);
        for (int c = 1; c <= 3; ++c)
            grid->addWidget(NewBox(axes[r][c]), r + 1, c);
    }
    layout->addWidget(range);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    ok->setObjectName("Command1");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel");
    cancel->setObjectName("cmdCancelButton");
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &frmProfessionalProbabilisticData::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &frmProfessionalProbabilisticData::cmdCancelButton_Click);
    // Made last because it takes the two combo boxes created above.
    m_lists = std::make_unique<HardDataLists>(m_media, m_names);
}

// Defined here, where HardDataLists is a complete type; the header only declares it, and the
// unique_ptr needs the full class to delete it.
frmProfessionalProbabilisticData::~frmProfessionalProbabilisticData() = default;

// Searches the whole child tree and gives null for an unknown name. Fill, the entry check and the
// read-back rely on finding their boxes, so a name changed in the constructor has to change there
// too.
QLineEdit* frmProfessionalProbabilisticData::Box(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}

void frmProfessionalProbabilisticData::Fill(const modProfessionalJudgmentData::NewDataSetEntries& e,
                                            const modProfessionalJudgmentData::HardDataChoices& choices)
{
    Box("txtName")->setText(e.Name);
    Box("txtThreshold")->setText(General(e.Threshold));
    Box("txtMinimumEasting")->setText(General(e.Extent.EastingMinimum()));
    Box("txtMaximumEasting")->setText(General(e.Extent.EastingMaximum()));
    Box("txtMinimumNorthing")->setText(General(e.Extent.NorthingMinimum()));
    Box("txtMaximumNorthing")->setText(General(e.Extent.NorthingMaximum()));
    Box("txtMinimumDepth")->setText(General(e.Extent.VerticalMinimum()));
    Box("txtMaximumDepth")->setText(General(e.Extent.VerticalMaximum()));
    // Resolutions are whole numbers, so they are written as integers rather than through General.
    Box("txtEastingResolution")->setText(QString::number(e.EastingResolution));
    Box("txtNorthingResolution")->setText(QString::number(e.NorthingResolution));
    Box("txtDepthResolution")->setText(QString::number(e.DepthResolution));
    // The dialog always starts at "None Yet": a data set's hard data is chosen afresh.
    m_lists->Fill(choices, 0);
}

bool frmProfessionalProbabilisticData::ShowNewProbabilisticDataForm(modProfessionalJudgmentData::NewDataSetEntries& e,
                                                                    const modProfessionalJudgmentData::HardDataChoices& choices)
{
    Fill(e, choices);
    // Set before the dialog runs, so that any ending other than an accepted OK counts as cancelled
    // and leaves the caller's entries untouched.
    m_canceled = true;
    modMiscellaneousCode::CenterTheForm(this);
    exec();
    if (m_canceled)
        return false;
    e.Name = Box("txtName")->text();
    e.Threshold = NumberOf(Box("txtThreshold"));
    e.Extent.setEastingMinimum(NumberOf(Box("txtMinimumEasting")));
    e.Extent.setEastingMaximum(NumberOf(Box("txtMaximumEasting")));
    e.Extent.setNorthingMinimum(NumberOf(Box("txtMinimumNorthing")));
    e.Extent.setNorthingMaximum(NumberOf(Box("txtMaximumNorthing")));
    e.Extent.setVerticalMinimum(NumberOf(Box("txtMinimumDepth")));
    e.Extent.setVerticalMaximum(NumberOf(Box("txtMaximumDepth")));
    // The conversion drops the fraction: 12.7 becomes 12.
    e.EastingResolution = qint32(NumberOf(Box("txtEastingResolution")));
    e.NorthingResolution = qint32(NumberOf(Box("txtNorthingResolution")));
    e.DepthResolution = qint32(NumberOf(Box("txtDepthResolution")));
    e.HardDataChemicalId = m_lists->Chosen();
    return true;
}

bool frmProfessionalProbabilisticData::CheckTheEntries()
{
    // The rules get the raw texts, not parsed numbers, so an empty or unreadable box can still be
    // told from a 0.
    uilogic::NewDataSetTexts t;
    t.Name = Box("txtName")->text();
    t.Threshold = Box("txtThreshold")->text();
    t.MinimumEasting = Box("txtMinimumEasting")->text();
    t.MaximumEasting = Box("txtMaximumEasting")->text();
    t.MinimumNorthing = Box("txtMinimumNorthing")->text();
    t.MaximumNorthing = Box("txtMaximumNorthing")->text();
    t.MinimumDepth = Box("txtMinimumDepth")->text();
    t.MaximumDepth = Box("txtMaximumDepth")->text();
    t.EastingResolution = Box("txtEastingResolution")->text();
    t.NorthingResolution = Box("txtNorthingResolution")->text();
    t.DepthResolution = Box("txtDepthResolution")->text();
    const uilogic::EntryCheck check = uilogic::CheckTheEntries(t);
    if (check.ok)
        return true;
    ui::MsgBox(check.message);
    // The check names the box to correct; a name that matches no box leaves the focus where it is.
    if (QLineEdit* box = Box(check.focus))
        box->setFocus();
    return false;
}

// A refused entry returns before the flag changes, so the dialog stays open with the texts as
// typed.
void frmProfessionalProbabilisticData::Command1_Click()
{
    if (!CheckTheEntries())
        return;
    m_canceled = false;
    // Leaving the modal state lets exec() return once this handler ends;
    // ShowNewProbabilisticDataForm then goes by m_canceled, not by the dialog result.
    hide();
    done(QDialog::Accepted);
}

void frmProfessionalProbabilisticData::cmdCancelButton_Click()
{
    m_canceled = true;
    hide();
    done(QDialog::Rejected);
}

void frmProfessionalProbabilisticData::UnloadTheForm()
{
    // Set before close(), which delivers the close event at once; without the flag that event
    // would be taken as a Cancel.
    m_unloadRequested = true;
    close();
}

void frmProfessionalProbabilisticData::closeEvent(QCloseEvent* event)
{
    if (m_unloadRequested) {
        event->accept();
        return;
    }
    // The event is refused and the cancel handler hides the dialog instead, so its boxes can still
    // be read afterwards.
    event->ignore();
    cmdCancelButton_Click();
}

bool GetAProfessionalJudgmentName(modProfessionalJudgmentData::NewDataSetEntries& entries,
                                  const modProfessionalJudgmentData::HardDataChoices& choices, QWidget* parent)
{
    // The dialog lives only for this call; on OK the entries have been written back before it is
    // unloaded and destroyed.
    frmProfessionalProbabilisticData dialog(parent);
    const bool accepted = dialog.ShowNewProbabilisticDataForm(entries, choices);
    dialog.UnloadTheForm();
    return accepted;
}
