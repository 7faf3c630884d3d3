// The shipped toxicological database keeps its CAS numbers hyphenated ("7439-92-1"); a workspace
// may hold the same numbers as digits alone, as most spreadsheets and laboratory files do. Both
// must find the record, and a contaminant whose CAS number and name agree with one must arrive in
// the review's "Matched" row. A CAS number no record carries proposes nothing, whatever the name;
// only a contaminant without one is proposed by its name.

#include "data/reference/tests/ReferenceFixture.h"

#include "humanhealth/setup/MatchReview.h"
#include "humanhealth/setup/RiskSetupRun.h"

#include <gtest/gtest.h>

namespace reference::test {
namespace {

using namespace humanhealth::setup;

QString ShippedToxicological()
{
    return QDir(ProgramFolder()).filePath(kToxicologicalDatabaseFile);
}

QString DigitsOnly(QString cas)
{
    return cas.remove(QLatin1Char('-'));
}

TEST(ShippedMatching, EveryRecordWithACasNumberIsFoundByItsDigitsItsHyphensOrWithoutOneByItsName)
{
    std::vector<DistinctContaminant> none;
    std::vector<ToxicologicalChoice> records;
    SmartMatchContaminants(ShippedToxicological(), none, records);
    ASSERT_GE(records.size(), 30u);

    struct Variant {
        const char* what;
        QString (*cas)(const QString& shipped);
        int category;
    };
    const Variant variants[] = {
        {"digits only", [](const QString& s) { return DigitsOnly(s); }, Matched},
        {"hyphenated as shipped", [](const QString& s) { return s; }, Matched},
        {"blanks and leading zeros", [](const QString& s) { return QStringLiteral(" 00") + s + QLatin1Char(' '); },
         Matched},
        {"blank", [](const QString&) { return QString(); }, PartialMatch},
        {"a text that is no number", [](const QString&) { return QStringLiteral("not known"); }, PartialMatch},
        {"a number no record carries", [](const QString&) { return QStringLiteral("1-11-1"); }, NoMatch},
    };
    int withCas = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const ToxicologicalChoice& record = records[k];
        if (record.cas.isEmpty())
            continue;
        // A name that two records share is proposed as the first of them.
        std::size_t first = k;
        for (std::size_t j = 0; j < k; ++j)
            if (records[j].name.compare(record.name, Qt::CaseInsensitive) == 0 && first == k)
                first = j;
        ++withCas;
        for (const Variant& v : variants) {
            DistinctContaminant d;
            d.name = record.name.toUpper();  // letter case does not count
            d.cas = v.cas(record.cas);
            MatchContaminant(d, records);
            EXPECT_EQ(d.category, v.category) << record.name.toStdString() << ", " << v.what;
            const int expected = v.category == NoMatch ? -1 : int(v.category == Matched ? k : first);
            EXPECT_EQ(d.recommended, expected + 1) << record.name.toStdString() << ", " << v.what;
        }
        // A CAS number of another record, under this name: that record, as a Partial Match.
        const ToxicologicalChoice& other = records[(k + 1) % records.size()];
        if (!other.cas.isEmpty() && other.name.compare(record.name, Qt::CaseInsensitive) != 0) {
            DistinctContaminant d;
            d.name = record.name;
            d.cas = DigitsOnly(other.cas);
            MatchContaminant(d, records);
            EXPECT_EQ(d.category, PartialMatch) << record.name.toStdString();
            EXPECT_EQ(d.recommended, int((k + 1) % records.size()) + 1) << record.name.toStdString();
        }
    }
    EXPECT_GE(withCas, 30);

    DistinctContaminant unknown;
    unknown.name = QStringLiteral("Unobtainium");
    unknown.cas = QStringLiteral("1111111");
    MatchContaminant(unknown, records);
    EXPECT_EQ(unknown.category, NoMatch);
    EXPECT_EQ(unknown.recommended, 0);
}

TEST(ShippedMatching, AWorkspaceWithDigitOnlyCasNumbersFillsTheReviewsMatchedRow)
{
    const QStringList names{"Lead", "Arsenic", "Benzene", "Zinc", "Copper", "Nickel (soluble salts)",
                            "Cadmium", "Unobtainium"};
    const QStringList cas{"7439921", "7440382", "71432", "7440666", "7440508", "", "1111111", "1111111"};
    std::vector<DistinctContaminant> distinct = DistinctContaminants(names, cas);
    std::vector<ToxicologicalChoice> records;
    SmartMatchContaminants(ShippedToxicological(), distinct, records);
    MatchReview review(distinct, records);

    EXPECT_EQ(review.ActiveCategory(), Matched);
    EXPECT_EQ(review.CategoryEntries(Matched), (QStringList{"Lead (7439921)", "Arsenic (7440382)", "Benzene (71432)",
                                                           "Zinc (7440666)", "Copper (7440508)"}));
    // Without a CAS number the name alone proposes the record; a number no record carries
    // proposes nothing, though a record bears the name.
    EXPECT_EQ(review.CategoryEntries(PartialMatch), QStringList{"Nickel (soluble salts) ()"});
    EXPECT_EQ(review.CategoryEntries(NoMatch), (QStringList{"Cadmium (1111111)", "Unobtainium (1111111)"}));
    EXPECT_EQ(review.RecordEntries(Matched).at(review.SelectedRecord(Matched)), "Lead (7439-92-1)");
    review.RegisterAll();
    EXPECT_EQ(review.RegisteredEntries(),
              (QStringList{"Lead (7439921) as Lead (7439-92-1)", "Arsenic (7440382) as Arsenic (7440-38-2)",
                           "Benzene (71432) as Benzene (71-43-2)", "Zinc (7440666) as Zinc (7440-66-6)",
                           "Copper (7440508) as Copper (7440-50-8)"}));
}

}  // namespace
}  // namespace reference::test
