#pragma once

// Which documentation components a kind of result offers, which of them the user may tick
// now, and which were ticked the last time (remembered per kind until the trackers are built
// again), with the open reports the "Add to Report" dialog offers.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class clsDocumentationTracker {
public:
    // The component numbers, 1 to 19.
    enum Component : long {
        ResultComponent = 1, ThreeDResultComponent, GISComponent, GridComponent, GeospatialComponent,
        CorrelationModelsComponent, VariographyComponent, DataComponent, DecisionComponent, RiskModelsComponent,
        ScenarioParametersComponent, ToxicologicalProfilesComponent, PolygonsComponent, SamplingComponent,
        CostComponent, AsciiComponent, ScreeningComponent, EcologicalComponent, CustomCriteriaComponent
    };
    static constexpr long kNumberOfDocumentationOptions = 19;

    clsDocumentationTracker();

    long NumberOfDocumentationOptions() const { return kNumberOfDocumentationOptions; }

    // Per component, index 0 to 19 (outside: the subscript-out-of-range fault).
    QString DocumentationOptionNames(long alIndex) const;
    void setDocumentationOptionNames(long alIndex, const QString& asName);
    bool DocumentationOptionChecked(long alIndex) const;
    void setDocumentationOptionChecked(long alIndex, bool abChecked);
    bool DocumentationOptionEnabled(long alIndex) const;
    void setDocumentationOptionEnabled(long alIndex, bool abEnabled);
    bool DocumentationOptionAvailable(long alIndex) const;
    void setDocumentationOptionAvailable(long alIndex, bool abAvailable);

    // Sets the available flags for the result kind; enabled and ticked flags stay.
    void BuildProposedDocumentationStructure(const QString& asResultID);

    // Enabled flags by name.
    bool EnableResult() const { return enabled_[1]; }
    void setEnableResult(bool v) { enabled_[1] = v; }
    bool EnableThreeDResult() const { return enabled_[2]; }
    void setEnableThreeDResult(bool v) { enabled_[2] = v; }
    bool EnableGIS() const { return enabled_[3]; }
    void setEnableGIS(bool v) { enabled_[3] = v; }
    bool EnableGrid() const { return enabled_[4]; }
    void setEnableGrid(bool v) { enabled_[4] = v; }
    bool EnableGeospatial() const { return enabled_[5]; }
    void setEnableGeospatial(bool v) { enabled_[5] = v; }
    bool EnableCorrelationModels() const { return enabled_[6]; }
    void setEnableCorrelationModels(bool v) { enabled_[6] = v; }
    bool EnableExperimentalVariography() const { return enabled_[7]; }
    void setEnableExperimentalVariography(bool v) { enabled_[7] = v; }
    bool EnableData() const { return enabled_[8]; }
    void setEnableData(bool v) { enabled_[8] = v; }
    bool EnableDecision() const { return enabled_[9]; }
    void setEnableDecision(bool v) { enabled_[9] = v; }
    bool EnableRiskModels() const { return enabled_[10]; }
    void setEnableRiskModels(bool v) { enabled_[10] = v; }
    bool EnableRiskScenarioParameters() const { return enabled_[11]; }
    void setEnableRiskScenarioParameters(bool v) { enabled_[11] = v; }
    bool EnableRiskToxicologicalParameters() const { return enabled_[12]; }
    void setEnableRiskToxicologicalParameters(bool v) { enabled_[12] = v; }
    bool EnablePolygons() const { return enabled_[13]; }
    void setEnablePolygons(bool v) { enabled_[13] = v; }
    bool EnableSamplingPlan() const { return enabled_[14]; }
    void setEnableSamplingPlan(bool v) { enabled_[14] = v; }
    bool EnableCost() const { return enabled_[15]; }
    void setEnableCost(bool v) { enabled_[15] = v; }
    bool EnableAsciiResult() const { return enabled_[16]; }
    void setEnableAsciiResult(bool v) { enabled_[16] = v; }
    bool EnableScreeningParameters() const { return enabled_[17]; }
    void setEnableScreeningParameters(bool v) { enabled_[17] = v; }
    bool EnableEcologial() const { return enabled_[18]; }
    void setEnableEcologial(bool v) { enabled_[18] = v; }
    bool EnableCustomCriteria() const { return enabled_[19]; }
    void setEnableCustomCriteria(bool v) { enabled_[19] = v; }

    // Ticked flags by name (the writable ones as the class has always offered them).
    bool Result() const { return checked_[1]; }
    void setResult(bool v) { checked_[1] = v; }
    bool ThreeDResult() const { return checked_[2]; }
    bool GIS() const { return checked_[3]; }
    bool Grid() const { return checked_[4]; }
    bool Geospatial() const { return checked_[5]; }
    bool CorrelationModels() const { return checked_[6]; }
    bool ExperimentalVariography() const { return checked_[7]; }
    bool Data() const { return checked_[8]; }
    bool Decision() const { return checked_[9]; }
    bool RiskModels() const { return checked_[10]; }
    bool RiskScenarioParameters() const { return checked_[11]; }
    bool RiskToxicologicalParameters() const { return checked_[12]; }
    bool Polygonal() const { return checked_[13]; }
    bool Sampling() const { return checked_[14]; }
    void setSampling(bool v) { checked_[14] = v; }
    bool Cost() const { return checked_[15]; }
    bool Ascii() const { return checked_[16]; }
    void setAscii(bool v) { checked_[16] = v; }
    bool ScreeningParameters() const { return checked_[17]; }
    bool Ecological() const { return checked_[18]; }
    bool CustomCriteria() const { return checked_[19]; }

    // The picture box or grid showing the result, and the 3-D view's drawing surface.
    QObject* ResultObject() const { return resultObject_; }
    void setResultObject(QObject* o) { resultObject_ = o; }
    QObject* ThreeDResultObject() const { return threeDResultObject_; }
    void setThreeDResultObject(QObject* o) { threeDResultObject_ = o; }

    // The open reports offered, 1 to NumberOfReportNames. Writing the count empties both
    // lists; an index outside 0 to the count (or before the count was written) is the
    // subscript-out-of-range fault.
    long NumberOfReportNames() const { return numberOfReportNames_; }
    void setNumberOfReportNames(long alNumberOfReportNames);
    QString ReportDirectories(long alIndex) const;
    void setReportDirectories(long alIndex, const QString& asDirectory);
    QString ReportNames(long alIndex) const;
    void setReportNames(long alIndex, const QString& asName);

    // Writing the number selects that report: its directory, and its directory, "/" and name.
    long ReportID() const { return reportId_; }
    void setReportID(long alReportId);
    QString SelectedReportDirectory() const { return selectedReportDirectory_; }
    void setSelectedReportDirectory(const QString& s) { selectedReportDirectory_ = s; }
    QString SelectedReportName() const { return selectedReportName_; }
    void setSelectedReportName(const QString& s) { selectedReportName_ = s; }

    QString Key() const { return key_; }
    void setKey(const QString& asKey) { key_ = asKey; }
    bool Canceled() const { return canceled_; }
    void setCanceled(bool v) { canceled_ = v; }
    bool ShowingRiskEquation() const { return showingRiskEquation_; }
    void setShowingRiskEquation(bool v) { showingRiskEquation_ = v; }

private:
    std::array<QString, 20> names_;
    std::array<bool, 20> available_{};
    std::array<bool, 20> enabled_{};
    std::array<bool, 20> checked_{};
    QPointer<QObject> resultObject_;
    QPointer<QObject> threeDResultObject_;
    long numberOfReportNames_ = 0;
    bool reportListSized_ = false;
    QStringList reportDirectories_;
    QStringList reportNames_;
    long reportId_ = 0;
    QString selectedReportDirectory_;
    QString selectedReportName_;
    QString key_;
    bool canceled_ = false;
    bool showingRiskEquation_ = false;
};

// The keyed collection of trackers, one per result kind.
class clsDocumentationObjects {
public:
    // Adds the tracker under the key (without a key when it is empty) and returns it; a key
    // already held is the key-already-associated fault.
    std::shared_ptr<clsDocumentationTracker> Add(std::shared_ptr<clsDocumentationTracker> TheDocumentationObject,
                                                 const QString& sKey = {});
    // By key, or by position from 1; missing: the invalid-procedure-call fault.
    std::shared_ptr<clsDocumentationTracker> Item(const QString& key) const;
    std::shared_ptr<clsDocumentationTracker> Item(long position) const;
    long Count() const { return long(items_.size()); }
    void Remove(const QString& key);
    void Remove(long position);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    struct Entry {
        QString key;
        std::shared_ptr<clsDocumentationTracker> tracker;
    };
    std::vector<Entry> items_;

public:
    // The trackers in order (the enumerator).
    std::vector<std::shared_ptr<clsDocumentationTracker>> NewEnum() const;
};

// The keys of the program's trackers in the order they are built: the three human-health
// tables, the information and statistics grids, then picture-content codes "1" to "33".
QStringList DocumentationKeys();

// Fills an empty collection with one tracker per key, its components proposed for that key.
void BuildDocumentationObjects(clsDocumentationObjects& objects);
