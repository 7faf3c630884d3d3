#include "ecological/forms/BenchmarkResultObjects.h"

#include "ecological/data/modScreeningArithmetic.h"

#include <QAction>

namespace ecological {

void clsEcoBenchmarkResult::ShowIn(frmBenchmarkShow& window, BenchmarkDisplay display)
{
    window.setTheRecordSet(m_records);
    window.setDatabase(m_database);
    // Every display names the analytes asked for that the table has no row of.
    window.setSelectedAnalytes(m_analytes);
    if (display != BenchmarkDisplay::Values)
        window.setConcentrations(m_concentrations);
    GiveSiteConstants(window, display);
    // Only the reports every list names are handed on.
    const long n = m_reports.CompleteReports();
    if (n > 0)
        m_reports.HandOnTo(window.Reports());
    if (QAction* add = window.ToolbarButton(QStringLiteral("AddToReport")))
        add->setEnabled(n > 0);
    switch (display) {
    case BenchmarkDisplay::Values: window.ShowTheBenchmarks(); break;
    case BenchmarkDisplay::Ratios: window.ShowTheRatios(); break;
    case BenchmarkDisplay::Screens: window.ShowTheScreens(); break;
    case BenchmarkDisplay::None: break;
    }
    ReadSiteConstants(window);
    m_reports.GatherModifiedFrom(window.Reports());
    window.close();
}

void clsEcoSWBenchmark::setWaterType(qint32 waterType)
{
    m_waterType = modScreeningArithmetic::ValidateWaterType(waterType);
}

void clsEcoSWBenchmark::setHardness(double hardness)
{
    m_hardness = modScreeningArithmetic::ValidateHardness(hardness);
}

void clsEcoSWBenchmark::setpH(double pH)
{
    m_pH = modScreeningArithmetic::ValidatePH(pH);
}

void clsEcoSWBenchmark::GiveSiteConstants(frmBenchmarkShow& window, BenchmarkDisplay /*display*/)
{
    auto& water = static_cast<frmBenchmarkShowSW&>(window);
    water.setHardness(m_hardness);
    water.txtHardness()->setText(SiteConstantText(water.Hardness()));
    water.setpH(m_pH);
    water.txtpH()->setText(SiteConstantText(water.pH()));
    water.setWaterType(m_waterType);
    water.optTotalDissolved(water.WaterType())->setChecked(true);
}

void clsEcoSWBenchmark::ReadSiteConstants(frmBenchmarkShow& window)
{
    auto& water = static_cast<frmBenchmarkShowSW&>(window);
    m_hardness = water.Hardness();
    m_pH = water.pH();
    m_waterType = water.WaterType();
}

void clsEcoSDBenchmark::setOrganicCarbonSediment(double fraction)
{
    m_organicCarbon = modScreeningArithmetic::ValidateOrganicCarbon(fraction);
}

void clsEcoSDBenchmark::GiveSiteConstants(frmBenchmarkShow& window, BenchmarkDisplay display)
{
    if (display != BenchmarkDisplay::Values)
        static_cast<frmBenchmarkShowSD&>(window).setOrganicCarbonSediment(m_organicCarbon);
}

void clsEcoSDBenchmark::ReadSiteConstants(frmBenchmarkShow& window)
{
    m_organicCarbon = static_cast<frmBenchmarkShowSD&>(window).OrganicCarbonSediment();
}

}  // namespace ecological
