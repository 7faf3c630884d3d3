#pragma once

// The rules of the matching review: the contaminants in three categories (Matched, Partial
// Match, No Match), the record proposed or chosen for each, registering and unregistering,
// and when the user may go on. The review window shows this state and forwards every click.

#include "humanhealth/setup/ContaminantMatching.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace humanhealth::setup {

class MatchReview {
public:
    MatchReview(std::vector<DistinctContaminant> contaminants, std::vector<ToxicologicalChoice> choices);

    const std::vector<DistinctContaminant>& Contaminants() const { return m_contaminants; }
    const std::vector<ToxicologicalChoice>& Choices() const { return m_choices; }

    int ActiveCategory() const { return m_active; }
    // The unregistered contaminants of a category (0-based positions), in workspace order, and
    // their entries "name (CAS)".
    std::vector<int> CategoryMembers(int category) const;
    QStringList CategoryEntries(int category) const;
    bool CategoryEnabled(int category) const { return !CategoryMembers(category).empty(); }
    // "(None)" and every record, or nothing once the category has emptied.
    QStringList RecordEntries(int category) const;
    int SelectedContaminantRow(int category) const { return m_selectedRow[category]; }
    // The record list's selected position: 0 "(None)", j the j-th record; -1 when it is empty.
    int SelectedRecord(int category) const { return m_selectedRecord[category]; }

    QStringList RegisteredEntries() const;
    // The contaminant (0-based) each row of the registered list shows.
    std::vector<int> RegisteredRows() const;

    bool RegisterEnabled() const;
    bool RegisterAllEnabled() const;

    // Clicks: a contaminant row makes its category active and proposes its recommendation
    // ("(None)" in No Match); a record position makes its category active.
    void SelectContaminant(int category, int row);
    void SelectRecord(int category, int position);
    void Activate(int category) { m_active = category; }

    void Register();
    void RegisterAll();
    // Rows of the registered list (any order).
    void Unregister(std::vector<int> rows);

    // Whether Next may end the review: at least one contaminant registered.
    bool CanFinish() const { return !RegisteredRows().empty(); }

private:
    void Rebuild(int category);
    int SelectedContaminant() const;
    QString ContaminantEntry(int i) const;
    QString ChoiceEntry(int position) const;

    std::vector<DistinctContaminant> m_contaminants;
    std::vector<ToxicologicalChoice> m_choices;
    int m_active = 0;
    std::array<bool, 3> m_recordsFilled{true, true, true};
    std::array<int, 3> m_selectedRow{-1, -1, -1};
    std::array<int, 3> m_selectedRecord{0, 0, 0};
};

} // namespace humanhealth::setup
