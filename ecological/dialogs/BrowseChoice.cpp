#include "ecological/dialogs/BrowseChoice.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modEcoMessages.h"
#include "platform/dao/DaoError.h"

#include <QFileInfo>

#include <algorithm>

namespace ecological {

BrowseChoice::BrowseChoice(BrowseKind kind, dao::Database& database, qint32 mediaType)
    : kind_(kind), database_(database), mediaType_(mediaType)
{
}

QString BrowseChoice::Caption() const
{
    switch (kind_) {
    case BrowseKind::Tables: return QStringLiteral("Browse Tables");
    case BrowseKind::Histograms: return QStringLiteral("Browse Histograms");
    case BrowseKind::BenchmarkTables: return QStringLiteral("Browse Benchmark Datasets");
    }
    return {};
}

QString BrowseChoice::Description() const
{
    switch (kind_) {
    case BrowseKind::Tables:
        return QStringLiteral("Select the media and contaminant(s) that you want to view for tables.  Multiple "
                              "contaminants can be selected by holding down the Ctrl button while clicking on each "
                              "desired contaminant.");
    case BrowseKind::Histograms:
        return QStringLiteral("Select the media and contaminant that you would like to view for a histogram. ");
    case BrowseKind::BenchmarkTables:
        return QStringLiteral("Select the media and contaminant(s) that you want to view for benchmarks.  Multiple "
                              "contaminants can be selected by holding down the Ctrl button while clicking on each "
                              "desired contaminant.");
    }
    return {};
}

QList<qint32> BrowseChoice::MediaOffered() const
{
    if (kind_ == BrowseKind::BenchmarkTables)
        return {SurfaceWater, Sediment, Soil};
    return {SurfaceWater, Sediment, Soil, Biota};
}

QString BrowseChoice::MediumCaption(qint32 mediaType)
{
    switch (mediaType) {
    case SurfaceWater: return QStringLiteral("Surface Water");
    case Sediment: return QStringLiteral("Sediment");
    case Soil: return QStringLiteral("Soil");
    case Biota: return QStringLiteral("Biota");
    default: return {};
    }
}

void BrowseChoice::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    SelectMedium(MediaOffered().contains(mediaType_) ? mediaType_ : qint32(SurfaceWater));
}

void BrowseChoice::SelectMedium(qint32 mediaType)
{
    if (!MediaOffered().contains(mediaType))
        return;
    mediaType_ = mediaType;
    analytes_.clear();
    const QString table = BenchmarkTableOfMedium(mediaType);
    const QString file = QFileInfo(database_.Name()).fileName();
    try {
        dao::Recordset records =
            database_.OpenRecordset(QStringLiteral("SELECT [Analyte] FROM [") + table + QStringLiteral("]"));
        for (; !records.IsEOF(); records.MoveNext()) {
            const QString name = records.Fields(0).Value().toString();
            if (!name.isEmpty())
                analytes_ << name;
        }
        records.Close();
        if (analytes_.isEmpty())
            modEcoMessages::ShowMessage(QStringLiteral("The table \"") + table + QStringLiteral("\" of ") + file +
                                        QStringLiteral(" lists no analytes."));
    } catch (const dao::DaoError& error) {
        analytes_.clear();
        modEcoMessages::ShowMessage(QStringLiteral("The analytes of \"") + table + QStringLiteral("\" in ") + file +
                                    QStringLiteral(" cannot be read: ") + error.description());
    }
    // The list sorts its entries alphabetically, whatever the letter case.
    std::stable_sort(analytes_.begin(), analytes_.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    selected_ = QList<bool>(analytes_.size(), false);
    if (!selected_.isEmpty())
        selected_[0] = true;
}

bool BrowseChoice::IsSelected(int index) const
{
    return index >= 0 && index < selected_.size() && selected_.at(index);
}

void BrowseChoice::SetSelected(int index, bool selected)
{
    if (index < 0 || index >= selected_.size())
        return;
    if (selected && !MultipleSelection())
        std::fill(selected_.begin(), selected_.end(), false);
    selected_[index] = selected;
}

void BrowseChoice::SelectOnly(int index)
{
    std::fill(selected_.begin(), selected_.end(), false);
    SetSelected(index, true);
}

QList<int> BrowseChoice::SelectedIndexes() const
{
    QList<int> indexes;
    for (int i = 0; i < selected_.size(); ++i)
        if (selected_.at(i))
            indexes << i;
    return indexes;
}

void BrowseChoice::Ok()
{
    const QList<int> indexes = SelectedIndexes();
    selectedAnalytes_.ReDim(0, long(indexes.size()));
    for (int i = 0; i < indexes.size(); ++i)
        selectedAnalytes_(i + 1) = analytes_.at(indexes.at(i));
    browseCanceled_ = false;
}

}  // namespace ecological
