#include "ecological/forms/frmSetPhysicalParameters.h"

#include "ecological/data/modScreeningArithmetic.h"
#include "ecological/forms/modFormUtilities.h"
#include "platform/ui/EditableGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ecological {

namespace {

QLineEdit* ParameterBox(const char* name, const char* text, const char* tip)
{
    auto* box = new QLineEdit(QString::fromLatin1(text));
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(QString::fromLatin1(tip));
    box->setFixedWidth(70);
    return box;
}

}  // namespace

frmSetPhysicalParameters::frmSetPhysicalParameters(QWidget* parent)
    : ParameterTableWindow(parent, {"frmSetPhysicalParameters", "Set Site-Specific Physical Parameters",
                                    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                        Qt::MSWindowsFixedSizeDialogHint,
                                    "physicalparameters.csv", "Physical Parameters"})
{
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    Body()->addLayout(body);
    auto* intro = new QLabel(QStringLiteral(
        "Certain contaminant benchmarks are a function of physical properties such as those listed below.  Adjust "
        "the values to reflect site-specific conditions and the screening benchmarks will be adjusted accordingly."));
    intro->setObjectName(QStringLiteral("lblSetPhysicalParameters"));
    intro->setWordWrap(true);
    body->addWidget(intro);

    auto* water = new QGroupBox(QStringLiteral("Surface Water"));
    water->setObjectName(QStringLiteral("fraSurfaceWater"));
    auto* waterGrid = new QGridLayout(water);
    auto* typeLabel = new QLabel(QStringLiteral("Water Analysis Type"));
    typeLabel->setObjectName(QStringLiteral("lblWaterAnalysisType"));
    waterGrid->addWidget(typeLabel, 0, 0);
    m_total = new QRadioButton(QStringLiteral("Total"));
    m_total->setObjectName(QStringLiteral("optTotalDissolved_0"));
    m_total->setChecked(true);
    m_dissolved = new QRadioButton(QStringLiteral("Dissolved"));
    m_dissolved->setObjectName(QStringLiteral("optTotalDissolved_1"));
    waterGrid->addWidget(m_total, 0, 1);
    waterGrid->addWidget(m_dissolved, 0, 2);
    m_hardness = ParameterBox("txtHardness", "100", "Range of 25-400 mg CaCO3/L");
    m_pH = ParameterBox("txtpH", "7.8", "Range 3-11");
    waterGrid->addWidget(new QLabel(QStringLiteral("Hardness")), 1, 0);
    waterGrid->addWidget(m_hardness, 1, 1);
    waterGrid->addWidget(new QLabel(QStringLiteral("pH")), 2, 0);
    waterGrid->addWidget(m_pH, 2, 1);
    body->addWidget(water);

    auto* lower = new QHBoxLayout;
    auto* sediment = new QGroupBox(QStringLiteral("Sediment"));
    sediment->setObjectName(QStringLiteral("fraSediment"));
    auto* sedimentRow = new QHBoxLayout(sediment);
    m_sediment = ParameterBox("txtOrganicCarbonSediment", "0.01", "Range 0-1");
    auto* sedimentLabel = new QLabel(QStringLiteral("Fraction organic &carbon (foc)"));
    sedimentLabel->setBuddy(m_sediment);
    sedimentRow->addWidget(sedimentLabel);
    sedimentRow->addWidget(m_sediment);
    auto* soil = new QGroupBox(QStringLiteral("Soil"));
    soil->setObjectName(QStringLiteral("fraSoil"));
    auto* soilRow = new QHBoxLayout(soil);
    m_soil = ParameterBox("txtOrganicCarbonSoil", "0.01", "Range 0-1");
    soilRow->addWidget(new QLabel(QStringLiteral("Fraction organic carbon (foc)")));
    soilRow->addWidget(m_soil);
    lower->addWidget(sediment);
    lower->addWidget(soil);
    body->addLayout(lower);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_reset = new QPushButton(QStringLiteral("Reset Values"));
    m_reset->setObjectName(QStringLiteral("cmdResetDefault"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_reset);
    buttons->addStretch();
    body->addLayout(buttons);
    setFixedWidth(640);
    connect(m_ok, &QPushButton::clicked, this, &frmSetPhysicalParameters::Ok);
    connect(m_reset, &QPushButton::clicked, this, &frmSetPhysicalParameters::ResetValues);
}

void frmSetPhysicalParameters::setWaterType(qint32 waterType)
{
    m_values.waterType = modScreeningArithmetic::ValidateWaterType(waterType);
}

void frmSetPhysicalParameters::setHardness(double hardness)
{
    m_values.hardness = modScreeningArithmetic::ValidateHardness(hardness);
}

void frmSetPhysicalParameters::setpH(double pH)
{
    m_values.pH = modScreeningArithmetic::ValidatePH(pH);
}

void frmSetPhysicalParameters::setOrganicCarbonSediment(double fraction)
{
    m_values.organicCarbonSediment = modScreeningArithmetic::ValidateOrganicCarbon(fraction);
}

void frmSetPhysicalParameters::setOrganicCarbonSoil(double fraction)
{
    m_values.organicCarbonSoil = modScreeningArithmetic::ValidateOrganicCarbon(fraction);
}

PhysicalParameterEntries frmSetPhysicalParameters::Entries() const
{
    return {m_dissolved->isChecked(), m_hardness->text(), m_pH->text(), m_sediment->text(), m_soil->text()};
}

void frmSetPhysicalParameters::ShowEntries(const PhysicalParameterEntries& entries)
{
    m_hardness->setText(entries.hardness);
    m_pH->setText(entries.pH);
    m_sediment->setText(entries.organicCarbonSediment);
    m_soil->setText(entries.organicCarbonSoil);
    (entries.dissolved ? m_dissolved : m_total)->setChecked(true);
}

void frmSetPhysicalParameters::ShowTheParameters()
{
    CenterFormOnScreen(this);
    ShowEntries(EntriesOf(m_values));
    LoadFlexGrid();
    exec();
}

void frmSetPhysicalParameters::LoadFlexGrid()
{
    runtime::GridContents contents;
    FillPhysicalParameterTable(Entries(), modGridOutput::GridTextMeasure(*m_grid), contents);
    ui::LoadGridContents(*m_grid, contents);
}

void frmSetPhysicalParameters::Ok()
{
    PhysicalParameters values = m_values;
    const bool accepted = ApplyPhysicalParameterEntries(Entries(), values);
    m_values = values;
    if (!accepted) {
        // The defaults that replaced the bad entries stay in view; a second OK accepts them.
        PhysicalParameterEntries shown = EntriesOf(m_values);
        shown.dissolved = m_dissolved->isChecked();
        ShowEntries(shown);
    }
    LoadFlexGrid();
    if (accepted)
        accept();
}

void frmSetPhysicalParameters::ResetValues()
{
    ShowEntries({false, QStringLiteral("100"), QStringLiteral("7.8"), QStringLiteral("0.01"), QStringLiteral("0.01")});
    LoadFlexGrid();
}

}  // namespace ecological
