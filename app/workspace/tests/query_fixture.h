/*
 * Supplies the query tests with a database and with the layout, media, query and duplicates
 * objects that the retrieval functions take. The constructor builds the table and a layout that
 * matches it, Add inserts samples, and a test then adjusts the public members before it retrieves.
 * The table's fields, the list of import names and the INSERT in Add must agree, since withDetect
 * and withDate drop a column from all three.
 */
#pragma once

// A small workspace built in the test: "Selected Data" with the columns Name, Easting,
// Northing, Depth, Value, Detect, Media and SampleDate (8 import columns), then the
// program's own four fields; the non-detect option table; optionally "Contaminants
// Currently Included".

#include "app/workspace/query/clsDuplicatesData.h"
#include "app/workspace/clsMediaData.h"
#include "app/workspace/query/clsQueryParameters.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace queryfixture {

// The defaults describe a detected soil sample of value 1 at the origin, without a date and
// outside any duplicate group (duplicateId 0). Value and detect are texts like their columns, so a
// test can store something that is no number.
struct Sample {
    Sample(long chemical = 1, double x = 0, double y = 0, double z = 0, QString value = "1", QString detect = "1",
           QString media = "SO", std::optional<QDateTime> date = {}, long duplicateId = 0)
        : chemical(chemical), x(x), y(y), z(z), value(value), detect(detect), media(media), date(date),
          duplicateId(duplicateId)
    {
    }
    long chemical;
    double x;
    double y;
    double z;
    QString value;
    QString detect;
    QString media;
    std::optional<QDateTime> date;
    long duplicateId;
};

class Workspace {
public:
    explicit Workspace(bool withDetect = true, bool withDate = true) : withDetect_(withDetect), withDate_(withDate)
    {
        db = dao::DbEngine::CreateDatabase(folder.file("workspace.pxa"));
        dao::TableDef t("Selected Data");
        t.AppendField(dao::Field("Name", dao::FieldType::Text).SetAllowZeroLength(true));
        t.AppendField(dao::Field("Easting", dao::FieldType::Double));
        t.AppendField(dao::Field("Northing", dao::FieldType::Double));
        t.AppendField(dao::Field("Depth", dao::FieldType::Double));
        t.AppendField(dao::Field("Value", dao::FieldType::Text).SetAllowZeroLength(true));
        if (withDetect)
            t.AppendField(dao::Field("Detect", dao::FieldType::Text).SetAllowZeroLength(true));
        t.AppendField(dao::Field("Media", dao::FieldType::Text));
        if (withDate)
            t.AppendField(dao::Field("SampleDate", dao::FieldType::Date));
        t.AppendField(dao::Field("DuplicateID", dao::FieldType::Long));
        t.AppendField(dao::Field("ChemicalId", dao::FieldType::Long));
        t.AppendField(dao::Field("ContaminantIsIncluded", dao::FieldType::Boolean));
        t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long));
        t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
        db.TableDefs().Append(t);
        modDatabaseOperations::CreateNondetectOptionTable(db);

        // The order must be that of the fields appended above, because column numbers are derived
        // from positions in this list. Without Detect, for example, Media moves from column 7 to
        // column 6.
        QStringList names = {"Name", "Easting", "Northing", "Depth", "Value"};
        if (withDetect)
            names << "Detect";
        names << "Media";
        if (withDate)
            names << "SampleDate";
        layout.TotalNumberOfImportColumns = names.size();
        // Column names are counted from 1; slot 0 stays unused.
        layout.ImportColumnNames.ReDim(0, names.size());
        for (int i = 0; i < names.size(); ++i)
            layout.ImportColumnNames(i + 1) = names[i];
        // A role without a column points one past the last import column: 9 with all eight
        // columns, 7 when both Detect and SampleDate are left out.
        const long none = names.size() + 1;
        auto column = [&](const QString& name) { return names.contains(name) ? long(names.indexOf(name) + 1) : none; };
        // The index is the role and the content the column number. Role 1 has no column in this
        // workspace, whatever the options.
        layout.PrimaryDataColumns.ReDim(0, 8);
        layout.PrimaryDataColumns(0) = column("Name");
        layout.PrimaryDataColumns(1) = none;
        layout.PrimaryDataColumns(2) = column("Easting");
        layout.PrimaryDataColumns(3) = column("Northing");
        layout.PrimaryDataColumns(4) = column("Depth");
        layout.PrimaryDataColumns(5) = column("Value");
        layout.PrimaryDataColumns(6) = column("Detect");
        layout.PrimaryDataColumns(7) = column("Media");
        layout.PrimaryDataColumns(8) = column("SampleDate");

        // Soil goes with the "SO" that samples carry by default, so a pooled query finds them
        // unless a test names another medium.
        media.setMediaID(clsMediaData::Soil);
        OpenBox();
    }

    // Appends a row; returns its TableIndexer.
    long Add(const Sample& s)
    {
        // Keys count from 1 in the order of the calls, and tests rely on that when they expect the
        // first row to have TableIndexer 1. The field does not number itself, so the key has to be
        // supplied.
        const long key = ++rows_;
        QString sql = "INSERT INTO [Selected Data] ([Name], [Easting], [Northing], [Depth], [Value], [Media], "
                      "[DuplicateID], [ChemicalId], [ContaminantIsIncluded], [TableIndexer]";
        // The name follows from the contaminant number: chemical 2 is stored as "C2".
        std::vector<dao::Value> values = {dao::Value(QString("C%1").arg(s.chemical)), s.x, s.y, s.z, s.value, s.media,
                                          qint32(s.duplicateId), qint32(s.chemical), true, qint32(key)};
        // The optional columns go to the end of both the column list and the values. Their place
        // need not match the table, as the INSERT names its columns, but the two lists must grow
        // together.
        if (withDetect_) {
            sql += ", [Detect]";
            values.push_back(s.detect);
        }
        if (withDate_) {
            sql += ", [SampleDate]";
            // A sample without a date stores null.
            values.push_back(s.date ? dao::Value(*s.date) : dao::Value());
        }
        // One placeholder for each value: twelve values give eleven times "?, " and a closing "?".
        sql += ") VALUES (" + QString("?, ").repeated(int(values.size()) - 1) + "?)";
        db.Execute(sql, values);
        return key;
    }

    // The tests use 0, 1 and 2, which make a non-detect of 4 count as 0, 2 or 4.
    void SetNondetect(qint32 option) { modDatabaseOperations::SaveNondetectOption(db, option); }

    // Bounds this wide let through the coordinates the tests use, so a test needs to set only the
    // sides it wants to narrow.
    void OpenBox()
    {
        query.setBeginningX(-1E+20);
        query.setBeginningY(-1E+20);
        query.setBeginningZ(-1E+20);
        query.setEndingX(1E+20);
        query.setEndingY(1E+20);
        query.setEndingZ(1E+20);
    }

    // Must stay ahead of db: the folder then outlives the database object whose file it holds.
    testsupport::TempFolder folder;
    dao::Database db;
    SelectedDataLayout layout;
    clsMediaData media;
    clsQueryParameters query;
    clsDuplicatesData duplicates;

private:
    bool withDetect_;
    bool withDate_;
    // The last key given out by Add.
    long rows_ = 0;
};

} // namespace queryfixture
