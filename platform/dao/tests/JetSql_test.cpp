/*
 * Checks the translation of Jet SQL to SQLite's dialect and the matching of Like patterns, both on
 * plain strings with no database involved. Two tables of cases drive parameterised tests, one run
 * per row, so a new rule is usually covered by adding a row. Two plain tests cover the rest: input
 * that must raise a syntax error, and the extra description that translate gives for a simple
 * one-table SELECT.
 */
#include "platform/dao/JetSql.h"

#include "DaoFixture.h"

#include <gtest/gtest.h>

using dao::JetSql::Kind;

namespace {

// The defaults describe a statement that runs as translated, with no separate target table. The
// UPDATE and DELETE rows and the INSERT with a column list rely on them.
struct TranslationCase {
    const char* jet;
    const char* sqlite;
    Kind kind = Kind::Other;
    const char* target = "";
};

class Translation : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(Translation, TranslatesInOnePlace)
{
    const auto& c = GetParam();
    const auto st = dao::JetSql::translate(QString::fromUtf8(c.jet));
    EXPECT_EQ(st.sql.toStdString(), c.sqlite);
    EXPECT_EQ(st.kind, c.kind);
    EXPECT_EQ(st.target.toStdString(), c.target);
}

// Where SQLite gets a bare SELECT, the table to fill is reported apart: "Select * into [Temporary
// Selected Data] from ..." loses its into clause and yields that name as target. INSERT INTO [T]
// SELECT does the same, but with a column list ([a]) it stays a whole INSERT. A bracketed [True]
// remains a name while a bare True becomes -1. Dates are read month first, so #1/2/2003# is
// 2003-01-02, and 1:00:00 PM becomes 13:00:00. A closing semicolon is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, Translation,
    ::testing::Values(
        TranslationCase{"SELECT [Selected Data].[x] FROM [Selected Data];",
                        R"(SELECT "Selected Data"."x" FROM "Selected Data")", Kind::Select},
        TranslationCase{R"(SELECT [a"b], [c]]d] FROM t)", R"(SELECT "a""b", "c]d" FROM t)", Kind::Select},
        TranslationCase{R"(SELECT * FROM t WHERE n Like "*'*")", R"(SELECT * FROM t WHERE n Like '*''*')", Kind::Select},
        TranslationCase{"SELECT * FROM t WHERE n = 'it''s'", "SELECT * FROM t WHERE n = 'it''s'", Kind::Select},
        TranslationCase{"SELECT * FROM t WHERE d Between #1/2/2003# AND #12/31/2003 1:00:00 PM#",
                        "SELECT * FROM t WHERE d Between '2003-01-02 00:00:00' AND '2003-12-31 13:00:00'", Kind::Select},
        TranslationCase{"SELECT * FROM t WHERE d = #2003-01-02#", "SELECT * FROM t WHERE d = '2003-01-02 00:00:00'",
                        Kind::Select},
        TranslationCase{"UPDATE t SET f = True WHERE g = False", "UPDATE t SET f = -1 WHERE g = 0"},
        TranslationCase{"SELECT [t].[True] FROM t", R"(SELECT "t"."True" FROM t)", Kind::Select},
        TranslationCase{"SELECT a & ', ' & b FROM t", "SELECT a || ', ' || b FROM t", Kind::Select},
        TranslationCase{"Select * into [Temporary Selected Data] from [Selected Data] where [Selected Data].ChemicalId = 3;",
                        R"(Select * from "Selected Data" where "Selected Data".ChemicalId = 3)", Kind::SelectInto,
                        "Temporary Selected Data"},
        TranslationCase{"INSERT INTO [T] SELECT [S].[a], [S].[b] From [S];", R"(SELECT "S"."a", "S"."b" From "S")",
                        Kind::InsertSelect, "T"},
        TranslationCase{"INSERT INTO [T] ([a]) SELECT [b] FROM [S]", R"(INSERT INTO "T" ("a") SELECT "b" FROM "S")"},
        TranslationCase{"DELETE [T].ChemicalID From [T] WHERE [T].ChemicalID = 4;",
                        R"(DELETE From "T" WHERE "T".ChemicalID = 4)"},
        TranslationCase{"DELETE * FROM [T]", R"(DELETE FROM "T")"},
        TranslationCase{"SELECT x FROM t WHERE y = (SELECT Max(y) FROM t)", "SELECT x FROM t WHERE y = (SELECT Max(y) FROM t)",
                        Kind::Select}));

TEST(JetSqlTest, UnterminatedLiteralsAreSyntaxErrors)
{
    // The last text is properly closed but holds no date, and it must raise the same error as the
    // unclosed ones.
    for (const char* bad : {"SELECT [a FROM t", "SELECT 'a FROM t", "SELECT * FROM t WHERE d = #1/2/2003",
                            "SELECT * FROM t WHERE d = #not a date#"})
        EXPECT_DAO_ERROR(dao::JetSql::translate(QString::fromUtf8(bad)), dao::err::SyntaxError);
}

TEST(JetSqlTest, SimpleSelectIsFoundOnlyForOneTableWithoutGrouping)
{
    const auto simple = dao::JetSql::translate("SELECT * FROM [Selected Data] AS s WHERE s.[x] > 1 ORDER BY s.[x]").simple;
    // Stops the test here if nothing was found, since the next lines dereference the result.
    ASSERT_TRUE(simple);
    EXPECT_EQ(simple->table, "Selected Data");
    EXPECT_EQ(simple->qualifier, "s");
    // The tail starts at WHERE and is already translated: s.[x] has become s."x".
    EXPECT_EQ(simple->tail, R"(WHERE s."x" > 1 ORDER BY s."x")");
    // Each of these breaks one condition: DISTINCT, a join, a second table after a comma,
    // grouping, and a parameter in the column list.
    for (const char* notSimple :
         {"SELECT DISTINCT a FROM t", "SELECT a FROM t INNER JOIN u ON t.a = u.a", "SELECT a FROM t, u",
          "SELECT a, Count(*) FROM t GROUP BY a", "SELECT ? FROM t"})
        EXPECT_FALSE(dao::JetSql::translate(QString::fromUtf8(notSimple)).simple) << notSimple;
}

struct LikeCase {
    const char* text;
    const char* pattern;
    bool matches;
};

class JetLike : public ::testing::TestWithParam<LikeCase> {};

TEST_P(JetLike, Matches)
{
    const auto& c = GetParam();
    EXPECT_EQ(dao::JetSql::like(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.matches)
        << c.text << " Like " << c.pattern;
}

// A star matches any run, even an empty one, a question mark exactly one character and # one
// digit. The SQL wildcards % and _ stand for themselves, so "100%" does not match "1000". In
// "xaaay" against "x*a*y" the first star must be able to give characters back or take more. Case
// is ignored beyond ASCII too, as "Ärger" against "ä*" shows.
INSTANTIATE_TEST_SUITE_P(Table, JetLike,
                         ::testing::Values(LikeCase{"O'Brien", "*'*", true}, LikeCase{"OBrien", "*'*", false},
                                           LikeCase{"Benzene", "benz*", true}, LikeCase{"Benzene", "B?nzene", true},
                                           LikeCase{"Bnzene", "B?nzene", false}, LikeCase{"100%", "100%", true},
                                           LikeCase{"1000", "100%", false}, LikeCase{"a_c", "a_c", true},
                                           LikeCase{"abc", "a_c", false}, LikeCase{"A7", "A#", true},
                                           LikeCase{"AB", "A#", false}, LikeCase{"c", "[a-d]", true},
                                           LikeCase{"c", "[!a-d]", false}, LikeCase{"", "*", true},
                                           LikeCase{"xaaay", "x*a*y", true}, LikeCase{"Ärger", "ä*", true}));

}  // namespace
