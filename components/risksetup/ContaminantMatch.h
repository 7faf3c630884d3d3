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

// The number a CAS text stands for, as its digits alone: hyphens and blanks dropped and leading
// zeros too, so "7439-92-1", "7439921" and "0007439-92-1" are one number. Empty when the text
// is no CAS number: it holds anything but digits, hyphens and blanks, or no digit but 0.
inline QString CasDigits(const QString& cas)
{
    QString digits;
    for (const QChar c : cas) {
        if (c.isDigit() && c.unicode() < 128) {
            if (!digits.isEmpty() || c != QLatin1Char('0'))
                digits += c;
        } else if (c != QLatin1Char('-') && !c.isSpace()) {
            return {};
        }
    }
    return digits;
}

// The contaminant's CAS number, compared by its digits with each record's: the first record that
// carries it and the name (letter case ignored) is Matched; else the last record that carries it
// is a Partial Match; no record carries it, No Match: a number the database does not know is not
// guessed from the name, which may stand for another substance. Only a contaminant without a CAS
// number (an empty text, or one that is no number) is proposed by name: the first record of that
// name (letter case ignored) is a Partial Match; no such record, No Match. Records are numbered
// from firstRecord.
template <class Contaminant, class Choice>
void MatchContaminant(Contaminant& contaminant, const std::vector<Choice>& choices, int firstRecord)
{
    contaminant.category = NoMatch;
    contaminant.recommended = firstRecord - 1;
    const int m = static_cast<int>(choices.size());
    const QString digits = CasDigits(contaminant.cas);
    if (!digits.isEmpty()) {
        for (int k = 0; k < m; ++k) {
            if (CasDigits(choices[k].cas) != digits)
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
