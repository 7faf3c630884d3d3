#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The ecological decision inputs. Plain stored values, no checks: numbers 0, texts empty
// and flags false at creation.
class clsEcologicalRiskParameters {
public:
    // DecisionBasis codes.
    enum Basis : qint32 { BasedOnBenchmark = 1, BasedOnDose = 2 };

    const QString& BenchmarkChoice() const { return benchmarkChoice_; }
    void setBenchmarkChoice(const QString& v) { benchmarkChoice_ = v; }
    double BenchmarkValue() const { return benchmarkValue_; }
    void setBenchmarkValue(double v) { benchmarkValue_ = v; }
    const QString& CommonSpeciesName() const { return commonSpeciesName_; }
    void setCommonSpeciesName(const QString& v) { commonSpeciesName_ = v; }
    qint32 DecisionBasis() const { return decisionBasis_; }
    void setDecisionBasis(qint32 v) { decisionBasis_ = v; }
    double DoseCriteria() const { return doseCriteria_; }
    void setDoseCriteria(double v) { doseCriteria_ = v; }
    double PRGValue() const { return prgValue_; }
    void setPRGValue(double v) { prgValue_ = v; }

    // Exposure pathway i (1 to 4) is selected; slots 0 to 4 exist, any other index raises a
    // subscript fault.
    bool PathwaysSelected(qint32 index) const;
    void setPathwaysSelected(qint32 index, bool selected);

    const QString& PathwayNamesSelected() const { return pathwayNamesSelected_; }
    void setPathwayNamesSelected(const QString& v) { pathwayNamesSelected_ = v; }
    const QString& SexAge() const { return sexAge_; }
    void setSexAge(const QString& v) { sexAge_ = v; }

private:
    static std::size_t Checked(qint32 index);

    QString benchmarkChoice_;
    double benchmarkValue_ = 0;
    QString commonSpeciesName_;
    qint32 decisionBasis_ = 0;
    double doseCriteria_ = 0;
    double prgValue_ = 0;
    std::array<bool, 5> pathwaysSelected_{};
    QString pathwayNamesSelected_;
    QString sexAge_;
};
