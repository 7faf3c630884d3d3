#pragma once

#include "humanhealth/IScenarioParameterEditor.h"
#include "platform/com/ReportHandOver.h"

#include <QObject>
#include <QPointer>

namespace humanhealth {

class frmScenarioParameterEditor;

// "HumanHealth.ScenarioParameterEditor": the scenario tables of the host in the editor window,
// and the reports the user appended to while it was open.
class ScenarioParameterEditor : public QObject, public IScenarioParameterEditor {
    Q_OBJECT
public:
    ScenarioParameterEditor();
    ~ScenarioParameterEditor() override;

    void setAutoDocumentationReportNames(long alIndex, const QString& name) override
    {
        reports_.setReportName(alIndex, name);
    }
    void setAutoDocumentationFullReportPaths(long alIndex, const QString& path) override
    {
        reports_.setTemporaryFile(alIndex, path);
    }
    void setCurrentAutoReportID(long report) override { reports_.setCurrentReport(report); }
    long CurrentAutoReportID() const override { return reports_.CurrentReport(); }

    void setFoodIngestionParameters(std::shared_ptr<dao::Recordset> t) override { food_ = std::move(t); }
    void setAgriculturalFarmingParameters(std::shared_ptr<dao::Recordset> t) override { agriculturalFarming_ = std::move(t); }
    void setResidentialFarmingParameters(std::shared_ptr<dao::Recordset> t) override { residentialFarming_ = std::move(t); }
    void setAgriculturalParameters(std::shared_ptr<dao::Recordset> t) override { agricultural_ = std::move(t); }
    void setExcavationParameters(std::shared_ptr<dao::Recordset> t) override { excavation_ = std::move(t); }
    void setRecreationalParameters(std::shared_ptr<dao::Recordset> t) override { recreational_ = std::move(t); }
    void setIndustrialParameters(std::shared_ptr<dao::Recordset> t) override { industrial_ = std::move(t); }
    void setResidentialParameters(std::shared_ptr<dao::Recordset> t) override { residential_ = std::move(t); }

    void ShowScenarioEditor() override;

    long NumberOfModifiedReports() const override { return reports_.NumberOfModifiedReports(); }
    bool ModifiedReports(long alIndex, long& report) const override { return reports_.ModifiedReports(alIndex, report); }

    // The window of the last ShowScenarioEditor while it is open.
    frmScenarioParameterEditor* Window() const;

signals:
    void PlexaHTMLReportWasUpdated(long report);

private:
    com::ReportHandOver reports_;
    std::shared_ptr<dao::Recordset> food_, agriculturalFarming_, residentialFarming_, agricultural_, excavation_,
        recreational_, industrial_, residential_;
    QPointer<frmScenarioParameterEditor> window_;
};

} // namespace humanhealth
