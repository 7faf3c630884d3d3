#pragma once

#include "platform/runtime/Progress.h"
#include "app/workspace/import/modContaminantScan.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The two staging steps of a new workspace: the import source copied, every column as text,
// into "Original Data" (Text fields named as the columns, then TableIndexer numbering the
// rows 1, 2, ... in source order), and later "Selected Data" built from it contaminant by
// contaminant: the import columns typed by role (Date for the date, Double for easting,
// northing and depth, Text for every other), "PlexaDepth<n>" (Double, 0) and
// "PlexaMedia<n>" (Text, "Basic") when no column plays depth or media, then DuplicateID,
// ChemicalId, ContaminantIsIncluded (-1) and TableIndexer (all samples of contaminant 1 in
// source order, then those of contaminant 2, ...).
//
// A text source is read record by record (CsvReader): a row whose number of values differs
// from the header's is refused with its line number, so no value ever lands in another
// column or row; so is a record longer than CsvReader allows.
namespace modImportStaging {

// The line of the text file each record begins on, by its TableIndexer: the key plus one (the
// header's line) but after blank lines or values that span lines, which move the rest down.
class RecordLines {
public:
    // Called for the records in key order.
    void Note(long key, qint64 line);
    qint64 LineOf(long key) const;

private:
    std::vector<std::pair<long, qint64>> shifts_;  // from each key on, line minus key
};

struct StagingResult {
    bool ok = false;
    RecordLines lines;  // of the records of a text source copied
    QStringList messages;  // for the caller to show with an OK button, in order
    // The text source itself was refused (not text, a row of another width, a quotation mark
    // never closed, an overlong record, a file changed while it was read, or no rows at all),
    // as ScanImportTextFile refuses it.
    bool sourceRefused = false;
};

// Counts the rows of a text source, the header included (a header and three rows give 4),
// checking that every row has totalColumns values. A header without rows gives ok false
// and no message. Progress: "Scanning data " with the share of the file read.
StagingResult ScanImportTextFile(const QString& path, long totalColumns, long& rowCount,
                                 const runtime::ProgressReport& progress);

// Counts the rows and fields of a table of another database (opened read-only, one of this
// program's or a Microsoft Access file). A table without rows gives ok false and no message;
// one that cannot be read, a message (for an Access file, the reader's, naming the file).
StagingResult ScanImportDatabaseTable(const QString& path, const QString& tableName, long& totalColumns,
                                      long& rowCount, const runtime::ProgressReport& progress);

// Builds targetTableName ("Original Data") from the source: fileType 3 reads the text file
// (names 1..totalColumns name the fields), fileType 1 copies the table of the database at
// path. Messages: the refused field name (engine error 3125), a row with the wrong number
// of values, a quotation mark never closed or a record past CsvReader's bound (each with
// its line), a file that is not text or changed while it was read (the reader's message,
// naming it), or "An error (<description>) has occured in
// importing the data.". Rows written before a failure stay (the creation discards the whole database).
// rowCount (the header included) only paces the progress; 0 paces it by the share of the file read.
// With keep given, the rows of a text file copied are also kept there, in file order.
// With collect given, the rows of a text file also go to its collector as they are read (on
// the reading thread, beside the writing): the contaminants of the rows written, when the copy
// succeeds.
// The rows of a text source as they were copied into "Original Data", kept so that
// "Selected Data" can be built without reading them back and sorting them into contaminant
// order: reading the table again and sorting whole rows took longer than both copies. They
// stand for the table only while nothing has changed it since the copy.
class StagedRows {
public:
    // Whole rows, one after another, each value followed by a NUL byte (a text file the
    // reader opens holds none): row r (from 0) is text[r == 0 ? 0 : rowEnds[r - 1], rowEnds[r]).
    // A block holds a few hundred kilobytes, and no block's text comes near 4 GiB: a block
    // closes before a record would take it past kBlockBytes, and one record is bounded by the
    // reader's longest (three bytes a character at most).
    struct Block {
        QByteArray text;
        std::vector<quint32> rowEnds;
        long Rows() const { return long(rowEnds.size()); }
        // The values of row r (from 0), one for each of the columns given.
        void Row(long r, long columns, QByteArrayView* values) const;
    };
    static constexpr qsizetype kBlockBytes = qsizetype(1) << 18;

    void Append(Block&& block);
    long Rows() const { return rows_; }
    long Columns() const { return columns_; }
    void SetColumns(long columns) { columns_ = columns; }
    // The values of the row staged as TableIndexer key (from 1), in column order.
    void Row(long key, QByteArrayView* values) const;

private:
    std::vector<Block> blocks_;
    std::vector<long> firstKeys_;  // the key of each block's first row
    long rows_ = 0;
    long columns_ = 0;
};

struct CollectWhileCopying {
    modContaminantScan::ContaminantCollector* collector = nullptr;
    // The 0-based value positions of the name, medium code and CAS number; -1 for none.
    int name = 0;
    int medium = -1;
    int cas = -1;
};
StagingResult ConvertImportIntoOriginalData(dao::Database& db, const QString& path, const QString& sourceTableName,
                                            long totalColumns, const runtime::Array1<QString>& names, long rowCount,
                                            qint32 fileType, const QString& targetTableName,
                                            const runtime::ProgressReport& progress,
                                            const CollectWhileCopying& collect = {},
                                            StagedRows* keep = nullptr);

// The data extent of "Selected Data".
struct DataExtent {
    double EastingMinimum = 0;
    double EastingMaximum = 0;
    double NorthingMinimum = 0;
    double NorthingMaximum = 0;
    double DepthMinimum = 0;
    double DepthMaximum = 0;
};

// A row left out of "Selected Data" because its value is no number (SampleValueText::Refusal),
// with what names it, as stored.
struct RefusedValue {
    long Key = 0;  // its "Original Data" TableIndexer
    QString Name;
    QString Easting;
    QString Northing;
    QString Text;
    QString Reason;
};

struct SelectedDataResult {
    bool ok = false;
    DataExtent Extent;
    bool ThreeDimensional = false;
    long RowsWritten = 0;
    // Rows in which an easting, northing, depth or date value did not convert (stored empty).
    long RowsWithUnconvertedValues = 0;
    runtime::Array1<long> UnconvertedRowNumbers;  // the first few, as "Original Data" TableIndexer values
    QString Warning;  // the report of those rows, empty when there are none
    // Rows whose value is no number: not written, every other row is. The first few listed.
    long RowsRefused = 0;
    std::vector<RefusedValue> RefusedValues;
    // The first and last sample day when the data have a date column whose every value was
    // read as a date; otherwise both are null and the range is left to a look at the table.
    QDate EarliestDate;
    QDate LatestDate;
    // When built from rows kept from the copy with easting, northing and depth all typed (or
    // depth added): every row written, in TableIndexer order, with its contaminant and
    // coordinates as stored (NaN where empty), so the duplicate search need not read them
    // back. Empty otherwise.
    struct WrittenRow {
        long Key = 0;
        long Chemical = 0;
        double X = 0;
        double Y = 0;
        double Z = 0;
    };
    std::vector<WrittenRow> WrittenRows;
    // Where each contaminant's rows lie: those of contaminant j (from 1) have the TableIndexer
    // values after ContaminantEnds[j - 1] up to ContaminantEnds[j] (element 0 is 0), in
    // their own order. Empty when no table was built.
    std::vector<long> ContaminantEnds;
};

// The report of the rows ConstructSelectedData left out for their value: each listed by its
// line of the text file at path (lines given) or its row of the table tableName of the
// database at path, its contaminant and place, its value and why.
QString RefusedValuesMessage(const SelectedDataResult& selected, const QString& path, const RecordLines* lines,
                             const QString& tableName);

// "PlexaDepth" or "PlexaMedia" (the stem) followed by the smallest number from 1 that makes
// it differ from every name (letter case ignored, as the engine matches field names).
QString DerivedColumnName(const QString& stem, const runtime::Array1<QString>& names, long totalColumns);

// A column name as titles and reports show it: a column the program added for data without
// depth or media ("PlexaDepth1", "PlexaMedia1") reads "Depth" or "Media"; any other name as it is.
QString ShownColumnName(const QString& name);

// Builds "Selected Data" from "Original Data" and the rows of each contaminant, brings the
// column count, names and primary columns in line with it (derived columns appended, absent
// roles at the new count + 1), and returns the extent: easting and northing widened by
// 0.01 each way when they have a single value, depth 0 to 0 without depth values; three-
// dimensional when the depth range is not zero. A row whose value the data check refuses is
// not written, and is counted and listed. Failures of the database are raised.
// With staged given (the rows "Original Data" still holds exactly), they are read from there
// instead of the table; the table built is the same.
SelectedDataResult ConstructSelectedData(dao::Database& db, long contaminantCount,
                                         const modContaminantScan::ImportedSamples& samples, long& totalColumns,
                                         runtime::Array1<QString>& names, runtime::Array1<long>& primary,
                                         const runtime::ProgressReport& progress, const StagedRows* staged = nullptr);

}  // namespace modImportStaging
