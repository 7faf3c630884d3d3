#include "ecological/dialogs/EcoChoiceDialogs.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/data/modEcoMessages.h"
#include "ecological/data/modTableHelpers.h"

#include <algorithm>

namespace ecological {

namespace {

QString HierarchiesTable()
{
    return QString::fromLatin1(kBenchmarkHierarchies);
}

// The non-empty values of a column of "Ecological Benchmark Hierarchies" (none when the read
// failed or found nothing).
QStringList ReadHierarchyColumn(dao::Database& database, const QString& column)
{
    runtime::Array1<QString> values;
    bool ok = false;
    modDatabaseRoutines::RetrieveNonEmptyFieldValues(database, HierarchiesTable(), column, values, ok);
    return ok ? ToStringList(values) : QStringList();
}

bool SortsBefore(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

// A saved order longer than the table runs out of records: the table gets records whose text
// fields are empty until every entry has one.
void MakeRoomForOrder(dao::Database& database, long entries)
{
    dao::Recordset table = database.OpenRecordset(HierarchiesTable(), dao::RecordsetType::Table);
    long count = modTableHelpers::CountRecords(table);
    for (; count < entries; ++count) {
        table.AddNew();
        for (int f = 0; f < table.FieldCount(); ++f) {
            const dao::RecordsetField field = table.Fields(f);
            if (field.Type() == dao::FieldType::Text)
                table.SetField(f, dao::Value(QString()));
        }
        table.Update();
    }
    table.Close();
}

}  // namespace

QStringList ToStringList(const runtime::Array1<QString>& values)
{
    QStringList list;
    if (!values.IsAllocated())
        return list;
    for (long i = std::max(1L, values.LBound()); i <= values.UBound(); ++i)
        list << values(i);
    return list;
}

QString OfferedTypesColumn(SourceKind kind, qint32 mediaType)
{
    const char* medium = nullptr;
    switch (mediaType) {
    case SurfaceWater: medium = "Surface Water"; break;
    case Soil: medium = "Soil"; break;
    case Sediment: medium = "Sediment"; break;
    case Biota: medium = "Biota"; break;
    default: return {};
    }
    return QString::fromLatin1(medium) + (kind == SourceKind::TRV ? QStringLiteral(" TRV Choices")
                                                                 : QStringLiteral(" Choices"));
}

QString SavedOrderColumn(qint32 mediaType)
{
    switch (mediaType) {
    case SurfaceWater: return QStringLiteral("Surface Water");
    case Soil: return QStringLiteral("Soil");
    case Sediment: return QStringLiteral("Sediment");
    case Biota: return QStringLiteral("Biota");
    default: return {};
    }
}

// ---- OrderChoice ----

OrderChoice::OrderChoice(SourceKind kind, dao::Database& database, qint32 mediaType, const QStringList& offered,
                         const QStringList& saved)
    : kind_(kind), database_(database), mediaType_(mediaType)
{
    for (const QString& type : saved) {
        if (!type.isEmpty() && offered.contains(type) && !ordered_.contains(type))
            ordered_ << type;
    }
    for (const QString& type : offered) {
        if (!type.isEmpty() && !ordered_.contains(type) && !source_.contains(type))
            source_ << type;
    }
    SortSource();
    sourceSelection_ = source_.isEmpty() ? -1 : 0;
    orderedSelection_ = ordered_.isEmpty() ? -1 : 0;
}

void OrderChoice::SortSource()
{
    std::stable_sort(source_.begin(), source_.end(), SortsBefore);
}

void OrderChoice::SelectSource(int index)
{
    sourceSelection_ = (index >= 0 && index < source_.size()) ? index : -1;
}

void OrderChoice::SelectOrdered(int index)
{
    orderedSelection_ = (index >= 0 && index < ordered_.size()) ? index : -1;
}

void OrderChoice::MoveRight()
{
    if (sourceSelection_ < 0)
        return;
    const bool several = source_.size() >= 2;
    ordered_ << source_.takeAt(sourceSelection_);
    sourceSelection_ = several ? 0 : -1;
}

void OrderChoice::MoveLeft()
{
    if (orderedSelection_ < 0)
        return;
    const bool several = ordered_.size() >= 2;
    source_ << ordered_.takeAt(orderedSelection_);
    SortSource();
    orderedSelection_ = several ? 0 : -1;
}

void OrderChoice::MoveUp()
{
    if (orderedSelection_ <= 0)
        return;
    ordered_.swapItemsAt(orderedSelection_, orderedSelection_ - 1);
    --orderedSelection_;
}

void OrderChoice::MoveDown()
{
    if (orderedSelection_ < 0 || orderedSelection_ >= ordered_.size() - 1)
        return;
    ordered_.swapItemsAt(orderedSelection_, orderedSelection_ + 1);
    ++orderedSelection_;
}

void OrderChoice::Ok()
{
    runtime::Array1<QString> order = runtime::Array1<QString>::FromVector(
        std::vector<QString>(ordered_.begin(), ordered_.end()));
    const QString column = SavedOrderColumn(mediaType_);
    if (column.isEmpty()) {
        modEcoMessages::ShowMessage(QStringLiteral("Invalid media type."));
    } else {
        MakeRoomForOrder(database_, order.Count());
        modDatabaseRoutines::WriteStringArrayToColumn(database_, HierarchiesTable(), column, order);
    }
    hierarchy_ = order;
    finished_ = true;
}

// ---- SourceChoice ----

SourceChoice::SourceChoice(SourceKind kind, dao::Database& database, qint32 mediaType)
    : kind_(kind), database_(database), mediaType_(mediaType)
{
    const QString column = OfferedTypesColumn(kind, mediaType);
    if (column.isEmpty())
        modEcoMessages::ShowMessage(QStringLiteral("Invalid Media Type"));
    runtime::Array1<QString> values;
    bool ok = false;
    if (!column.isEmpty())
        modDatabaseRoutines::RetrieveNonEmptyFieldValues(database, HierarchiesTable(), column, values, ok);
    choices_ = ok ? ToStringList(values) : QStringList{QString()};
}

void SourceChoice::SelectChoice(int index)
{
    if (index >= 0 && index < choices_.size())
        choiceIndex_ = index;
}

void SourceChoice::Ok(EcoChoiceDialogs& dialogs)
{
    if (!prioritisedList_) {
        types_ = runtime::Array1<QString>{choices_.value(choiceIndex_)};
        finished_ = true;
        retrieveCanceled_ = false;
        return;
    }
    const QString column = SavedOrderColumn(mediaType_);
    QStringList saved;
    if (column.isEmpty())
        modEcoMessages::ShowMessage(QStringLiteral("Invalid media type."));
    else
        saved = ReadHierarchyColumn(database_, column);
    QStringList offered = choices_;
    offered.removeAll(QString());
    OrderChoice order(kind_, database_, mediaType_, offered, saved);
    dialogs.ShowOrderChoice(order);
    finished_ = order.Finished();
    if (order.Finished())
        types_ = order.Hierarchy();
}

// ---- PathwayChoice ----

PathwayChoice::PathwayChoice(const QStringList& species) : species_(species)
{
    for (const char* word : kSexAgeClasses)
        sexAges_ << QString::fromLatin1(word);
    speciesSelected_ = species_.value(0);
    sexAgeSelected_ = sexAges_.value(0);
}

void PathwayChoice::SelectSpecies(int index)
{
    if (index >= 0 && index < species_.size())
        speciesIndex_ = index;
}

void PathwayChoice::SelectSexAge(int index)
{
    if (index >= 0 && index < sexAges_.size())
        sexAgeIndex_ = index;
}

void PathwayChoice::Ok()
{
    retrieveCanceled_ = false;
    speciesSelected_ = species_.value(speciesIndex_);
    sexAgeSelected_ = sexAges_.value(sexAgeIndex_);
    chosen_ = ticked_;
}

// ---- the question of a type ----

void AskForSourceTypes(EcoChoiceDialogs& dialogs, SourceKind kind, dao::Database& database, qint32 mediaType,
                       runtime::Array1<QString>& types, bool& retrieveCanceled)
{
    SourceChoice choice(kind, database, mediaType);
    while (!choice.Finished() && !choice.RetrieveCanceled())
        dialogs.ShowSourceChoice(choice);
    retrieveCanceled = choice.RetrieveCanceled();
    if (choice.Finished() || choice.Types().IsAllocated())
        types = choice.Types();
}

}  // namespace ecological
