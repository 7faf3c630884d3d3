#pragma once

#include "humanhealth/IHumanHealthTable.h"
#include "humanhealth/model/modRiskFunctions.h"
#include "platform/com/ReportHandOver.h"
#include "platform/runtime/Array1.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace humanhealth {

class frmRiskBasedResults;

// "HumanHealth.HumanHealthTable": the results window over the scenario tables of the medium,
// the pathway collection built once per object, and the reports appended to.
class HumanHealthTable : public QObject, public IHumanHealthTable {
    Q_OBJECT
public:
    HumanHealthTable();
    ~HumanHealthTable() override;

    long NumberOfModifiedReports() const override { return reports_.NumberOfModifiedReports(); }
    bool ModifiedReports(long alIndex, long& report) const override { return reports_.ModifiedReports(alIndex, report); }
    void setReportDirectories(long alIndex, const QString& directory) override
    {
        reports_.setReportDirectory(alIndex, directory);
    }
    void setAutoDocumentationReportNames(long alIndex, const QString& name) override
    {
        reports_.setReportName(alIndex, name);
    }
    void setFullReportPath(long alIndex, const QString& path) override { reports_.setTemporaryFile(alIndex, path); }
    void setCurrentAutoReportID(long report) override { reports_.setCurrentReport(report); }

    long Results() const override { return codes_[0]; }
    void setResults(long code) override { codes_[0] = code; }
    long Models() const override { return codes_[1]; }
    void setModels(long code) override { codes_[1] = code; }
    long ScenarioParameters() const override { return codes_[2]; }
    void setScenarioParameters(long code) override { codes_[2] = code; }
    long ToxicologicalParameters() const override { return codes_[3]; }
    void setToxicologicalParameters(long code) override { codes_[3] = code; }

    void setScenarioDatabase(dao::Database database) override { database_ = database; }
    dao::Database ScenarioDatabase() const override { return database_; }
    void setMediaId(qint32 medium) override { medium_ = medium; }
    void setRepresentativeConcentrations(long alIndex, double concentration) override;
    void setToxicologicalIndex(long alContaminantIndex, long key) override;
    void setTargetIndex(double index) override { targetIndex_ = index; }
    void setTargetRisk(double risk) override { targetRisk_ = risk; }
    void setLeftOutContaminants(const QStringList& entries) override { leftOut_ = entries; }
    bool setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset> profiles) override;

    void ShowTabularPRGs() override;
    void ShowTabularRisk() override;
    void ShowTabularScreen() override;

    // Reads "Food Ingestion" and the scenario tables of the medium into the object's parameter
    // sets; false, the user told why, at the first that cannot be read.
    bool LoadScenarioTables();

    // The window of the Show under way, for its owner's and tests' eyes.
    frmRiskBasedResults* Window() const;

signals:
    void PlexaHTMLReportWasUpdated(long report);

private:
    void Show(qint32 typeOfDisplay);

    com::ReportHandOver reports_;
    std::array<long, 4> codes_{4, 4, 4, 4};
    dao::Database database_;
    qint32 medium_ = 0;
    runtime::Array1<long> indexes_;
    runtime::Array1<double> concentrations_;
    QStringList leftOut_;
    double targetRisk_ = 0;
    double targetIndex_ = 0;
    std::shared_ptr<colToxicologicalProfiles> profiles_;
    std::shared_ptr<colRiskFunctions> riskFunctions_;
    std::shared_ptr<modRiskFunctions::ScenarioParameterSets> sets_;
    modRiskFunctions::RiskNameTables names_;
    QPointer<frmRiskBasedResults> window_;
};

} // namespace humanhealth
