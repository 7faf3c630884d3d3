#pragma once

#include "app/picture/colCustomTitles.h"

#include <QString>

#include <array>

namespace graphics {

// The texts of one title (or of one legend number format) by analysis basis. While the texts
// do not depend on the analysis, storing any one of them stores it into every basis, so a
// single template serves all analyses.
class clsPrimaryTitles {
public:
    clsPrimaryTitles() = default;
    clsPrimaryTitles(const clsPrimaryTitles& other);
    clsPrimaryTitles& operator=(const clsPrimaryTitles& other);

    // Changing the flag by itself changes no text.
    bool AnalysisDependent() const { return m_analysisDependent; }
    void setAnalysisDependent(bool value) { m_analysisDependent = value; }

    // Reading a key without an entry gives the empty text and adds nothing.
    QString CustomBased(const QString& key) const;
    // Setting a key without an entry adds it.
    void setCustomBased(const QString& key, const QString& text);
    // Fails with RuntimeFault for a key that has no entry.
    void DeleteCustomBased(const QString& key);

    // index 1: benchmark basis, 2: dose basis; 0 is stored but no rule touches it.
    // Any other index fails with std::out_of_range and changes nothing.
    QString EcologyBased(int index) const;
    void setEcologyBased(int index, const QString& text);

    QString HumanHealthBased() const { return m_humanHealth; }
    void setHumanHealthBased(const QString& text);

    QString ConcentrationBased() const { return m_concentration; }
    void setConcentrationBased(const QString& text);

    // The variant of an analysis: 1 concentration, 2 human health, 3 ecological with the
    // decision basis, any other number the custom text under (analysis - 3).
    QString ForAnalysis(long analysis, long ecologicalIndex) const;

    const colCustomTitles& CustomTitles() const { return m_custom; }

    bool operator==(const clsPrimaryTitles& other) const;

private:
    void SetAnalysisIndependentTitles(const QString& text);

    bool m_analysisDependent = false;
    colCustomTitles m_custom;
    std::array<QString, 3> m_ecology;
    QString m_humanHealth;
    QString m_concentration;
};

// The custom-entry key of an analysis number: its number less 3 as decimal text.
QString CustomAnalysisKey(long analysis);

} // namespace graphics
