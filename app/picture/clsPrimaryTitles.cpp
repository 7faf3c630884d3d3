/*
 * Stores one text per analysis basis and keeps the variants in step while they are not analysis
 * dependent. Each setter writes its own slot and then calls SetAnalysisIndependentTitles, which
 * either returns at once or copies the text to the other bases. ForAnalysis turns an analysis
 * number into a read of the matching slot. Copies rebuild the custom entries, because these are
 * held through shared pointers.
 */
#include "app/picture/clsPrimaryTitles.h"

#include <stdexcept>

namespace graphics {

clsPrimaryTitles::clsPrimaryTitles(const clsPrimaryTitles& other)
{
    *this = other;
}

clsPrimaryTitles& clsPrimaryTitles::operator=(const clsPrimaryTitles& other)
{
    if (this == &other)
        return *this;
    m_analysisDependent = other.m_analysisDependent;
    m_ecology = other.m_ecology;
    m_humanHealth = other.m_humanHealth;
    m_concentration = other.m_concentration;
    // Each copy owns its custom texts; sharing them would let one title's edit reach another.
    m_custom = colCustomTitles();
    // The collection counts from 1, and adding in position order keeps the order that operator==
    // compares.
    for (int i = 1; i <= other.m_custom.Count(); ++i)
        m_custom.Add(other.m_custom.Item(i)->Maintitle, other.m_custom.KeyAt(i));
    return *this;
}

QString clsPrimaryTitles::CustomBased(const QString& key) const
{
    const auto entry = m_custom.Find(key);
    return entry ? entry->Maintitle : QString();
}

void clsPrimaryTitles::setCustomBased(const QString& key, const QString& text)
{
    if (const auto entry = m_custom.Find(key))
        entry->Maintitle = text;
    else
        m_custom.Add(text, key);
    // Runs after the entry exists, so a new key is covered by the spreading loop too.
    SetAnalysisIndependentTitles(text);
}

void clsPrimaryTitles::DeleteCustomBased(const QString& key)
{
    m_custom.Remove(key);
}

static size_t ecologyIndex(int index)
{
    // Checked before the conversion to size_t, where a negative index would become a huge one.
    if (index < 0 || index > 2)
        throw std::out_of_range("Subscript out of range");
    return static_cast<size_t>(index);
}

QString clsPrimaryTitles::EcologyBased(int index) const
{
    return m_ecology[ecologyIndex(index)];
}

void clsPrimaryTitles::setEcologyBased(int index, const QString& text)
{
    // Index 0 spreads its text to the other bases like 1 and 2 do, but it never receives theirs.
    m_ecology[ecologyIndex(index)] = text;
    SetAnalysisIndependentTitles(text);
}

void clsPrimaryTitles::setHumanHealthBased(const QString& text)
{
    m_humanHealth = text;
    SetAnalysisIndependentTitles(text);
}

void clsPrimaryTitles::setConcentrationBased(const QString& text)
{
    m_concentration = text;
    SetAnalysisIndependentTitles(text);
}

void clsPrimaryTitles::SetAnalysisIndependentTitles(const QString& text)
{
    // With the flag set, each basis keeps its own text and the setter's single store is all that
    // happens.
    if (m_analysisDependent)
        return;
    m_humanHealth = text;
    m_ecology[1] = text;
    m_ecology[2] = text;
    m_concentration = text;
    for (const auto& entry : m_custom)
        entry->Maintitle = text;
}

QString clsPrimaryTitles::ForAnalysis(long analysis, long ecologicalIndex) const
{
    switch (analysis) {
    case 1:
        return ConcentrationBased();
    case 2:
        return HumanHealthBased();
    case 3:
        return EcologyBased(static_cast<int>(ecologicalIndex));
    default:
        // Analysis 5 reads key "2"; a number whose key has no entry gives the empty text.
        return CustomBased(CustomAnalysisKey(analysis));
    }
}

bool clsPrimaryTitles::operator==(const clsPrimaryTitles& other) const
{
    if (m_analysisDependent != other.m_analysisDependent || m_ecology != other.m_ecology
        || m_humanHealth != other.m_humanHealth || m_concentration != other.m_concentration
        || m_custom.Count() != other.m_custom.Count())
        return false;
    // Entries are compared by position, so equal texts under the same keys in a different order
    // count as unequal. The count test above keeps i valid for both collections.
    for (int i = 1; i <= m_custom.Count(); ++i)
        if (m_custom.KeyAt(i) != other.m_custom.KeyAt(i)
            || m_custom.Item(i)->Maintitle != other.m_custom.Item(i)->Maintitle)
            return false;
    return true;
}

QString CustomAnalysisKey(long analysis)
{
    return QString::number(analysis - 3);
}

} // namespace graphics
