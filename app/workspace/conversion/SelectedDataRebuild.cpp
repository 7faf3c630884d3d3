#include "app/workspace/conversion/SelectedDataRebuild.h"

#include "app/workspace/conversion/ConversionFault.h"
#include "app/workspace/conversion/modOldValues.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/RowWriter.h"

#include <QByteArrayView>

namespace SelectedDataRebuild {

namespace {

using dao::JetSql::bracket;
using modTableBuilder::TableIndexer;

// The old value of a column as a dao value, for the coordinate rule.
dao::Value storedValue(const dao::RowReader& row, int column)
{
    switch (row.StorageOf(column)) {
    case dao::RowReader::Storage::Null: return dao::Value::Null();
    case dao::RowReader::Storage::Integer: return dao::Value(static_cast<long long>(row.Integer(column)));
    case dao::RowReader::Storage::Double: return dao::Value(row.Double(column));
    default: {
        const std::string_view text = row.Text(column);
        return dao::Value(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
    }
}

// The values of one field that could not be carried, for the message.
struct Refusals {
    long count = 0;
    QString first;
};

// One pass over the old rows into the copy, every value carried explicitly; the statements
// end with the pass, before the table they read is replaced.
long copyRows(dao::Database& db, const Plan& plan, const QStringList& selected, const QStringList& names)
{
    long written = 0;
    dao::RowReader rows(db, QStringLiteral("SELECT %1 FROM %2 %3")
                                .arg(selected.join(QStringLiteral(", ")), bracket(SelectedData), plan.oldOrder));
    dao::RowWriter writer(db, SelectedDataCopy, names);
    std::vector<Refusals> refused(plan.fields.size());
    while (rows.Next()) {
        const std::optional<SampleLink> link = plan.linkOf ? plan.linkOf(rows) : std::nullopt;
        for (int i = 0; i < int(plan.fields.size()); ++i) {
            const NewField& f = plan.fields[std::size_t(i)];
            switch (f.source) {
            case NewField::Source::Copy:
                switch (rows.StorageOf(f.oldColumn)) {
                case dao::RowReader::Storage::Null: writer.SetNull(i); break;
                case dao::RowReader::Storage::Integer: writer.SetInteger(i, rows.Integer(f.oldColumn)); break;
                case dao::RowReader::Storage::Double: writer.SetDouble(i, rows.Double(f.oldColumn)); break;
                default: {
                    const std::string_view text = rows.Text(f.oldColumn);
                    writer.SetUtf8(i, QByteArrayView(text.data(), qsizetype(text.size())));
                }
                }
                break;
            case NewField::Source::Coordinate: {
                if (rows.StorageOf(f.oldColumn) == dao::RowReader::Storage::Null) {
                    writer.SetNull(i);
                    break;
                }
                const dao::Value old = storedValue(rows, f.oldColumn);
                double d = 0;
                if (modOldValues::CoordinateValue(old, d)) {
                    writer.SetDouble(i, d);
                } else {
                    Refusals& r = refused[std::size_t(i)];
                    if (r.count++ == 0)
                        r.first = old.toString();
                    writer.SetNull(i);
                }
                break;
            }
            case NewField::Source::AddedDepth:
                link ? writer.SetDouble(i, 0) : writer.SetNull(i);
                break;
            case NewField::Source::AddedMedia:
                link ? writer.SetText(i, QStringLiteral("Basic")) : writer.SetNull(i);
                break;
            case NewField::Source::ChemicalId:
                link ? writer.SetInteger(i, link->chemical) : writer.SetNull(i);
                break;
            case NewField::Source::DuplicateId:
                link ? writer.SetInteger(i, 0) : writer.SetNull(i);
                break;
            case NewField::Source::Included:
                link ? writer.SetInteger(i, link->included ? -1 : 0) : writer.SetNull(i);
                break;
            }
        }
        try {
            writer.Insert();
        } catch (const dao::DaoError& e) {
            throw ConversionFault(QStringLiteral("The workspace cannot be converted: sample %1 of the table \"%2\" cannot be "
                                                 "copied (%3).")
                                      .arg(written + 1)
                                      .arg(SelectedData, e.description()));
        }
        ++written;
    }
    for (std::size_t i = 0; i < refused.size(); ++i)
        if (refused[i].count > 0)
            throw ConversionFault(QStringLiteral("The workspace cannot be converted: %1 value(s) of the field \"%2\" of the "
                                                 "table \"%3\" are not numbers (the first is \"%4\"); coordinates must be "
                                                 "numbers with \".\" as the decimal mark.")
                                      .arg(refused[i].count)
                                      .arg(plan.fields[i].field.Name(), SelectedData, refused[i].first));
    return written;
}

}  // namespace

QString FreeFieldName(const QString& stem, const QStringList& taken)
{
    for (qint64 n = 1;; ++n) {
        const QString candidate = stem + QString::number(n);
        if (!taken.contains(candidate, Qt::CaseInsensitive))
            return candidate;
    }
}

void FinishRoleColumns(runtime::Array1<qint32>& roles, qint32 oldDataFields, bool depthAdded, bool mediaAdded)
{
    constexpr int depthRole = 4, mediaRole = 7, timeRole = 8;
    const qint32 newDataFields = oldDataFields + (depthAdded ? 1 : 0) + (mediaAdded ? 1 : 0);
    if (depthAdded)
        roles[depthRole] = oldDataFields + 1;
    if (mediaAdded)
        roles[mediaRole] = oldDataFields + (depthAdded ? 2 : 1);
    roles[timeRole] = newDataFields + 1;
    for (int role = 0; role <= 7; ++role) {
        if ((role == depthRole && depthAdded) || (role == mediaRole && mediaAdded))
            continue;
        if (roles[role] > oldDataFields)
            roles[role] = newDataFields + 1;
    }
}

OldSettings ReadOldSettings(dao::Database& db)
{
    OldSettings settings;
    OldTable misc(db, modOldValues::OldSettingsTable);
    misc.SeekRow(2);
    settings.contaminants = misc.Long(QStringLiteral("Original File Name"));
    const QString roleField = QStringLiteral("Primary Data Columns");
    misc.SeekRow(3);
    settings.easting = misc.Long(roleField);
    misc.SeekRow(4);
    settings.northing = misc.Long(roleField);
    misc.SeekRow(5);
    settings.depth = misc.Long(roleField);
    misc.SeekRow(8);
    settings.media = misc.Long(roleField);
    return settings;
}

void PlanDataFields(Plan& plan, const std::vector<dao::Field>& dataFields, const OldSettings& settings)
{
    for (int i = 0; i < int(dataFields.size()); ++i) {
        const dao::Field& old = dataFields[std::size_t(i)];
        const qint32 position = i + 1;
        const bool coordinate = position == settings.easting || position == settings.northing || position == settings.depth;
        plan.oldColumns << old.Name();
        plan.fields.push_back({dao::Field(old.Name(), coordinate ? dao::FieldType::Double : old.Type()),
                               coordinate ? NewField::Source::Coordinate : NewField::Source::Copy, i});
    }
}

void PlanAddedFields(Plan& plan, const QString& depthName, const QString& mediaName)
{
    if (!depthName.isEmpty())
        plan.fields.push_back({dao::Field(depthName, dao::FieldType::Double), NewField::Source::AddedDepth});
    if (!mediaName.isEmpty())
        plan.fields.push_back({dao::Field(mediaName, dao::FieldType::Text), NewField::Source::AddedMedia});
}

long Rebuild(dao::Database& db, const Plan& plan)
{
    modTableBuilder::DeleteTableIfPresent(db, SelectedDataCopy);
    std::vector<dao::Field> fields;
    QStringList names;
    for (const auto& f : plan.fields) {
        dao::Field field = f.field;
        if (field.Type() == dao::FieldType::Text)
            field.SetAllowZeroLength(true);
        fields.push_back(field);
        names << field.Name();
    }
    fields.push_back(dao::Field(TableIndexer, dao::FieldType::Long).SetAutoIncrement(true));
    db.TableDefs().Append(modTableBuilder::DefineTable(SelectedDataCopy, fields));

    QStringList selected;
    for (const auto& column : plan.oldColumns)
        selected << bracket(column);
    const long written = copyRows(db, plan, selected, names);

    db.TableDefs().Delete(SelectedData);
    db.Execute(QStringLiteral("SELECT * INTO %1 FROM %2").arg(bracket(SelectedData), bracket(SelectedDataCopy)));
    db.TableDefs().Delete(SelectedDataCopy);
    db.TableDefs().Item(SelectedData).AppendIndex(
        dao::Index(TableIndexer).SetPrimary(true).SetUnique(true).AppendField(TableIndexer));
    return written;
}

}  // namespace SelectedDataRebuild
