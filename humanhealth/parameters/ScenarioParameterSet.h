#pragma once

// The family of scenario parameter sets. A scenario table ("Residential Soil", "Agricultural
// Farming Groundwater", "Food Ingestion", ...) holds one parameter per row: TableIndexer (the
// fixed row number, key of the primary index "TableIndexer"), Description, Unit, Symbol and
// Value. A set reads the rows by seeking their numbers, never by physical order, and addresses
// the columns by name. The sets trap no errors: a missing row, column or index ends the
// operation at that row and reaches the caller (as a dao::DaoError or a RuntimeFault); earlier
// rows keep their new values.
//
// A value that is absent (a Null, blank or non-numeric Value cell, or a row never loaded) is
// held as not-a-number, never as 0: a 0 in a set is a 0 the user entered. Every formula that
// reads an absent value gives not-a-number, which the pathway checks report as "not computed"
// naming the value. IsAbsent tells the two apart.

#include "humanhealth/pathways/StringArray2.h"
#include "platform/dao/Recordset.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace humanhealth {

// What every set shares: its row count and the four texts of each row (description, unit,
// symbol and a spare one that no load fills). The texts belong to the set as a whole.
class ScenarioParameterSet {
public:
    virtual ~ScenarioParameterSet() = default;

    // The rows the set reads, 1..NumberOfRows.
    int NumberOfRows() const { return numberOfRows_; }

    // 1 for "Description", 2 "Unit", 3 "Symbol", 0 for any other text (letter case counts).
    qint32 InformationValue(const QString& asInformationType) const;

    // Fills the description, unit and symbol of every row from the table, seeking on the
    // recordset's current index (load the values first: that sets it). A Null text reads
    // as empty; the spare texts stay as they were.
    void LoadAllParametersAttributesFromRecordset(dao::Recordset& aScenarioTable);

    // The text of a row (0..NumberOfRows) for an information type; any type other than the
    // three selects the spare text.
    const QString& Attribute(int row, const QString& asInformationType) const;
    void SetAttribute(int row, const QString& asInformationType, const QString& text);

    // The Value cell as a number: Null and blank text are absent (AbsentValue); a text that is
    // not a number, a date or an infinite number is no number (NotANumberValue), which every
    // equation takes as absent and the notes name as not a number.
    static double NumberOfValueCell(const dao::Value& cell);
    // What a set holds for a value that is absent, and the test for it.
    static double AbsentValue();
    static bool IsAbsent(double value);
    // The Value cell to write back for a value: Null for an absent one.
    static dao::Value CellOfValue(double value);

protected:
    explicit ScenarioParameterSet(int numberOfRows);

    // Sets the recordset's index to "TableIndexer" and seeks the row; reading a field after a
    // failed seek raises the database layer's no-current-record error.
    static void SeekRow(dao::Recordset& table, int row);
    // The table of rows 1..N as the arrays show it: a heading row "Description", "Unit",
    // "Symbol", "Value", then one row per parameter with its value in the general number form
    // (blank for an absent value); rows and columns count from 1.
    void FillArray(StringArray2& asArray, const std::function<double(int)>& valueOfRow) const;

private:
    int numberOfRows_;
    std::vector<std::array<QString, 4>> texts_;  // rows 0..N; [information value]
};

// A set that holds its rows for every land use 0..5 (1 Residential .. 5 Excavation) and for
// the two media of its kind (medium kind 1 and 2; 0 exists and no load fills it). Land use or
// medium kind out of bounds is a subscript-out-of-range fault that changes nothing.
class LandUseScenarioParameters : public ScenarioParameterSet {
public:
    static constexpr int kLandUses = 6;
    static constexpr int kMediumKinds = 3;

    double Value(qint32 alScenarioID, qint32 alMediumKind, int row) const;
    void SetValue(qint32 alScenarioID, qint32 alMediumKind, int row, double value);

    // Fills rows 1..N of one land use and medium kind from the table. Each row is absent before
    // its cell is read, so a failing row is left absent; a Null or blank Value stays absent.
    void LoadAllParametersFromRecordset(qint32 alScenarioID, qint32 alMediaId, dao::Recordset& aScenarioTable);
    // Writes both medium kinds of one land use into an older table that holds them side by side
    // (the two column names are the set's own), row by row; an absent value is written as Null.
    void ReturnAllParametersToARecordset(qint32 alScenarioID, dao::Recordset& aScenarioTable) const;
    // Rows 1..N+1, columns 1..4: the heading, then each row's texts and its value.
    void ProduceParametersAndAttributesInAnArray(qint32 alScenarioID, qint32 alMediumKind, StringArray2& asArray) const;

protected:
    LandUseScenarioParameters(int numberOfRows, QString firstMediumColumn, QString secondMediumColumn);

private:
    std::size_t Offset(qint32 landUse, qint32 mediumKind, int row) const;

    QString firstMediumColumn_;
    QString secondMediumColumn_;
    std::vector<double> values_;
};

// A set with one value per row, the same for every land use and medium.
class SingleScenarioParameters : public ScenarioParameterSet {
public:
    double Value(int row) const;
    void SetValue(int row, double value);

    // Rows 1..N+1, columns 1..4: the heading, then each row's texts and its value.
    void ProduceParametersAndAttributesInAnArray(StringArray2& asArray) const;

protected:
    explicit SingleScenarioParameters(int numberOfRows);

private:
    std::vector<double> values_;
};

} // namespace humanhealth
