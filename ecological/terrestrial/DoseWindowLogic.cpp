#include "ecological/terrestrial/DoseWindowLogic.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"

#include <optional>

namespace ecological {

namespace {

const DoseWindowText kDailyDose{"frmShowTerrDailyExposureDose", "Terrestrial Daily Exposure Dose (mg/kg)/day",
                                "Total Dose", "dailydose.csv", "Terrestrial Daily Exposure Dose"};
const DoseWindowText kRiskRatio{"frmShowTerrRiskRatio", "Terrestrial Risk Ratio (mg/kg)/day / (mg/kg)/day", "Total",
                                "riskratios.csv", "Terrestrial Risk Ratio"};

}  // namespace

const DoseWindowText& DoseWindowTextOf(DoseWindowKind kind)
{
    return kind == DoseWindowKind::DailyDose ? kDailyDose : kRiskRatio;
}

QStringList PathwayCaptions(DoseWindowKind kind)
{
    return {QStringLiteral("Food Ingestion"), QStringLiteral("Soil Ingestion"), QStringLiteral("Dermal Contact"),
            QStringLiteral("Inhalation"), QString::fromLatin1(DoseWindowTextOf(kind).totalCaption)};
}

bool DoseWindowState::Refresh(const QString& sexAge, const modResultGrids::PathwayBoxes& boxes,
                              const runtime::TextMeasure& measure, dao::Database& database,
                              runtime::GridContents& grid)
{
    bool known = false;
    const QString table = ExposureTableOfClass(sexAge, &known);
    std::optional<dao::Recordset> exposure;
    bool ok = false;
    if (known)
        modDatabaseRoutines::OpenRecordsetChecked(table, exposure, database, ok);
    if (!ok) {
        grid.Clear();
        m_notes.clear();
        return false;
    }
    exposure->Close();
    m_sexAge = sexAge;
    if (kind == DoseWindowKind::DailyDose)
        modResultGrids::FillDailyDoseGrid(boxes, measure, database, sexAge, grid, species, contaminants,
                                          concentrations, m_notes);
    else
        modResultGrids::FillHazardRatioGrid(boxes, measure, database, sexAge, grid, species, contaminants,
                                            concentrations, trvs, m_notes);
    return true;
}

}  // namespace ecological
