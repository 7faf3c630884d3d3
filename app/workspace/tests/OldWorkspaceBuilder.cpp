#include "OldWorkspaceBuilder.h"

#include "platform/dao/JetSql.h"

#include <functional>
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/workspace/tables/modDatabaseOperations_Cutoffs.h"

namespace {

const QString Key = QStringLiteral("TableIndexer");

dao::Field text(const QString& name)
{
    return dao::Field(name, dao::FieldType::Text).SetAllowZeroLength(true);
}

}  // namespace

void OldWorkspaceBuilder::keyedTable(const QString& name, const std::vector<dao::Field>& fields,
                                     const std::vector<std::vector<dao::Value>>& rows)
{
    dao::TableDef t(name);
    for (const auto& f : fields)
        t.AppendField(f);
    t.AppendIndex(dao::Index(Key).SetPrimary(true).SetUnique(true).AppendField(Key));
    db_.TableDefs().Append(t);
    dao::Recordset rs = db_.OpenRecordset(name, dao::RecordsetType::Table);
    for (const auto& row : rows) {
        rs.AddNew();
        for (std::size_t i = 0; i < row.size(); ++i)
            rs.SetField(int(i), row[i]);
        rs.Update();
    }
}

void OldWorkspaceBuilder::Miscellaneous(qint32 contaminants, const std::vector<qint32>& roles)
{
    const QStringList names = {"Original File Name", "Primary Data Columns", "Date", "XDataLevels", "YDataLevels", "ZDataLevels"};
    std::vector<dao::Field> fields;
    for (const auto& n : names)
        fields.push_back(text(n));
    fields.push_back(dao::Field(Key, dao::FieldType::Long));
    const std::vector<QString> boundaries = {"0", "100", "0", "100", "0", "10"};
    std::vector<std::vector<dao::Value>> rows;
    for (qint32 r = 1; r <= 13; ++r) {
        std::vector<dao::Value> row(7);
        row[6] = r;
        if (r <= 8 && r - 1 < qint32(roles.size()))
            row[1] = QString::number(roles[std::size_t(r - 1)]);
        if (r == 1) {
            row[2] = "1";
            row[3] = row[4] = row[5] = "0";
        }
        if (r >= 2 && r <= 7)
            row[2] = boundaries[std::size_t(r - 2)];
        if (r == 2)
            row[0] = QString::number(contaminants);
        if (r == 4)
            row[0] = "False";
        if (r >= 6 && r <= 8)
            row[0] = "0";
        if (r >= 9 && r <= 12)
            row[0] = "False";
        if (r == 13)
            row[0] = "2";
        rows.push_back(row);
    }
    keyedTable(QStringLiteral("Miscellaneous"), fields, rows);
}

void OldWorkspaceBuilder::SetMiscellaneous(qint32 row, const QString& field, const dao::Value& value)
{
    dao::Recordset rs = db_.OpenRecordset(QStringLiteral("Miscellaneous"), dao::RecordsetType::Table);
    rs.SetIndex(Key);
    rs.Seek("=", {row});
    if (rs.NoMatch()) {
        rs.AddNew();
        rs.SetField(Key, row);
    } else {
        rs.Edit();
    }
    rs.SetField(field, value);
    rs.Update();
}

void OldWorkspaceBuilder::Levels(const QString& field, const std::vector<double>& levels)
{
    SetMiscellaneous(1, field, QString::number(levels.size()));
    for (std::size_t i = 0; i < levels.size(); ++i)
        SetMiscellaneous(qint32(i) + 2, field, QString::number(levels[i]));
}

void OldWorkspaceBuilder::VersionOneSelectedData(const std::vector<dao::Field>& dataFields, bool withCasNumbers,
                                                 const std::vector<std::vector<dao::Value>>& rows)
{
    std::vector<dao::Field> fields = dataFields;
    if (withCasNumbers)
        fields.push_back(text(QStringLiteral("plexaCasNumbers")));
    fields.push_back(dao::Field(Key, dao::FieldType::Long));
    keyedTable(QStringLiteral("Selected Data"), fields, rows);
}

void OldWorkspaceBuilder::VersionTwoSelectedData(const std::vector<dao::Field>& dataFields,
                                                 const std::vector<std::vector<dao::Value>>& rows)
{
    std::vector<dao::Field> fields = dataFields;
    fields.push_back(dao::Field(QStringLiteral("ChemicalID"), dao::FieldType::Long));
    fields.push_back(dao::Field(Key, dao::FieldType::Long));
    keyedTable(QStringLiteral("Selected Data"), fields, rows);
}

void OldWorkspaceBuilder::DataSummary(const std::vector<SummaryRow>& contaminants)
{
    const std::vector<dao::Field> fields = {text("Name"), dao::Field("ContaminantIsIncluded", dao::FieldType::Boolean),
                                            dao::Field("MediaType", dao::FieldType::Long),
                                            dao::Field("NumberOfPointers", dao::FieldType::Long),
                                            dao::Field(Key, dao::FieldType::Long)};
    std::vector<std::vector<dao::Value>> rows;
    const qint32 n = qint32(contaminants.size());
    for (qint32 c = 1; c <= n + 4; ++c) {
        if (c <= n) {
            const SummaryRow& s = contaminants[std::size_t(c - 1)];
            rows.push_back({QStringLiteral("Contaminant %1").arg(c), s.included, s.mediaType, s.pointers, c});
        } else {
            rows.push_back({QStringLiteral("Pooled %1").arg(c - n), true, qint32(0), qint32(0), c});
        }
    }
    keyedTable(QStringLiteral("Data Summary"), fields, rows);
}

void OldWorkspaceBuilder::PointerTable(qint32 k, const std::map<qint32, std::vector<qint32>>& columns)
{
    std::vector<dao::Field> fields;
    std::size_t length = 0;
    for (const auto& [c, keys] : columns) {
        fields.push_back(dao::Field(QString::number(c), dao::FieldType::Long));
        length = std::max(length, keys.size());
    }
    fields.push_back(dao::Field(Key, dao::FieldType::Long));
    std::vector<std::vector<dao::Value>> rows;
    for (std::size_t j = 0; j < length; ++j) {
        std::vector<dao::Value> row;
        for (const auto& [c, keys] : columns) {
            dao::Value key;
            if (j < keys.size())
                key = keys[j];
            row.push_back(key);
        }
        row.push_back(qint32(j + 1));
        rows.push_back(row);
    }
    keyedTable(QStringLiteral("Pointer Table %1").arg(k), fields, rows);
}

void OldWorkspaceBuilder::AnalysisTable(qint32 t, const std::map<qint32, std::map<qint32, dao::Value>>& columns)
{
    std::vector<dao::Field> fields;
    for (const auto& [item, values] : columns)
        fields.push_back(text(QString::number(item)));
    fields.push_back(dao::Field(Key, dao::FieldType::Long));
    std::vector<std::vector<dao::Value>> rows;
    for (qint32 r = 1; r <= 30; ++r) {
        std::vector<dao::Value> row;
        for (const auto& [item, values] : columns) {
            const auto given = values.find(r);
            row.push_back(given == values.end() ? dao::Value(-999.0) : given->second);
        }
        row.push_back(r);
        rows.push_back(row);
    }
    keyedTable(QStringLiteral("Analysis Table %1").arg(t), fields, rows);
}

void OldWorkspaceBuilder::CutoffTable(qint32 t, const std::vector<CutoffColumn>& columns)
{
    std::vector<dao::Field> fields = {dao::Field(Key, dao::FieldType::Long)};
    for (std::size_t i = 0; i < columns.size(); ++i)
        fields.push_back(dao::Field(QString::number(i + 1), dao::FieldType::Double));
    std::vector<std::vector<dao::Value>> rows;
    for (qint32 r = 1; r <= 12; ++r) {
        std::vector<dao::Value> row = {r};
        for (const auto& c : columns) {
            if (r == 1)
                row.push_back(c.owner);
            else if (r == 2)
                row.push_back(c.count);
            else
                row.push_back(std::size_t(r - 3) < c.values.size() ? c.values[std::size_t(r - 3)] : dao::Value());
        }
        rows.push_back(row);
    }
    keyedTable(QStringLiteral("Cutoff Table %1").arg(t), fields, rows);
}

void OldWorkspaceBuilder::VersionTwoGeospatialParameters(const std::vector<std::vector<dao::Value>>& rows)
{
    const QStringList names = {"XSize", "YSize", "ZSize", "Radius", "MinimumConditioningDataToUseInInterpolation",
                               "MaximumConditioningDataToUseInInterpolation", "Octant", "HorizontalNeighborhoodSearchAngle",
                               "VerticalNeighborhoodSearchAngle", "NeighborhoodSearchRotationAngle", "NorthSouthSearchRadius",
                               "VerticalSearchRadius", "InverseDistancePower", "Cutoff", "RemedialConfidenceLevel",
                               "CostPerBlock", "NumberOfNewSamples", "Alpha", "PostRemediationConcentrations"};
    const QStringList longs = {"MinimumConditioningDataToUseInInterpolation", "MaximumConditioningDataToUseInInterpolation",
                               "Octant", "NumberOfNewSamples"};
    std::vector<dao::Field> fields = {dao::Field(Key, dao::FieldType::Long)};
    for (const auto& n : names)
        fields.push_back(dao::Field(n, longs.contains(n) ? dao::FieldType::Long : dao::FieldType::Double));
    std::vector<std::vector<dao::Value>> keyed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<dao::Value> row = {qint32(i + 1)};
        row.insert(row.end(), rows[i].begin(), rows[i].end());
        keyed.push_back(row);
    }
    keyedTable(QStringLiteral("Geospatial Parameters"), fields, keyed);
}

void OldWorkspaceBuilder::OriginalNames(const std::vector<std::pair<QString, QString>>& contaminants)
{
    std::vector<std::vector<dao::Value>> rows;
    for (std::size_t i = 0; i < contaminants.size(); ++i)
        rows.push_back({contaminants[i].first,
                        contaminants[i].second.isEmpty() ? dao::Value() : dao::Value(contaminants[i].second), qint32(i + 1)});
    keyedTable(QStringLiteral("Original Names"),
               {text("Contaminant Name"), text("CAS Number"), dao::Field(Key, dao::FieldType::Long)}, rows);
}

void OldWorkspaceBuilder::NumberedColumnTable(const QString& name, qint32 rowCount, const std::vector<ColumnCells>& columns,
                                              const dao::Value& filler)
{
    std::vector<dao::Field> fields = {dao::Field(Key, dao::FieldType::Long)};
    for (std::size_t j = 0; j < columns.size(); ++j)
        fields.push_back(text(QString::number(j + 1)));
    std::vector<std::vector<dao::Value>> rows;
    for (qint32 r = 1; r <= rowCount; ++r) {
        std::vector<dao::Value> row = {r};
        for (const auto& column : columns) {
            const auto given = column.find(r);
            row.push_back(given == column.end() ? filler : given->second);
        }
        rows.push_back(row);
    }
    keyedTable(name, fields, rows);
}

namespace {

// The columns of one version-2 table: names with their types, in layout order.
using Columns = std::vector<dao::Field>;

void twoTables(OldWorkspaceBuilder& builder, const QString& first, const Columns& firstColumns, const QString& second,
               const Columns& secondColumns, qint32 contaminants, const OldWorkspaceBuilder::NamedCells& cells,
               const std::function<void(const QString&, const std::vector<dao::Field>&,
                                        const std::vector<std::vector<dao::Value>>&)>& make)
{
    for (const auto& [name, columns] : {std::pair{first, firstColumns}, std::pair{second, secondColumns}}) {
        std::vector<dao::Field> fields = {dao::Field(Key, dao::FieldType::Long)};
        fields.insert(fields.end(), columns.begin(), columns.end());
        std::vector<std::vector<dao::Value>> rows;
        for (qint32 c = 1; c <= contaminants; ++c) {
            std::vector<dao::Value> row = {c};
            for (const auto& f : columns) {
                const auto given = cells.find({c, f.Name()});
                if (given != cells.end())
                    row.push_back(given->second);
                else if (f.Type() == dao::FieldType::Text)
                    row.push_back(QString());
                else
                    row.push_back(0.0);
            }
            rows.push_back(row);
        }
        make(name, fields, rows);
    }
    static_cast<void>(builder);
}

}  // namespace

void OldWorkspaceBuilder::VersionTwoVariography(qint32 contaminants, const NamedCells& cells)
{
    Columns first, second;
    for (qint32 s = 0; s <= 10; ++s) {
        for (const char* stem : {"LagNumber_Cutoff_", "LagDistance_Cutoff_", "LagTol_Cutoff_"})
            first.push_back(dao::Field(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(s), dao::FieldType::Double));
        for (int d = 1; d <= 2; ++d) {
            for (const char* stem : {"Angle_Cutoff", "Tolerance_Cutoff"})
                first.push_back(dao::Field(QStringLiteral("%1%2_Direction_%3").arg(QLatin1String(stem)).arg(s).arg(d),
                                           dao::FieldType::Double));
            for (const char* stem : {"Bandwidth_Cutoff", "ZAngle_Cutoff", "ZTolerance_Cutoff", "ZBandwidth_Cutoff"})
                second.push_back(dao::Field(QStringLiteral("%1%2_Direction_%3").arg(QLatin1String(stem)).arg(s).arg(d),
                                            dao::FieldType::Double));
            second.push_back(text(QStringLiteral("Legend_Cutoff%1_Direction_%2").arg(s).arg(d)));
        }
    }
    twoTables(*this, "First Variography Table", first, "Second Variography Table", second, contaminants, cells,
              [&](const QString& n, const auto& f, const auto& r) { keyedTable(n, f, r); });
}

void OldWorkspaceBuilder::VersionTwoCorrelation(qint32 contaminants, const NamedCells& cells)
{
    Columns first, second;
    for (qint32 k = 0; k <= 10; ++k) {
        first.push_back(dao::Field(QStringLiteral("Nugget %1").arg(k), dao::FieldType::Double));
        for (int s = 1; s <= 2; ++s) {
            for (const char* stem : {"Aa_Structure_", "Am_Structure_", "Ang_Structure_"})
                first.push_back(dao::Field(QStringLiteral("%1%2_NestedModel_%3").arg(QLatin1String(stem)).arg(k).arg(s),
                                           dao::FieldType::Double));
            for (const char* stem : {"ZAng_Structure_", "Rotation_Structure_", "It_Structure_", "Cc_Structure_", "ZAnis_Structure_"})
                second.push_back(dao::Field(QStringLiteral("%1%2_NestedModel_%3").arg(QLatin1String(stem)).arg(k).arg(s),
                                            dao::FieldType::Double));
        }
    }
    twoTables(*this, "First Correlation Modeling Table", first, "Second Correlation Modeling Table", second, contaminants,
              cells, [&](const QString& n, const auto& f, const auto& r) { keyedTable(n, f, r); });
}

void OldWorkspaceBuilder::CurrentCutoffs(const std::vector<std::vector<double>>& cutoffs)
{
    modDatabaseOperations::CreateCutoffTable(db_);
    for (std::size_t i = 0; i < cutoffs.size(); ++i) {
        clsIndicatorCutoffs set;
        set.setNumberOfCutoffs(qint32(cutoffs[i].size()));
        for (std::size_t k = 0; k < cutoffs[i].size(); ++k)
            set.setCutoffValue(qint32(k + 1), cutoffs[i][k]);
        modDatabaseOperations::SaveIndicatorCutoffs(db_, qint32(i + 1), set);
    }
}

void OldWorkspaceBuilder::VersionOneDataSummary(const std::vector<VersionOneSummaryRow>& contaminants)
{
    const dao::FieldType b = dao::FieldType::Boolean;
    const std::vector<dao::Field> fields = {
        text("Name"), text("CASNumber"), dao::Field("Ordinary", b), dao::Field("Indicator", b), dao::Field("Nearest", b),
        dao::Field("Inverse", b), dao::Field("Risk Registry", b), dao::Field("Unique ID", dao::FieldType::Long),
        text("Old Name"), text("Old CASNumber"), text("ANATYPE"), dao::Field("NumberOfPointers", dao::FieldType::Long),
        text("Point Estimation"), text("Block Estimation"), dao::Field("ContaminantIsIncluded", b),
        dao::Field("MediaType", dao::FieldType::Long), text("Log Transformed"), dao::Field(Key, dao::FieldType::Long)};
    std::vector<std::vector<dao::Value>> rows;
    const qint32 n = qint32(contaminants.size());
    for (qint32 c = 1; c <= n + 4; ++c) {
        std::vector<dao::Value> row(fields.size());
        if (c <= n) {
            const VersionOneSummaryRow& s = contaminants[std::size_t(c - 1)];
            row = {s.name, s.casNumber, s.ordinary, s.indicator, s.nearest, s.inverse, s.riskRegistry, s.uniqueId,
                   {}, {}, {}, s.pointers, {}, {}, s.included, s.mediaType, {}, {}};
        } else {
            row[0] = QStringLiteral("Pooled %1").arg(c - n);
            row[11] = qint32(0);
            row[14] = true;
            row[15] = qint32(0);
        }
        row.back() = c;
        rows.push_back(row);
    }
    keyedTable(QStringLiteral("Data Summary"), fields, rows);
}

void OldWorkspaceBuilder::VersionTwoDataSummary(qint32 rowCount)
{
    std::vector<std::vector<dao::Value>> rows;
    for (qint32 r = 1; r <= rowCount; ++r)
        rows.push_back({QStringLiteral("Item %1").arg(r), qint32(0), QString(), QString(), r});
    keyedTable(QStringLiteral("Data Summary"),
               {text("Name"), dao::Field("NumberOfPointers", dao::FieldType::Long), text("Point Estimation"),
                text("Block Estimation"), dao::Field(Key, dao::FieldType::Long)},
               rows);
}

void OldWorkspaceBuilder::VersionTwoAnalysisTypes(const std::vector<AnalysisRow>& rows)
{
    std::vector<std::vector<dao::Value>> keyed;
    for (std::size_t i = 0; i < rows.size(); ++i)
        keyed.push_back({rows[i].name, rows[i].setup, rows[i].nameField, rows[i].casField, qint32(i + 1)});
    keyedTable(QStringLiteral("AnalysisTypeTable"),
               {text("AnalysisTypes"), dao::Field("Setup", dao::FieldType::Boolean),
                dao::Field("NameFieldIndex", dao::FieldType::Long), dao::Field("CasNumberFieldIndex", dao::FieldType::Long),
                dao::Field(Key, dao::FieldType::Long)},
               keyed);
}

void OldWorkspaceBuilder::FormatsTable(const QString& name, const std::vector<dao::Value>& rows)
{
    std::vector<std::vector<dao::Value>> keyed;
    for (std::size_t i = 0; i < rows.size(); ++i)
        keyed.push_back({rows[i], qint32(i + 1)});
    keyedTable(name, {text("Formats"), dao::Field(Key, dao::FieldType::Long)}, keyed);
}

void OldWorkspaceBuilder::LegendKeys(const std::map<qint32, dao::Value>& rows)
{
    std::vector<std::vector<dao::Value>> keyed;
    for (const auto& [row, key] : rows)
        keyed.push_back({key, row});
    keyedTable(QStringLiteral("Legend Keys"), {text("Keys"), dao::Field(Key, dao::FieldType::Long)}, keyed);
}

void OldWorkspaceBuilder::LegendCollection(const std::vector<std::pair<QString, std::vector<dao::Value>>>& legends)
{
    std::vector<dao::Field> fields = {dao::Field(Key, dao::FieldType::Long)};
    std::size_t length = 0;
    for (const auto& [name, cells] : legends) {
        fields.push_back(text(name));
        length = std::max(length, cells.size());
    }
    std::vector<std::vector<dao::Value>> rows;
    for (std::size_t r = 0; r < length; ++r) {
        std::vector<dao::Value> row = {qint32(r + 1)};
        for (const auto& [name, cells] : legends)
            row.push_back(r < cells.size() ? cells[r] : dao::Value());
        rows.push_back(row);
    }
    keyedTable(QStringLiteral("Legend Collection"), fields, rows);
}

void OldWorkspaceBuilder::VersionTwoWorkspace()
{
    Miscellaneous(3, {1, 2, 3, 4, 11, 6, 7, 11});
    DefinedVersion(QStringLiteral("Version 2.0.11"));
    std::vector<dao::Field> fields;
    for (int i = 1; i <= 10; ++i)
        fields.push_back(text(QStringLiteral("C%1").arg(i)));
    std::vector<std::vector<dao::Value>> rows;
    for (qint32 c = 1; c <= 3; ++c)
        rows.push_back({QStringLiteral("chem %1").arg(c), "x", QString::number(c), "2", "e", "0.5", "1", "h", "i", "j", c, c});
    VersionTwoSelectedData(fields, rows);
    DataSummary({{true, qint32(0)}, {true, qint32(0)}, {true, qint32(0)}});  // no medium: Basic
    dao::TableDef summary = db_.TableDefs().Item(QStringLiteral("Data Summary"));
    // The fields version 2 shares with the current layout.
    for (const char* field : {"CASNumber", "Log Transformed", "Interpolation Method", "Point Estimation", "Block Estimation"})
        summary.AppendField(text(QString::fromLatin1(field)));
    VersionTwoAnalysisTypes({{"General", true}, {"Human Health", false}, {"Ecological", false}});
    CurrentCutoffs({{1.0}, {}, {}});
    VersionTwoCorrelation(3);
    VersionTwoVariography(3);
    VersionTwoGeospatialParameters(std::vector<std::vector<dao::Value>>(7, std::vector<dao::Value>(19, dao::Value(1.0))));
    keyedTable(QStringLiteral("Pooled Data Pointers"), {dao::Field(Key, dao::FieldType::Long)}, {});
}

void OldWorkspaceBuilder::VersionOneWorkspace(bool humanHealth)
{
    Miscellaneous(2, {1, 2, 3, 4, 7, 5, 6, 7});
    SetMiscellaneous(4, QStringLiteral("Original File Name"), humanHealth ? "True" : "False");
    VersionOneSelectedData({text("Name"), text("CAS"), text("East"), dao::Field("North", dao::FieldType::Double), text("Value"),
                            text("Detect")},
                           false, {{"lead", "1", "1", 2.0, "3", "1", qint32(1)}, {"zinc", "2", "4", 5.0, "6", "0", qint32(2)}});
    VersionOneSummaryRow lead;
    lead.name = QStringLiteral("lead");
    lead.pointers = 1;
    lead.ordinary = true;
    lead.riskRegistry = false;
    lead.uniqueId = qint32(0);
    lead.mediaType = qint32(0);  // no medium: Basic
    VersionOneSummaryRow zinc = lead;
    zinc.name = QStringLiteral("zinc");
    VersionOneDataSummary({lead, zinc});
    PointerTable(1, {{1, {1}}, {2, {2}}});
    OriginalNames({{"lead", ""}, {"zinc", ""}});
    AnalysisTable(1, {{1, {}}, {2, {}}});
}

void OldWorkspaceBuilder::DefinedVersion(const QString& version)
{
    keyedTable(QStringLiteral("Version"), {text("Version"), dao::Field(Key, dao::FieldType::Long)}, {{version, qint32(1)}});
}
