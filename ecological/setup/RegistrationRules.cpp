#include "ecological/setup/RegistrationRules.h"

#include <algorithm>

namespace ecosetup {

RegistrationRules::RegistrationRules(std::vector<DistinctContaminant> contaminants, std::vector<AnalyteChoice> choices)
    : m_contaminants(std::move(contaminants)), m_choices(std::move(choices))
{
    for (DistinctContaminant& c : m_contaminants) {
        c.registered = false;
        c.chosen = -1;
    }
    for (int category : {0, 1, 2}) {
        m_current = category;
        Update(category);
    }
}

std::vector<int> RegistrationRules::CategoryMembers(int category) const
{
    std::vector<int> members;
    for (int i = 0; i < static_cast<int>(m_contaminants.size()); ++i)
        if (!m_contaminants[i].registered && m_contaminants[i].category == category)
            members.push_back(i);
    return members;
}

QString RegistrationRules::ContaminantEntry(int i) const
{
    return m_contaminants[i].name + QStringLiteral(" (") + m_contaminants[i].cas + QLatin1Char(')');
}

QString RegistrationRules::ChoiceEntry(int index) const
{
    return m_choices[index].name + QStringLiteral(" (") + m_choices[index].cas + QLatin1Char(')');
}

QStringList RegistrationRules::CategoryEntries(int category) const
{
    QStringList entries;
    for (int i : CategoryMembers(category))
        entries << ContaminantEntry(i);
    return entries;
}

QStringList RegistrationRules::MatchEntries(int category) const
{
    QStringList entries;
    if (!m_matchesFilled[category])
        return entries;
    entries << QStringLiteral("(None)");
    for (int k = 0; k < static_cast<int>(m_choices.size()); ++k)
        entries << ChoiceEntry(k);
    return entries;
}

std::vector<int> RegistrationRules::RegisteredContaminants() const
{
    std::vector<int> registered;
    for (int i = 0; i < static_cast<int>(m_contaminants.size()); ++i)
        if (m_contaminants[i].registered)
            registered.push_back(i);
    return registered;
}

QStringList RegistrationRules::RegisteredEntries() const
{
    QStringList entries;
    for (int i : RegisteredContaminants())
        entries << ContaminantEntry(i) + QStringLiteral(" as ") + ChoiceEntry(m_contaminants[i].chosen);
    return entries;
}

bool RegistrationRules::CanFinish() const
{
    return !RegisteredContaminants().empty();
}

int RegistrationRules::SelectedContaminant() const
{
    const std::vector<int> members = CategoryMembers(m_current);
    const int row = m_selectedRow[m_current];
    return row >= 0 && row < static_cast<int>(members.size()) ? members[row] : -1;
}

bool RegistrationRules::RegisterEnabled() const
{
    return SelectedContaminant() >= 0 && m_selectedMatch[m_current] > 0;
}

bool RegistrationRules::RegisterAllEnabled() const
{
    return m_current != NoMatch && RegisterEnabled();
}

void RegistrationRules::SelectContaminant(int category, int row)
{
    m_current = category;
    m_selectedRow[category] = row;
    const int i = SelectedContaminant();
    if (i < 0 || !m_matchesFilled[category])
        return;
    m_selectedMatch[category] = category == NoMatch ? 0 : m_contaminants[i].recommended + 1;
}

void RegistrationRules::SelectMatch(int category, int position)
{
    m_current = category;
    if (m_matchesFilled[category] && position >= 0 && position <= static_cast<int>(m_choices.size()))
        m_selectedMatch[category] = position;
}

void RegistrationRules::Update(int category)
{
    if (CategoryEnabled(category)) {
        m_matchesFilled[category] = true;
    } else {
        m_matchesFilled[category] = false;
        m_selectedRow[category] = -1;
        m_selectedMatch[category] = -1;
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
    m_current = category;
    SelectContaminant(category, 0);
}

void RegistrationRules::Register()
{
    const int i = SelectedContaminant();
    if (i < 0 || m_selectedMatch[m_current] <= 0)
        return;
    m_contaminants[i].registered = true;
    m_contaminants[i].chosen = m_selectedMatch[m_current] - 1;
    Update(m_current);
}

void RegistrationRules::RegisterAll()
{
    const int i = SelectedContaminant();
    if (i < 0 || m_current == NoMatch || m_selectedMatch[m_current] <= 0)
        return;
    m_contaminants[i].registered = true;
    m_contaminants[i].chosen = m_selectedMatch[m_current] - 1;
    for (int other : CategoryMembers(m_current))
        if (m_contaminants[other].recommended >= 0) {
            m_contaminants[other].registered = true;
            m_contaminants[other].chosen = m_contaminants[other].recommended;
        }
    Update(m_current);
}

void RegistrationRules::Unregister(std::vector<int> rows)
{
    const std::vector<int> registered = RegisteredContaminants();
    for (int row : rows) {
        if (row < 0 || row >= static_cast<int>(registered.size()))
            continue;
        DistinctContaminant& c = m_contaminants[registered[row]];
        c.registered = false;
        c.chosen = -1;
        m_matchesFilled[c.category] = true;
    }
    for (int category : {0, 1, 2}) {
        m_current = category;
        Update(category);
    }
}

}  // namespace ecosetup
