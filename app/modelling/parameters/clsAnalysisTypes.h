#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// The analyses a workspace knows (1 "General", 2 "Human Health", 3 "Ecological", 4 and up
// custom analyses in the order they were made), the selected one, and per analysis its
// set-up flag, the statistic codes for exposure and screening, the criterion and the name
// and CAS-number columns of its index table (named by the analysis name + " Indexes").
// Per-analysis members take the analysis number first; a number outside 0 to Number raises
// a subscript fault. Element 0 of every list exists and is unused.
class clsAnalysisTypes {
public:
    // Statistic codes of ExposureStatistic and ScreeningStatistic.
    enum Statistic : qint32 {
        MaximumValue = 6,
        MaximumDetectedValue = 16,
        Mean = 17,
        UCL95 = 18,
        MinimumOfMaxDetectAndUCL95 = 20,
    };

    clsAnalysisTypes();

    qint32 SelectedAnalysis() const { return selected_; }
    void setSelectedAnalysis(qint32 v) { selected_ = v; }

    qint32 ExposureStatistic(qint32 analysis) const { return exposure_[Checked(analysis)]; }
    void setExposureStatistic(qint32 analysis, qint32 v) { exposure_[Checked(analysis)] = v; }
    qint32 ScreeningStatistic(qint32 analysis) const { return screening_[Checked(analysis)]; }
    void setScreeningStatistic(qint32 analysis, qint32 v) { screening_[Checked(analysis)] = v; }
    qint32 SelectedCriteria(qint32 analysis) const { return criteria_[Checked(analysis)]; }
    void setSelectedCriteria(qint32 analysis, qint32 v) { criteria_[Checked(analysis)] = v; }
    qint32 CasNumberFieldIndex(qint32 analysis) const { return casField_[Checked(analysis)]; }
    void setCasNumberFieldIndex(qint32 analysis, qint32 v) { casField_[Checked(analysis)] = v; }
    qint32 NamesFieldIndex(qint32 analysis) const { return namesField_[Checked(analysis)]; }
    void setNamesFieldIndex(qint32 analysis, qint32 v) { namesField_[Checked(analysis)] = v; }
    bool Setup(qint32 analysis) const { return setup_[Checked(analysis)]; }
    void setSetup(qint32 analysis, bool v) { setup_[Checked(analysis)] = v; }
    const QString& Name(qint32 analysis) const { return names_[Checked(analysis)]; }
    void setName(qint32 analysis, const QString& v) { names_[Checked(analysis)] = v; }

    qint32 Number() const { return number_; }
    // Stores the count and resizes every per-analysis list to 0..count, keeping the entries
    // that remain; added analyses read 0, false and empty text. A negative count raises a
    // subscript fault and changes nothing.
    void setNumber(qint32 count);

    // The caption the statistic-choice dialogs show for a statistic code; empty for others.
    static QString StatisticCaption(qint32 code);

private:
    std::size_t Checked(qint32 analysis) const;

    qint32 selected_ = 0;
    qint32 number_ = 0;
    std::vector<qint32> exposure_;
    std::vector<qint32> screening_;
    std::vector<qint32> criteria_;
    std::vector<qint32> casField_;
    std::vector<qint32> namesField_;
    std::vector<char> setup_;
    std::vector<QString> names_;
};
