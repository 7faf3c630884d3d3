#pragma once

// The rules of the registration page: the distinct contaminants in three rows (Matched, Partial
// Match, No Match), the analyte proposed or chosen for each, registering and unregistering, and
// when the user may go on. The page shows this state and forwards every click to it.

#include "ecological/setup/EcoSetupEngine.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace ecosetup {

class RegistrationRules {
public:
    RegistrationRules(std::vector<DistinctContaminant> contaminants, std::vector<AnalyteChoice> choices);

    const std::vector<DistinctContaminant>& Contaminants() const { return m_contaminants; }
    int CurrentCategory() const { return m_current; }
    // The unregistered contaminants of a row, in contaminant order, and their entries "name (CAS)".
    std::vector<int> CategoryMembers(int category) const;
    QStringList CategoryEntries(int category) const;
    bool CategoryEnabled(int category) const { return !CategoryMembers(category).empty(); }
    // "(None)" and every choice in analyte order, or nothing once the row has emptied.
    QStringList MatchEntries(int category) const;
    int SelectedContaminantRow(int category) const { return m_selectedRow[category]; }
    // 0 "(None)", p the p-th choice; -1 when the match box is empty.
    int SelectedMatch(int category) const { return m_selectedMatch[category]; }

    QStringList RegisteredEntries() const;

    bool RegisterEnabled() const;
    bool RegisterAllEnabled() const;

    // Selecting a contaminant makes its row current and puts its match box on the
    // recommendation ("(None)" in the No Match row); selecting a match makes its row current.
    void SelectContaminant(int category, int row);
    void SelectMatch(int category, int position);

    void Register();
    void RegisterAll();
    // Rows of the registered list, in any order.
    void Unregister(std::vector<int> rows);

    bool CanFinish() const;

private:
    void Update(int category);
    int SelectedContaminant() const;
    QString ContaminantEntry(int i) const;
    QString ChoiceEntry(int index) const;
    std::vector<int> RegisteredContaminants() const;

    std::vector<DistinctContaminant> m_contaminants;
    std::vector<AnalyteChoice> m_choices;
    int m_current = 0;
    std::array<bool, 3> m_matchesFilled{true, true, true};
    std::array<int, 3> m_selectedRow{-1, -1, -1};
    std::array<int, 3> m_selectedMatch{0, 0, 0};
};

}  // namespace ecosetup
