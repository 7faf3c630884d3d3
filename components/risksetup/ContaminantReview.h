#pragma once

// The rules of a set-up's matching review, shared by the risk components: the contaminants in
// three categories (Matched, Partial Match, No Match), the reference record proposed or chosen
// for each, registering and unregistering, and when the user may go on. A window shows this
// state and forwards every click to it.
//
// Each component numbers its reference records its own way: the human-health records from 1,
// the ecological analytes from 0. The review keeps the caller's numbering in the contaminants'
// recommended and chosen members; the record list shows "(None)" at position 0 and the records
// after it either way.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace risksetup {

enum MatchCategory : int { NoMatch = 0, PartialMatch = 1, Matched = 2 };

// What a review window asks of the rules, whatever the records are.
class IContaminantReview {
public:
    virtual ~IContaminantReview() = default;

    virtual int ActiveCategory() const = 0;
    virtual QStringList CategoryEntries(int category) const = 0;
    virtual QStringList RecordEntries(int category) const = 0;
    virtual int SelectedContaminantRow(int category) const = 0;
    virtual int SelectedRecord(int category) const = 0;
    virtual QStringList RegisteredEntries() const = 0;
    virtual bool RegisterEnabled() const = 0;
    virtual bool RegisterAllEnabled() const = 0;
    virtual bool CanFinish() const = 0;

    virtual void SelectContaminant(int category, int row) = 0;
    virtual void SelectRecord(int category, int position) = 0;
    virtual void Activate(int category) = 0;
    virtual void Register() = 0;
    virtual void RegisterAll() = 0;
    virtual void Unregister(std::vector<int> rows) = 0;
};

// Contaminant has name, cas, category, recommended, registered and chosen; Choice has name and
// cas. firstRecord is the number the caller gives its first record (0 or 1); a recommendation
// below it is none.
template <class Contaminant, class Choice>
class ContaminantReview : public IContaminantReview {
public:
    ContaminantReview(std::vector<Contaminant> contaminants, std::vector<Choice> choices, int firstRecord)
        : m_contaminants(std::move(contaminants)), m_choices(std::move(choices)), m_first(firstRecord)
    {
        for (Contaminant& c : m_contaminants) {
            c.registered = false;
            c.chosen = -1;
        }
        RebuildAll();
    }

    const std::vector<Contaminant>& Contaminants() const { return m_contaminants; }
    const std::vector<Choice>& Choices() const { return m_choices; }

    int ActiveCategory() const override { return m_active; }
    // The unregistered contaminants of a category (0-based positions), in contaminant order,
    // and their entries "name (CAS)".
    std::vector<int> CategoryMembers(int category) const
    {
        std::vector<int> members;
        for (int i = 0; i < static_cast<int>(m_contaminants.size()); ++i)
            if (!m_contaminants[i].registered && m_contaminants[i].category == category)
                members.push_back(i);
        return members;
    }
    QStringList CategoryEntries(int category) const override
    {
        QStringList entries;
        for (int i : CategoryMembers(category))
            entries << ContaminantEntry(i);
        return entries;
    }
    bool CategoryEnabled(int category) const { return !CategoryMembers(category).empty(); }
    // "(None)" and every record, or nothing once the category has emptied.
    QStringList RecordEntries(int category) const override
    {
        QStringList entries;
        if (!m_recordsFilled[category])
            return entries;
        entries << QStringLiteral("(None)");
        for (int position = 1; position <= static_cast<int>(m_choices.size()); ++position)
            entries << ChoiceEntry(position);
        return entries;
    }
    int SelectedContaminantRow(int category) const override { return m_selectedRow[category]; }
    // The record list's selected position: 0 "(None)", p the p-th record; -1 when it is empty.
    int SelectedRecord(int category) const override { return m_selectedRecord[category]; }

    QStringList RegisteredEntries() const override
    {
        QStringList entries;
        for (int i : RegisteredRows())
            entries << ContaminantEntry(i) + QStringLiteral(" as ") + ChoiceEntry(Position(m_contaminants[i].chosen));
        return entries;
    }
    // The contaminant (0-based) each row of the registered list shows.
    std::vector<int> RegisteredRows() const
    {
        std::vector<int> rows;
        for (int i = 0; i < static_cast<int>(m_contaminants.size()); ++i)
            if (m_contaminants[i].registered)
                rows.push_back(i);
        return rows;
    }

    bool RegisterEnabled() const override { return SelectedContaminant() >= 0 && m_selectedRecord[m_active] > 0; }
    bool RegisterAllEnabled() const override { return m_active != NoMatch && RegisterEnabled(); }
    // Whether Next may end the review: at least one contaminant registered.
    bool CanFinish() const override { return !RegisteredRows().empty(); }

    // Clicks: a contaminant row makes its category active and proposes its recommendation
    // ("(None)" in No Match); a record position makes its category active.
    void SelectContaminant(int category, int row) override
    {
        m_active = category;
        m_selectedRow[category] = row;
        const int i = SelectedContaminant();
        if (i < 0 || !m_recordsFilled[category])
            return;
        m_selectedRecord[category] = category == NoMatch ? 0 : std::max(0, Position(m_contaminants[i].recommended));
    }
    void SelectRecord(int category, int position) override
    {
        m_active = category;
        if (m_recordsFilled[category] && position >= 0 && position <= static_cast<int>(m_choices.size()))
            m_selectedRecord[category] = position;
    }
    void Activate(int category) override { m_active = category; }

    void Register() override
    {
        const int i = SelectedContaminant();
        if (i < 0 || m_selectedRecord[m_active] <= 0)
            return;
        m_contaminants[i].registered = true;
        m_contaminants[i].chosen = Record(m_selectedRecord[m_active]);
        Rebuild(m_active);
    }
    // Registers the selected contaminant as chosen and every other of its category that has a
    // recommendation as recommended.
    void RegisterAll() override
    {
        const int i = SelectedContaminant();
        if (i < 0 || m_active == NoMatch || m_selectedRecord[m_active] <= 0)
            return;
        m_contaminants[i].registered = true;
        m_contaminants[i].chosen = Record(m_selectedRecord[m_active]);
        for (int other : CategoryMembers(m_active))
            if (m_contaminants[other].recommended >= m_first) {
                m_contaminants[other].registered = true;
                m_contaminants[other].chosen = m_contaminants[other].recommended;
            }
        Rebuild(m_active);
    }
    // Rows of the registered list (any order).
    void Unregister(std::vector<int> rows) override
    {
        const std::vector<int> registered = RegisteredRows();
        std::sort(rows.begin(), rows.end());
        for (int row : rows) {
            if (row < 0 || row >= static_cast<int>(registered.size()))
                continue;
            Contaminant& c = m_contaminants[registered[row]];
            c.registered = false;
            c.chosen = -1;
            m_recordsFilled[c.category] = true;
        }
        RebuildAll();
    }

private:
    // The record list's position of a record number, and back.
    int Position(int record) const { return record - m_first + 1; }
    int Record(int position) const { return position - 1 + m_first; }

    int SelectedContaminant() const
    {
        const std::vector<int> members = CategoryMembers(m_active);
        const int row = m_selectedRow[m_active];
        return row >= 0 && row < static_cast<int>(members.size()) ? members[row] : -1;
    }
    QString ContaminantEntry(int i) const
    {
        return m_contaminants[i].name + QStringLiteral(" (") + m_contaminants[i].cas + QLatin1Char(')');
    }
    QString ChoiceEntry(int position) const
    {
        const Choice& c = m_choices[position - 1];
        return c.name + QStringLiteral(" (") + c.cas + QLatin1Char(')');
    }

    // An emptied category gives way to the highest one still holding contaminants.
    void Rebuild(int category)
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
    void RebuildAll()
    {
        for (int category : {0, 1, 2}) {
            m_active = category;
            Rebuild(category);
        }
    }

    std::vector<Contaminant> m_contaminants;
    std::vector<Choice> m_choices;
    int m_first;
    int m_active = 0;
    std::array<bool, 3> m_recordsFilled{true, true, true};
    std::array<int, 3> m_selectedRow{-1, -1, -1};
    std::array<int, 3> m_selectedRecord{0, 0, 0};
};

} // namespace risksetup
