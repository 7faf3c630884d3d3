#include "ecological/forms/TerrestrialResultForms.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/forms/modFormUtilities.h"
#include "platform/ui/ActionNamed.h"
#include "platform/ui/EditableGrid.h"

#include <QAction>
#include <QResizeEvent>
#include <QToolBar>

#include <algorithm>

namespace ecological {

namespace {

int PxOf(int twips)
{
    return twips / 15;
}

}  // namespace

frmShowTerrExposure::frmShowTerrExposure(DoseWindowKind kind, QWidget* parent) : QDialog(parent)
{
    m_state.kind = kind;
    const DoseWindowText& text = DoseWindowTextOf(kind);
    setObjectName(QString::fromLatin1(text.formName));
    setWindowTitle(QString::fromLatin1(text.caption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    // Wide enough for the toolbar's keys and both choices beside them.
    resize(880, PxOf(6330));

    m_grid = new ui::EditableGrid(this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_output.grid = m_grid;
    m_output.csvName = QString::fromLatin1(text.csvName);
    m_output.reportTitle = QString::fromLatin1(text.reportTitle);
    m_output.noReportMessage = QStringLiteral("No report open.");
    m_output.reports = &m_reports;
    m_output.notes = [this] { return m_state.Notes(); };
    m_toolbar = modGridOutput::MakeResultToolbar(this, m_output);
    m_speciesBox = new QComboBox;
    m_speciesBox->setObjectName(QStringLiteral("cmbSpeciesChoices"));
    m_speciesBox->setMinimumWidth(PxOf(1932) + 40);
    m_sexAgeBox = new QComboBox;
    m_sexAgeBox->setObjectName(QStringLiteral("cmbSexAge"));
    m_sexAgeBox->setMinimumWidth(PxOf(1572));
    m_toolbar->addSeparator();
    m_toolbar->addWidget(m_speciesBox);
    m_toolbar->addWidget(m_sexAgeBox);

    // Why cells are not numbers: named under the table, where the user reads the doses.
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("Notes"));
    m_notes->setReadOnly(true);
    m_notes->setVisible(false);

    m_frame = new QGroupBox(QStringLiteral("Terrestrial Exposure Pathways"), this);
    m_frame->setObjectName(QStringLiteral("fraTerrExposurePathways"));
    m_frame->setGeometry(0, PxOf(480), PxOf(6012) + 80, PxOf(1092) + 8);
    const QStringList captions = PathwayCaptions(kind);
    const QStringList tips{QStringLiteral("Food ingestion"), QStringLiteral("Soil ingestion"),
                           QStringLiteral("Dermal contact"), QStringLiteral("Inhalation"), QStringLiteral("Total")};
    // Food and soil ingestion on the left, dermal contact and inhalation in the middle, the
    // total at the right of the top row.
    const int left[] = {16, 16, 176, 176, 336};
    const int top[] = {24, 52, 24, 52, 24};
    for (int i = 0; i < 5; ++i) {
        auto* box = new QCheckBox(captions.at(i), m_frame);
        box->setObjectName(QStringLiteral("chkExpPathway_%1").arg(i));
        box->setToolTip(tips.at(i));
        box->move(left[i], top[i]);
        box->adjustSize();
        connect(box, &QCheckBox::toggled, this, [this] { ChangeTheResults(); });
        m_boxes << box;
    }
    connect(m_speciesBox, &QComboBox::currentTextChanged, this, [this](const QString& species) {
        if (m_filling)
            return;
        m_state.species = species;
        ChangeTheResults();
    });
    connect(m_sexAgeBox, &QComboBox::currentTextChanged, this, [this] {
        if (!m_filling)
            ChangeTheResults();
    });
}

QAction* frmShowTerrExposure::ToolbarButton(const QString& key) const
{
    return ui::ActionNamed(*m_toolbar, key);
}

void frmShowTerrExposure::ShowTheWindow()
{
    CenterFormOnScreen(this);
    m_filling = true;
    m_speciesBox->clear();
    for (long i = 1; i <= m_species.UBound(); ++i)
        m_speciesBox->addItem(m_species(i));
    m_sexAgeBox->clear();
    for (const char* sexAge : kSexAgeClasses)
        m_sexAgeBox->addItem(QString::fromLatin1(sexAge));
    m_speciesBox->setCurrentIndex(m_speciesBox->count() > 0 ? 0 : -1);
    m_sexAgeBox->setCurrentIndex(0);
    m_filling = false;
    m_state.species = m_speciesBox->currentText();
    ChangeTheResults();
    PlaceGrid();
    exec();
}

void frmShowTerrExposure::ChangeTheResults()
{
    if (!m_database || m_filling)
        return;
    modResultGrids::PathwayBoxes boxes;
    boxes.captions = {};
    for (int i = 0; i < 5; ++i) {
        boxes.ticked.at(std::size_t(i)) = m_boxes.at(i)->isChecked();
        boxes.captions.at(std::size_t(i)) = m_boxes.at(i)->text();
    }
    runtime::GridContents contents;
    const runtime::TextMeasure measure = modGridOutput::GridTextMeasure(*m_grid);
    const QString wanted = m_sexAgeBox->currentText();
    if (!m_state.Refresh(wanted, boxes, measure, *m_database, contents)) {
        // The class still shown stays chosen; the cleared grid shows no dose under a wrong label.
        m_filling = true;
        m_sexAgeBox->setCurrentText(m_state.SexAge());
        m_filling = false;
    }
    ui::LoadGridContents(*m_grid, contents);
    m_notes->setPlainText(m_state.Notes().join(QLatin1Char('\n')));
    m_notes->setVisible(!m_state.Notes().isEmpty());
    PlaceGrid();
}

void frmShowTerrExposure::PlaceGrid()
{
    m_toolbar->setGeometry(0, 0, width(), PxOf(420));
    modGridOutput::PlaceGridAndNotes(*this, *m_grid, *m_notes, m_frame->geometry().bottom() + 1 + PxOf(100));
}

void frmShowTerrExposure::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!isMinimized())
        PlaceGrid();
}

frmShowTerrDailyExposureDose::frmShowTerrDailyExposureDose(QWidget* parent)
    : frmShowTerrExposure(DoseWindowKind::DailyDose, parent)
{
}

frmShowTerrRiskRatio::frmShowTerrRiskRatio(QWidget* parent) : frmShowTerrExposure(DoseWindowKind::RiskRatio, parent) {}

}  // namespace ecological
