#pragma once

// The match the risk components' set-ups propose before the review: the workspace's
// contaminants reduced to distinct names, and each given a category and a proposed record by
// its CAS number or its name. Records are numbered from firstRecord (0 or 1), as in the review.

#include "components/risksetup/ContaminantReview.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace risksetup {

// Contaminants are the same only when their names are exactly equal: letter case, blanks and
// punctuation all count. Each keeps its first occurrence's CAS number, and its 1-based position
// where the type records one.
template <class Contaminant>
std::vector<Contaminant> DistinctContaminants(const QStringList& names, const QStringList& casNumbers)
{
    std::vector<Contaminant> distinct;
    for (int i = 0; i < names.size(); ++i) {
        bool seen = false;
        for (const Contaminant& d : distinct)
            if (d.name == names[i]) {
                seen = true;
                break;
            }
        if (seen)
            continue;
        Contaminant d;
        d.name = names[i];
        d.cas = i < casNumbers.size() ? casNumbers[i] : QString();
        if constexpr (requires { d.firstPosition; })
            d.firstPosition = i + 1;
        distinct.push_back(d);
    }
    return distinct;
}

// A CAS number that reads as a number (numericCas, compared as cas): the first record that
// carries it and the name (letter case ignored) is Matched; else the last record that carries
// it is a Partial Match; none carries it: No Match. Otherwise the first record of that name
// (letter case ignored) is a Partial Match.
template <class Contaminant, class Choice>
void MatchContaminant(Contaminant& contaminant, const std::vector<Choice>& choices, int firstRecord, bool numericCas,
                      const QString& cas)
{
    contaminant.category = NoMatch;
    contaminant.recommended = firstRecord - 1;
    const int m = static_cast<int>(choices.size());
    if (numericCas) {
        for (int k = 0; k < m; ++k) {
            if (choices[k].cas.compare(cas, Qt::CaseInsensitive) != 0)
                continue;
            contaminant.recommended = k + firstRecord;
            if (choices[k].name.compare(contaminant.name, Qt::CaseInsensitive) == 0) {
                contaminant.category = Matched;
                return;
            }
            contaminant.category = PartialMatch;
        }
        return;
    }
    for (int k = 0; k < m; ++k)
        if (choices[k].name.compare(contaminant.name, Qt::CaseInsensitive) == 0) {
            contaminant.category = PartialMatch;
            contaminant.recommended = k + firstRecord;
            return;
        }
}

} // namespace risksetup
