#include "app/risk/modCustomAnalysis.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/picture/colAxisFormats.h"
#include "app/picture/colTitles.h"
#include "app/workspace/tables/modCommonDatabase.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "platform/dao/DaoError.h"

namespace modCustomAnalysis {

SetupOutcome SetupNewCustomCriteriaAnalysis(ostrel::ISetupOstrel& setup, ostrel::IDeleteAnalysis& deletion,
                                            dao::Database& workspace, clsAnalysisTypes& analysisTypes)
{
    SetupOutcome outcome;
    qint32 namePosition = -1;
    qint32 casPosition = -1;
    try {
        dao::Recordset general = workspace.OpenRecordset(kGeneralIndexes);
        namePosition = modCommonDatabase::FieldLocationGivenFieldName(general, QStringLiteral("Assigned Contaminant Names"));
        casPosition = modCommonDatabase::FieldLocationGivenFieldName(general, QStringLiteral("Assigned CasNumbers"));
    } catch (const dao::DaoError& error) {
        outcome.failure = QStringLiteral("An error (%1) occured while reading \"%2\".").arg(error.description(), kGeneralIndexes);
        return outcome;
    }
    QString name;
    qint32 namesColumn = 0;
    qint32 casColumn = 0;
    bool ok = false;
    setup.SetupAOstrel(workspace, kGeneralIndexes, namePosition, casPosition, name, namesColumn, casColumn, ok);
    if (!ok)
        return outcome;

    clsAnalysisTypes types = analysisTypes;
    const qint32 m = types.Number() + 1;
    types.setNumber(m);
    types.setCasNumberFieldIndex(m, casColumn + 1);
    types.setNamesFieldIndex(m, namesColumn + 1);
    types.setName(m, name);
    types.setSetup(m, true);
    types.setExposureStatistic(m, clsAnalysisTypes::MinimumOfMaxDetectAndUCL95);
    types.setScreeningStatistic(m, clsAnalysisTypes::MaximumDetectedValue);
    const TableStatus saved = modDatabaseOperations::SaveAnalysisTypeTable(workspace, types);
    if (!saved.ok()) {
        bool dropped = false;
        deletion.Delete(workspace, name, dropped);
        outcome.failure = saved.message();
        return outcome;
    }
    analysisTypes = types;
    outcome.ok = true;
    outcome.analysis = m;
    return outcome;
}

void AddAnalysisTitleEntries(graphics::colTitles& titles, graphics::colAxisFormats& axisFormats, qint32 k)
{
    const QString key = QString::number(k);
    const auto title = [&](const char* set) { return titles.Find(QString::fromLatin1(set)); };
    if (auto t = title("6"))
        t->Maintitle.setCustomBased(key, QStringLiteral("|Analyte Name| Histogram"));
    if (auto t = title("9"))
        t->Maintitle.setCustomBased(key, QStringLiteral("|Analyte Name| Probability Map"));
    if (auto t = title("10"))
        t->Maintitle.setCustomBased(key, QStringLiteral("|Analyte Name| Remediation Zones |Decision Scale| |Decision Basis|"));
    if (auto t = title("12")) {
        t->XTitle.setCustomBased(key, QStringLiteral("Cleanup Goal"));
        t->Maintitle.setCustomBased(key, QStringLiteral("|Analyte Name| Cost/Decision |Decision Scale| |Decision Basis|"));
    }
    if (auto t = title("19"))
        t->Maintitle.setCustomBased(key, QStringLiteral("Screen: |Analyte Name|"));
    for (const char* set : {"12", "10", "19"})
        if (auto format = axisFormats.Find(QString::fromLatin1(set)))
            format->LegendNumberFormat.setCustomBased(key, QStringLiteral("Standard"));
}

} // namespace modCustomAnalysis
