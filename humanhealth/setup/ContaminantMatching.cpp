#include "humanhealth/setup/ContaminantMatching.h"

#include "platform/dao/Recordset.h"

#include <QLocale>

#include <cmath>

namespace humanhealth::setup {

std::vector<DistinctContaminant> DistinctContaminants(const QStringList& names, const QStringList& casNumbers)
{
    std::vector<DistinctContaminant> distinct;
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        bool seen = false;
        for (const DistinctContaminant& d : distinct)
            if (d.name == name) {
                seen = true;
                break;
            }
        if (seen)
            continue;
        DistinctContaminant d;
        d.name = name;
        d.cas = i < casNumbers.size() ? casNumbers[i] : QString();
        d.firstPosition = i + 1;
        distinct.push_back(d);
    }
    return distinct;
}

std::vector<ToxicologicalChoice> ReadToxicologicalChoices(dao::Database& toxicological,
                                                          const std::function<void(int, int)>& progress)
{
    dao::Recordset rs = toxicological.OpenRecordset(QStringLiteral("ToxicologicalProfiles"));
    rs.SetIndex(QStringLiteral("TableIndexer"));
    std::vector<ToxicologicalChoice> choices;
    const int indexerPosition = rs.Fields(QStringLiteral("TableIndexer")).Position();
    if (!rs.IsEOF())
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            ToxicologicalChoice c;
            const dao::Value name = rs.Fields(0).Value();
            const dao::Value casValue = rs.Fields(1).Value();
            c.name = name.isNull() ? QString() : name.toString();
            c.cas = casValue.isNull() ? QString() : casValue.toString();
            c.tableIndexer = rs.Fields(indexerPosition).Value().toLong();
            choices.push_back(c);
        }
    rs.Close();
    const int m = static_cast<int>(choices.size());
    if (progress)
        for (int j = 1; j <= m; ++j)
            progress(j, m);
    return choices;
}

bool IsNumericCas(const QString& cas)
{
    const QString text = cas.trimmed();
    if (text.isEmpty())
        return false;
    bool ok = false;
    QLocale().toDouble(text, &ok);
    if (!ok)
        QLocale::c().toDouble(text, &ok);
    return ok;
}

void MatchContaminant(DistinctContaminant& contaminant, const std::vector<ToxicologicalChoice>& choices)
{
    contaminant.category = NoMatch;
    contaminant.recommended = 0;
    const int m = static_cast<int>(choices.size());
    if (IsNumericCas(contaminant.cas)) {
        for (int j = 0; j < m; ++j) {
            if (choices[j].cas.compare(contaminant.cas, Qt::CaseInsensitive) != 0)
                continue;
            contaminant.recommended = j + 1;
            if (choices[j].name.compare(contaminant.name, Qt::CaseInsensitive) == 0) {
                contaminant.category = Matched;
                return;
            }
            contaminant.category = PartialMatch;
        }
        return;
    }
    for (int j = 0; j < m; ++j)
        if (choices[j].name.compare(contaminant.name, Qt::CaseInsensitive) == 0) {
            contaminant.category = PartialMatch;
            contaminant.recommended = j + 1;
            return;
        }
}

QString WholePercentText(double fraction)
{
    const long long whole = std::llround(fraction * 100.0);
    return whole == 0 ? QString() : QString::number(whole);
}

} // namespace humanhealth::setup
