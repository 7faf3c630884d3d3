#include "ecological/forms/BenchmarkShowForms.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/modBenchmarkRoutines.h"
#include "ecological/data/modScreeningArithmetic.h"
#include "ecological/data/modTableHelpers.h"
#include "ecological/forms/modFormUtilities.h"
#include "platform/ui/EditableGrid.h"

#include <QAction>
#include <QResizeEvent>
#include <QToolBar>

namespace ecological {

frmBenchmarkShow::frmBenchmarkShow(qint32 media, QWidget* parent)
    : frmBenchmarkShow(*BenchmarkWindowLayoutOf(media), parent)
{
}

frmBenchmarkShow::frmBenchmarkShow(const BenchmarkWindowLayout& layout, QWidget* parent)
    : QDialog(parent), m_layout(layout)
{
    const qint32 media = layout.media;
    setObjectName(QString::fromLatin1(m_layout.formName));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    resize(PxX(m_layout.width), Px(m_layout.height) + 2 * kFrameCaption);

    m_grid = new ui::EditableGrid(this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_output.grid = m_grid;
    m_output.csvName = QString::fromLatin1(m_layout.csvName);
    m_output.reportTitle = QString::fromLatin1(m_layout.reportTitle);
    m_output.noReportMessage = QString::fromLatin1(m_layout.noReport);
    m_output.reports = &m_reports;
    m_output.notes = [this] { return m_noteLines; };
    m_toolbar = modGridOutput::MakeResultToolbar(this, m_output);
    m_toolbar->setGeometry(0, 0, width(), Px(420));

    // Why cells are empty: said under the table, where the user reads it.
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("Notes"));
    m_notes->setReadOnly(true);
    m_notes->setVisible(false);

    m_frame = new QGroupBox(QString::fromLatin1(m_layout.frameCaption), this);
    m_frame->setObjectName(QStringLiteral("fraBenchmarks"));
    m_frame->setGeometry(0, Px(480), PxX(m_layout.frameWidth), Px(m_layout.frameHeight) + kFrameCaption);
    m_version = new QLabel(this);
    m_version->setWordWrap(true);
    m_version->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The soil window's version label has its own name.
    m_version->setObjectName(media == Soil ? QStringLiteral("lblBenchmarkVersion2")
                                           : QStringLiteral("lblBenchmarkVersion"));
    switch (media) {
    // Tall enough for the whole sentence wrapped.
    case Soil: m_version->setGeometry(PxX(6240), Px(600), PxX(2655), Px(1100)); break;
    case Sediment: m_version->setGeometry(PxX(5520), Px(600), PxX(4335), Px(750)); break;
    case SurfaceWater: m_version->setGeometry(PxX(5760), Px(540), PxX(3735), Px(640)); break;
    default: m_version->setGeometry(PxX(8880), Px(600), PxX(2055), Px(1455)); break;
    }
}

frmBenchmarkShow::~frmBenchmarkShow() = default;

void frmBenchmarkShow::EnsureBoxes()
{
    if (m_boxesPlaced)
        return;
    m_boxesPlaced = true;
    const BenchmarkBoxPlan plan = PlanBenchmarkBoxes(m_layout, m_database);
    m_shownBoxes = plan.boxes;
    m_frame->setGeometry(0, Px(480), PxX(m_layout.frameWidth), Px(plan.frameHeight) + kFrameCaption);
    for (std::size_t i = 0; i < m_shownBoxes.size(); ++i) {
        const ShownBenchmarkBox& box = m_shownBoxes[i];
        auto* check = new QCheckBox(box.caption, m_frame);
        check->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(m_layout.boxName)).arg(i));
        if (!box.tooltip.isEmpty())
            check->setToolTip(box.tooltip);
        check->move(PxX(box.left), PxInFrame(box.top));
        check->adjustSize();
        check->resize(check->width(), Px(255));
        check->show();
        // A tick set by code rebuilds the grid as a user's click does.
        connect(check, &QCheckBox::toggled, this, [this] { ChangeTheResults(); });
        m_boxes << check;
    }
    if (m_shownBoxes.empty() && m_database) {
        auto* none = new QLabel(QStringLiteral("\"%1\" holds no benchmark values to show.")
                                    .arg(BenchmarkTableOfMedium(m_layout.media)),
                                m_frame);
        none->setObjectName(QStringLiteral("lblNoBenchmarks"));
        none->move(PxX(240), PxInFrame(240));
        none->adjustSize();
        none->show();
    }
    FramePlaced();
    if (m_grid->isVisible() || m_display != BenchmarkDisplay::None)
        PlaceGrid();
}

void frmBenchmarkShow::EnsureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Load();
}

void frmBenchmarkShow::Load()
{
    CenterFormOnScreen(this);
    QString text;
    if (m_database)
        modBenchmarkRoutines::RetrieveBenchmarkVersionText(*m_database, text);
    else
        text = QStringLiteral("No benchmark version information was found.");
    m_version->setText(text);
}

QToolBar* frmBenchmarkShow::Toolbar1()
{
    EnsureLoaded();
    return m_toolbar;
}

QAction* frmBenchmarkShow::ToolbarButton(const QString& key)
{
    for (QAction* action : Toolbar1()->actions())
        if (action->objectName() == key)
            return action;
    return nullptr;
}

QList<QCheckBox*> frmBenchmarkShow::BenchmarkBoxes()
{
    EnsureLoaded();
    EnsureBoxes();
    return m_boxes;
}

QGroupBox* frmBenchmarkShow::BenchmarkFrame()
{
    EnsureLoaded();
    return m_frame;
}

QLabel* frmBenchmarkShow::VersionLabel()
{
    EnsureLoaded();
    return m_version;
}

ui::EditableGrid* frmBenchmarkShow::Grid()
{
    EnsureLoaded();
    return m_grid;
}

QPlainTextEdit* frmBenchmarkShow::Notes()
{
    EnsureLoaded();
    return m_notes;
}

void frmBenchmarkShow::ReadInFieldsToInclude()
{
    std::vector<bool> ticked;
    for (const QCheckBox* box : m_boxes)
        ticked.push_back(box->isChecked());
    m_fields = ShownFieldList(m_shownBoxes, ticked);
}

void frmBenchmarkShow::SetCheckboxProperties()
{
    for (QCheckBox* box : m_boxes)
        box->setChecked(false);
    for (long i = 1; i <= m_checked.UBound(); ++i) {
        if (i < m_checked.LBound())
            continue;
        const qint32 index = m_checked(i);
        if (index >= 0 && index < m_boxes.size())
            m_boxes.at(index)->setChecked(true);
    }
}

void frmBenchmarkShow::ChangeTheResults()
{
    if (m_display == BenchmarkDisplay::None || !m_records)
        return;
    ReadInFieldsToInclude();
    runtime::GridContents contents;
    const runtime::TextMeasure measure = modGridOutput::GridTextMeasure(*m_grid);
    BuildBenchmarkDisplay(m_display, m_layout.media, measure, m_database, *m_records, m_concentrations, m_analytes,
                          m_fields, Site(), contents);
    ui::LoadGridContents(*m_grid, contents);
    // An analyte the medium's table has no row of would leave the table without a word.
    const QStringList without = AnalytesWithoutBenchmark(m_analytes, *m_records);
    m_noBenchmark = !without.isEmpty() && modTableHelpers::CountRecords(*m_records) == 0;
    if (m_noBenchmark)
        m_noteLines = QStringList{NoBenchmarkStatement(m_display, m_layout.media, without)};
    else
        m_noteLines = NoBenchmarkNotes(m_layout.media, without) +
                      EmptyBenchmarkNotes(m_layout.media, *m_records, m_fields);
    m_notes->setPlainText(m_noteLines.join(QLatin1Char('\n')));
    m_notes->setVisible(!m_noteLines.isEmpty());
    m_grid->setVisible(!m_noBenchmark);
    PlaceGrid();
}

void frmBenchmarkShow::Show(BenchmarkDisplay display)
{
    EnsureLoaded();
    EnsureBoxes();
    m_display = display;
    setWindowTitle(m_layout.Caption(display));
    // The boxes' ticks would each rebuild the grid; one build follows for them all.
    m_display = BenchmarkDisplay::None;
    SetCheckboxProperties();
    m_display = display;
    ReadInFieldsToInclude();
    ChangeTheResults();
    PlaceGrid();
    exec();
}

int frmBenchmarkShow::GridTop() const
{
    return m_frame->geometry().bottom() + 1 + Px(100);
}

void frmBenchmarkShow::PlaceGrid()
{
    m_toolbar->setGeometry(0, 0, width(), Px(420));
    // Nothing to tabulate: the statement takes the table's place.
    if (m_noBenchmark) {
        const int top = GridTop();
        if (height() - top > 0)
            m_notes->setGeometry(0, top, width(), height() - top);
        return;
    }
    modGridOutput::PlaceGridAndNotes(*this, *m_grid, *m_notes, GridTop());
}

void frmBenchmarkShow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!isMinimized())
        PlaceGrid();
}

frmBenchmarkShowSO::frmBenchmarkShowSO(QWidget* parent) : frmBenchmarkShow(Soil, parent) {}

frmTRVShowSO::frmTRVShowSO(QWidget* parent) : frmBenchmarkShow(SoilTRVWindowLayout(), parent)
{
    // The TRVs carry no benchmark version.
    VersionLabel()->hide();
    BenchmarkFrame()->setObjectName(QStringLiteral("fraTRVs"));
}

frmBenchmarkShowBIO::frmBenchmarkShowBIO(QWidget* parent) : frmBenchmarkShow(Biota, parent) {}

frmBenchmarkShowSD::frmBenchmarkShowSD(QWidget* parent) : frmBenchmarkShow(Sediment, parent)
{
    m_constants = new QGroupBox(QStringLiteral("Equilibrium Partitioning Constants"), this);
    m_constants->setObjectName(QStringLiteral("Frame2"));
    m_constants->setGeometry(PxX(5880), Px(1440), PxX(3735), Px(855) + kFrameCaption);
    auto* label = new QLabel(QStringLiteral("Fraction organic carbon"), m_constants);
    label->move(PxX(120), PxInFrame(360));
    m_text = new QLineEdit(QStringLiteral("0.01"), m_constants);
    m_text->setObjectName(QStringLiteral("txtOrganicCarbon"));
    m_text->setToolTip(QStringLiteral("Range 0-0.3"));
    m_text->setGeometry(PxX(2760), PxInFrame(300), PxX(615) + 10, Px(285) + 6);
    m_recalculate = new QPushButton(QStringLiteral("Recalculate"), this);
    m_recalculate->setObjectName(QStringLiteral("cmdRecalculate"));
    m_recalculate->setGeometry(PxX(7080), Px(2400) + kFrameCaption, PxX(1572), Px(372));
    connect(m_recalculate, &QPushButton::clicked, this, &frmBenchmarkShowSD::Recalculate);
}

void frmBenchmarkShowSD::setOrganicCarbonSediment(double fraction)
{
    m_organicCarbon = modScreeningArithmetic::ValidateOrganicCarbon(fraction);
}

QLineEdit* frmBenchmarkShowSD::txtOrganicCarbon()
{
    EnsureLoaded();
    return m_text;
}

QPushButton* frmBenchmarkShowSD::cmdRecalculate()
{
    EnsureLoaded();
    return m_recalculate;
}

void frmBenchmarkShowSD::Load()
{
    m_text->setText(SiteConstantText(m_organicCarbon));
    frmBenchmarkShow::Load();
}

modBenchmarkGrids::SiteConditions frmBenchmarkShowSD::Site() const
{
    modBenchmarkGrids::SiteConditions site;
    site.organicCarbonSediment = m_organicCarbon;
    return site;
}

void frmBenchmarkShowSD::Recalculate()
{
    setOrganicCarbonSediment(SiteConstantFromText(m_text->text()));
    m_text->setText(SiteConstantText(m_organicCarbon));
    ChangeTheResults();
}

frmBenchmarkShowSW::frmBenchmarkShowSW(QWidget* parent) : frmBenchmarkShow(SurfaceWater, parent)
{
    auto* type = new QGroupBox(QStringLiteral("Water Analysis Type"), this);
    type->setObjectName(QStringLiteral("fraDissolvedTotal"));
    type->setGeometry(PxX(5880), Px(1200), PxX(3135), Px(975) + kFrameCaption);
    m_total = new QRadioButton(QStringLiteral("Total"), type);
    m_total->setObjectName(QStringLiteral("optTotalDissolved_0"));
    m_total->move(PxX(360), PxInFrame(240));
    m_total->setChecked(true);
    m_dissolved = new QRadioButton(QStringLiteral("Dissolved"), type);
    m_dissolved->setObjectName(QStringLiteral("optTotalDissolved_1"));
    m_dissolved->move(PxX(360), PxInFrame(600));
    auto* constants = new QGroupBox(QStringLiteral("Surface Water Constants"), this);
    constants->setObjectName(QStringLiteral("Frame2"));
    constants->setGeometry(PxX(5880), Px(2280) + kFrameCaption, PxX(3135), Px(1095) + kFrameCaption);
    (new QLabel(QStringLiteral("Hardness"), constants))->move(PxX(360), PxInFrame(240));
    (new QLabel(QStringLiteral("pH"), constants))->move(PxX(360), PxInFrame(720));
    m_hardnessText = new QLineEdit(QStringLiteral("100"), constants);
    m_hardnessText->setObjectName(QStringLiteral("txtHardness"));
    m_hardnessText->setToolTip(QStringLiteral("Range of 25-400 mg CaCO3/L"));
    m_hardnessText->setGeometry(PxX(2280), PxInFrame(200), PxX(495) + 14, Px(285) + 6);
    m_pHText = new QLineEdit(QStringLiteral("7.8"), constants);
    m_pHText->setObjectName(QStringLiteral("txtpH"));
    m_pHText->setToolTip(QStringLiteral("Range 3-11"));
    m_pHText->setGeometry(PxX(2280), PxInFrame(680), PxX(495) + 14, Px(315) + 2);
    m_recalculate = new QPushButton(QStringLiteral("Recalculate"), this);
    m_recalculate->setObjectName(QStringLiteral("cmdRecalculate"));
    m_recalculate->setGeometry(PxX(6840), Px(3480) + 2 * kFrameCaption, PxX(1335), Px(375));
    connect(m_recalculate, &QPushButton::clicked, this, &frmBenchmarkShowSW::Recalculate);
    m_bolded = new QLabel(QStringLiteral("Bolded cell contents are a function of water type, hardness, and/or pH."),
                          this);
    m_bolded->setObjectName(QStringLiteral("lblBolded"));
    m_bolded->setGeometry(0, Px(480) + Px(m_layout.frameHeight) + kFrameCaption + 4, PxX(9000), Px(255));
}

void frmBenchmarkShowSW::setHardness(double hardness)
{
    m_hardness = modScreeningArithmetic::ValidateHardness(hardness);
}

void frmBenchmarkShowSW::setpH(double pH)
{
    m_pH = modScreeningArithmetic::ValidatePH(pH);
}

void frmBenchmarkShowSW::setWaterType(qint32 waterType)
{
    m_waterType = modScreeningArithmetic::ValidateWaterType(waterType);
}

QLineEdit* frmBenchmarkShowSW::txtHardness()
{
    EnsureLoaded();
    return m_hardnessText;
}

QLineEdit* frmBenchmarkShowSW::txtpH()
{
    EnsureLoaded();
    return m_pHText;
}

QRadioButton* frmBenchmarkShowSW::optTotalDissolved(int index)
{
    EnsureLoaded();
    return index == 1 ? m_dissolved : m_total;
}

QPushButton* frmBenchmarkShowSW::cmdRecalculate()
{
    EnsureLoaded();
    return m_recalculate;
}

QLabel* frmBenchmarkShowSW::lblBolded()
{
    EnsureLoaded();
    return m_bolded;
}

modBenchmarkGrids::SiteConditions frmBenchmarkShowSW::Site() const
{
    return {m_waterType, m_hardness, m_pH, 0.01};
}

void frmBenchmarkShowSW::FramePlaced()
{
    m_bolded->move(0, BenchmarkFrame()->geometry().bottom() + 5);
}

int frmBenchmarkShowSW::GridTop() const
{
    return m_bolded->geometry().bottom() + 1 + Px(100);
}

void frmBenchmarkShowSW::Recalculate()
{
    // The hardness is checked (and its message shown) before the pH.
    setHardness(SiteConstantFromText(m_hardnessText->text()));
    m_hardnessText->setText(SiteConstantText(m_hardness));
    setpH(SiteConstantFromText(m_pHText->text()));
    m_pHText->setText(SiteConstantText(m_pH));
    if (m_total->isChecked())
        m_waterType = 0;
    else if (m_dissolved->isChecked())
        m_waterType = 1;
    ChangeTheResults();
}

std::unique_ptr<frmBenchmarkShow> NewBenchmarkShowWindow(qint32 media, QWidget* parent)
{
    switch (media) {
    case SurfaceWater: return std::make_unique<frmBenchmarkShowSW>(parent);
    case Soil: return std::make_unique<frmBenchmarkShowSO>(parent);
    case Sediment: return std::make_unique<frmBenchmarkShowSD>(parent);
    case Biota: return std::make_unique<frmBenchmarkShowBIO>(parent);
    default: return nullptr;
    }
}

}  // namespace ecological
