#include "app/risk/modRiskBridge.h"

#include <QStringList>

#include <memory>

namespace modRiskBridge {

namespace {

template <class T>
bool At(const runtime::Array1<T>& a, long i, T& out)
{
    if (!a.IsAllocated() || i < a.LBound() || i > a.UBound())
        return false;
    out = a(i);
    return true;
}

} // namespace

void ListComponentPathways(const clsRiskParameters& parameters, runtime::Array1<qint32>& pathways)
{
    const qint32 n = parameters.NumberOfComponentPathways();
    pathways = runtime::Array1<qint32>(1, n);
    for (qint32 i = 1; i <= n; ++i)
        pathways(i) = parameters.ComponentPathways(i);
}

bool SelectToxicologicalProfilesToDocument(humanhealth::IToxicologicalProfileTable& model, dao::Database& database,
                                           long currentIndex, long n, qint32 mediaId,
                                           const runtime::Array1<long>& numberOfMediaContaminants,
                                           const MediaContaminantArray& mediaContaminants,
                                           const runtime::Array1<long>& analysisIndexes,
                                           const runtime::Array1<bool>& matched, const runtime::Array1<bool>& included,
                                           runtime::Array1<long>& indexes)
{
    std::vector<long> chosen;
    QString query;
    if (currentIndex > n) {
        long count = 0;
        At(numberOfMediaContaminants, long(mediaId), count);
        QStringList conditions;
        for (long j = 1; j <= count && mediaContaminants.IsAllocated() && j <= mediaContaminants.UBoundPosition(); ++j) {
            const long c = mediaContaminants(j, mediaId);
            bool isMatched = false, isIncluded = false;
            long index = 0;
            if (At(matched, c, isMatched) && isMatched && At(included, c, isIncluded) && isIncluded
                && At(analysisIndexes, c, index)) {
                chosen.push_back(index);
                conditions << QStringLiteral("([Chemical Parameters].TableIndexer = %1)").arg(index);
            }
        }
        query = QStringLiteral("Select * from [Chemical Parameters] where (") + conditions.join(QStringLiteral(" OR "))
                + QStringLiteral(") ORDER BY TableIndexer;");
    } else {
        bool isMatched = false;
        long index = 0;
        if (At(matched, currentIndex, isMatched) && isMatched && At(analysisIndexes, currentIndex, index)) {
            chosen.push_back(index);
            query = QStringLiteral("Select * from [Chemical Parameters] where ([Chemical Parameters].TableIndexer = %1)")
                        .arg(index);
        }
    }
    // Without a contaminant the query would be malformed; nothing is documented.
    if (chosen.empty())
        return false;
    auto profiles = std::make_shared<dao::Recordset>(database.OpenRecordset(query, dao::RecordsetType::Snapshot));
    indexes = runtime::Array1<long>::FromVector(chosen);
    return model.setTableOfToxicologicalProfiles(profiles);
}

} // namespace modRiskBridge
