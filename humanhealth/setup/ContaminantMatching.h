#pragma once

// The smart match of the human-health setup: the workspace's contaminants reduced to distinct
// names, the toxicological records read once in TableIndexer order, and each distinct
// contaminant given a category and a proposed record by its CAS number or its name.

#include "components/risksetup/ContaminantReview.h"
#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace humanhealth::setup {

using risksetup::MatchCategory;
using risksetup::Matched;
using risksetup::NoMatch;
using risksetup::PartialMatch;

// One record of "ToxicologicalProfiles" as the review offers it: its texts (empty where Null)
// and the TableIndexer that finds it again, whatever gaps the numbering has.
struct ToxicologicalChoice {
    QString name;
    QString cas;
    qint32 tableIndexer = 0;
};

// Contaminants are the same only when their names are exactly equal: letter case, blanks and
// punctuation all count.
struct DistinctContaminant {
    QString name;
    QString cas;               // the first occurrence's
    int firstPosition = 0;     // 1-based in the workspace list
    int category = NoMatch;
    int recommended = 0;       // 1-based position in the choice list; 0 for none
    bool registered = false;
    int chosen = 0;            // 1-based position in the choice list when registered
};

std::vector<DistinctContaminant> DistinctContaminants(const QStringList& names, const QStringList& casNumbers);

// Every record in TableIndexer order; progress(j, m) after each one. Database errors reach the
// caller.
std::vector<ToxicologicalChoice> ReadToxicologicalChoices(dao::Database& toxicological,
                                                          const std::function<void(int j, int m)>& progress = {});

// CAS numbers compare by their digits ("7439921" is "7439-92-1"): the first record that carries
// the contaminant's and its name (letter case ignored) is Matched; else the last record that
// carries it is a Partial Match; when no record carries it, No Match. When the contaminant has
// none (empty, or a text that is no number), the first record of that name (letter case ignored)
// is a Partial Match.
void MatchContaminant(DistinctContaminant& contaminant, const std::vector<ToxicologicalChoice>& choices);

// A percentage as the setup's labels show it: rounded to a whole number, nothing when that is 0.
QString WholePercentText(double fraction);

} // namespace humanhealth::setup
