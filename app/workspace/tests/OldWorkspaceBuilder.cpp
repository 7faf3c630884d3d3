#include "OldWorkspaceBuilder.h"

#include "platform/dao/JetSql.h"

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
