#pragma once

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <vector>

// Writes the tables of version-1 and version-2 workspaces into a database, through the
// database layer, so the converters can be tried on small files of the older layouts.
//
// What the older layouts leave open, and what the builder chooses:
// - the old "Miscellaneous" holds the fields "Original File Name", "Primary Data Columns",
//   "Date", "XDataLevels", "YDataLevels", "ZDataLevels" and TableIndexer, in that order, so
//   the first field is "Original File Name" (the media flags of rows 9 to 12 are read there)
//   and the second "Primary Data Columns"; every field is Text, since one field holds whole
//   numbers, numbers and truth values in different rows;
// - the old data columns of "Selected Data" are Text, with the coordinates as Double (a test
//   that needs text coordinates gives Text fields);
// - a role without a column is numbered one past the data fields;
// - keys are plain Long fields with the primary index "TableIndexer", so rows can be stored in
//   an order other than their keys'.
class OldWorkspaceBuilder {
public:
    explicit OldWorkspaceBuilder(dao::Database db) : db_(std::move(db)) {}

    // The old "Miscellaneous", rows 1 to 13: N contaminants, role column numbers of the eight
    // roles (rows 1 to 8 of "Primary Data Columns"), plot radius 1, boundaries 0, 100, 0, 100,
    // 0, 10 in rows 2 to 7 of "Date", no stored levels, every old medium flag "False", paper
    // style 2, no numbered variography, correlation or cut-off tables.
    void Miscellaneous(qint32 contaminants, const std::vector<qint32>& roles);
    // One cell of the old "Miscellaneous" (a row that is not there is added).
    void SetMiscellaneous(qint32 row, const QString& field, const dao::Value& value);
    // The levels of one axis ("XDataLevels", ...): the count in row 1, levels from row 2.
    void Levels(const QString& field, const std::vector<double>& levels);

    // "Selected Data" of version 1: the data fields, plus `plexaCasNumbers` when asked, then
    // TableIndexer; each row gives the data values (and the CAS number) followed by its key.
    void VersionOneSelectedData(const std::vector<dao::Field>& dataFields, bool withCasNumbers,
                                const std::vector<std::vector<dao::Value>>& rows);
    // "Selected Data" of version 2: the data fields, ChemicalID and TableIndexer; each row
    // gives the data values, its ChemicalID and its key.
    void VersionTwoSelectedData(const std::vector<dao::Field>& dataFields, const std::vector<std::vector<dao::Value>>& rows);

    // "Data Summary" of N + 4 rows: row c of contaminant c (c = 1..N) with its inclusion flag,
    // medium and, for version 1, number of pointers; the pooled rows N+1..N+4 have medium 0 and
    // no pointers.
    struct SummaryRow {
        bool included = true;
        dao::Value mediaType = qint32(2);
        qint32 pointers = 0;
    };
    void DataSummary(const std::vector<SummaryRow>& contaminants);

    // "Pointer Table k": one column per contaminant (named by its number) listing the keys of
    // its samples from row 1, then TableIndexer.
    void PointerTable(qint32 k, const std::map<qint32, std::vector<qint32>>& columns);

    // "Analysis Table t": one Text column per item (named by its index) holding the value of each
    // parameter row 1 to 30 (rows not given hold -999; a Null value makes an empty cell), then
    // TableIndexer.
    void AnalysisTable(qint32 t, const std::map<qint32, std::map<qint32, dao::Value>>& columns);

    // "Cutoff Table t": TableIndexer, then one column per contaminant column of the table
    // (named by its place) holding the owner in row 1, the count in row 2 and the ten
    // cut-offs in rows 3 to 12.
    struct CutoffColumn {
        dao::Value owner;
        dao::Value count;
        std::vector<dao::Value> values;  // up to ten; missing ones are Null
    };
    void CutoffTable(qint32 t, const std::vector<CutoffColumn>& columns);

    // "Geospatial Parameters" of version 2: TableIndexer and the nineteen fields XSize to
    // PostRemediationConcentrations, one row per given item 1.. (each row's nineteen values).
    void VersionTwoGeospatialParameters(const std::vector<std::vector<dao::Value>>& rows);

    // "Original Names" of version 1: one row per contaminant, its name and its CAS number
    // (an empty text gives an empty cell).
    void OriginalNames(const std::vector<std::pair<QString, QString>>& contaminants);

    // A numbered table of one column per contaminant ("Variography Table t", "Correlation Table
    // t"): TableIndexer first, then Text columns named "1", "2", ...; column j holds its given
    // cells of rows 1 to rowCount (row 1 names the owner), every other row the filler text.
    using ColumnCells = std::map<qint32, dao::Value>;
    void NumberedColumnTable(const QString& name, qint32 rowCount, const std::vector<ColumnCells>& columns,
                             const dao::Value& filler = QStringLiteral("0"));

    // "First Variography Table" and "Second Variography Table" of version 2, or "First
    // Correlation Modeling Table" and "Second Correlation Modeling Table": TableIndexer, then
    // every column of the layout (Double, captions Text) for contaminants 1 to n. Cells hold
    // 0 (captions empty) unless given, by contaminant and column name.
    using NamedCells = std::map<std::pair<qint32, QString>, dao::Value>;
    void VersionTwoVariography(qint32 contaminants, const NamedCells& cells = {});
    void VersionTwoCorrelation(qint32 contaminants, const NamedCells& cells = {});

    // The current "Cutoff Table": contaminant i (from 1) with the given cut-offs.
    void CurrentCutoffs(const std::vector<std::vector<double>>& cutoffs);

    // "Data Summary" of version 1: contaminants 1 to N with their name, CAS number, the four
    // scheme flags, "Risk Registry" and "Unique ID" (Null where not given), then the pooled rows
    // N+1 to N+4; the fields "Old Name", "Old CASNumber", "ANATYPE", "NumberOfPointers", "Point
    // Estimation" and "Block Estimation" are there too, empty, the inclusion flag, medium and
    // number of pointers the sample rebuild reads, and an empty "Log Transformed".
    struct VersionOneSummaryRow {
        dao::Value name;
        dao::Value casNumber;
        dao::Value ordinary, indicator, nearest, inverse;
        dao::Value riskRegistry;
        dao::Value uniqueId;
        bool included = true;
        dao::Value mediaType = qint32(2);
        qint32 pointers = 0;
    };
    void VersionOneDataSummary(const std::vector<VersionOneSummaryRow>& contaminants);
    // "Data Summary" of version 2 with rows 1 to rowCount: Name, "NumberOfPointers", "Point
    // Estimation", "Block Estimation", TableIndexer.
    void VersionTwoDataSummary(qint32 rowCount);

    // "AnalysisTypeTable" of version 2: AnalysisTypes, Setup, NameFieldIndex,
    // CasNumberFieldIndex, TableIndexer 1, 2, ...
    struct AnalysisRow {
        dao::Value name;
        dao::Value setup;
        dao::Value nameField = qint32(0);
        dao::Value casField = qint32(0);
    };
    void VersionTwoAnalysisTypes(const std::vector<AnalysisRow>& rows);

    // An old formats table ("Title Formats", "Axis Formats"): "Formats" (Text) and TableIndexer
    // 1, 2, ... holding the given rows.
    void FormatsTable(const QString& name, const std::vector<dao::Value>& rows);

    // The old "Legend Keys": "Keys" (Text) and TableIndexer, the given rows.
    void LegendKeys(const std::map<qint32, dao::Value>& rows);
    // The old "Legend Collection": TableIndexer, then one Text field per legend named as
    // given, holding its cells from row 1.
    void LegendCollection(const std::vector<std::pair<QString, std::vector<dao::Value>>>& legends);

    // Whole workspaces of the older layouts, with three (version 2) or two (version 1)
    // contaminants. Version 2: ten text data columns without depth and medium, Detect in column
    // 7, a "Version" row "Version 2.0.11", no analysis but General set up, one cut-off for
    // contaminant 1, default models, and a "Pooled Data Pointers" table. Version 1: six data
    // columns (Detect the sixth), ordinary kriging for both, and human health set up or not.
    void VersionTwoWorkspace();
    void VersionOneWorkspace(bool humanHealth);

    dao::Database& Db() { return db_; }

private:
    void DefinedVersion(const QString& version);
    void keyedTable(const QString& name, const std::vector<dao::Field>& fields, const std::vector<std::vector<dao::Value>>& rows);

    dao::Database db_;
};
