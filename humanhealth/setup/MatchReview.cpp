#include "humanhealth/setup/MatchReview.h"

#include <algorithm>

namespace humanhealth::setup {

MatchReview::MatchReview(std::vector<DistinctContaminant> contaminants, std::vector<ToxicologicalChoice> choices)
    : m_contaminants(std::move(contaminants)), m_choices(std::move(choices))
{
    for (DistinctContaminant& c : m_contaminants)
        c.registered = false;
    for (int category : {0, 1, 2}) {
        m_active = category;
        Rebuild(m_active);
    }
}

std::vector<int> MatchReview::CategoryMembers(int category) const
{
    std::vector<int> members;
    for (int i = 0; i < static_cast<int>(m_contaminants.size()); ++i)
        if (!m_contaminants[i].registered && m_contaminants[i].category == category)
            members.push_back(i);
    return members;
}

QString MatchReview::ContaminantEntry(int i) const
{
    return m_contaminants[i].name + QStringLiteral(" (") + m_contaminants[i].cas + QLatin1Char(')');
}

QString MatchReview::ChoiceEntry(int position) const
{
    const ToxicologicalChoice& c = m_choices[position - 1];
    return c.name + QStringLiteral(" (") + c.cas + QLatin1Char(')');
}

QStringList MatchReview::CategoryEntries(int category) const
{
    QStringList entries;
    for (int i : CategoryMembers(category))
        entries << ContaminantEntry(i);
    return entries;
}

QStringList MatchReview::RecordEntries(int category) const
{
    QStringList entries;
    if (!m_recordsFilled[category])
        return entries;
    entries << QStringLiteral("(None)");
    for (int j = 1; j <= static_cast<int>(m_choices.size()); ++j)
        entries << ChoiceEntry(j);
    return entries;
}

std::vector<int> MatchReview::RegisteredRows() const
{
    std::vector<int> rows;
    for (int i = 0; i < static_cast<int>(m_contaminants.size()); ++i)
        if (m_contaminants[i].registered)
            rows.push_back(i);
    return rows;
}

QStringList MatchReview::RegisteredEntries() const
{
    QStringList entries;
    for (int i : RegisteredRows())
        entries << ContaminantEntry(i) + QStringLiteral(" as ") + ChoiceEntry(m_contaminants[i].chosen);
    return entries;
}

bool MatchReview::RegisterEnabled() const
{
    return SelectedContaminant() >= 0 && m_selectedRecord[m_active] > 0;
}

bool MatchReview::RegisterAllEnabled() const
{
    return m_active != NoMatch && RegisterEnabled();
}

int MatchReview::SelectedContaminant() const
{
    const std::vector<int> members = CategoryMembers(m_active);
    const int row = m_selectedRow[m_active];
    return row >= 0 && row < static_cast<int>(members.size()) ? members[row] : -1;
}

void MatchReview::SelectContaminant(int category, int row)
{
    m_active = category;
    m_selectedRow[category] = row;
    const int i = SelectedContaminant();
    if (i < 0 || !m_recordsFilled[category])
        return;
    m_selectedRecord[category] = category == NoMatch ? 0 : std::max(0, m_contaminants[i].recommended);
}

void MatchReview::SelectRecord(int category, int position)
{
    m_active = category;
    if (m_recordsFilled[category] && position >= 0 && position <= static_cast<int>(m_choices.size()))
        m_selectedRecord[category] = position;
}

void MatchReview::Rebuild(int category)
{
    if (CategoryEnabled(category)) {
        m_recordsFilled[category] = true;
    } else {
        m_recordsFilled[category] = false;
        m_selectedRow[category] = -1;
        m_selectedRecord[category] = -1;
        int next = -1;
        for (int c : {2, 1, 0})
            if (CategoryEnabled(c)) {
                next = c;
                break;
            }
        if (next < 0)
            return;
        category = next;
    }
    m_active = category;
    SelectContaminant(category, 0);
}

void MatchReview::Register()
{
    const int i = SelectedContaminant();
    if (i < 0 || m_selectedRecord[m_active] <= 0)
        return;
    m_contaminants[i].registered = true;
    m_contaminants[i].chosen = m_selectedRecord[m_active];
    Rebuild(m_active);
}

void MatchReview::RegisterAll()
{
    const int i = SelectedContaminant();
    if (i < 0 || m_active == NoMatch || m_selectedRecord[m_active] <= 0)
        return;
    m_contaminants[i].registered = true;
    m_contaminants[i].chosen = m_selectedRecord[m_active];
    for (int other : CategoryMembers(m_active))
        if (m_contaminants[other].recommended > 0) {
            m_contaminants[other].registered = true;
            m_contaminants[other].chosen = m_contaminants[other].recommended;
        }
    Rebuild(m_active);
}

void MatchReview::Unregister(std::vector<int> rows)
{
    const std::vector<int> registered = RegisteredRows();
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        if (row < 0 || row >= static_cast<int>(registered.size()))
            continue;
        DistinctContaminant& c = m_contaminants[registered[row]];
        c.registered = false;
        c.chosen = -1;
        m_recordsFilled[c.category] = true;
    }
    for (int category : {0, 1, 2}) {
        m_active = category;
        Rebuild(m_active);
    }
}

} // namespace humanhealth::setup
