#include "app/workspace/tables/modDatabaseOperations_AxisFormats.h"
#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/picture/modDatabaseOperations_DefaultTitles.h"
#include "app/workspace/tables/modDatabaseOperations_TitleFormats.h"

#include "DisplayTablesFixture.h"

#include <QLocale>

using namespace modDatabaseOperations;
using graphics::colAxisFormats;
using graphics::colTitles;

namespace {

bool SameSets(const auto& a, const auto& b)
{
    if (a.Count() != b.Count())
        return false;
    for (int i = 1; i <= a.Count(); ++i)
        if (!(*a.Item(i) == *b.Item(i)))
            return false;
    return true;
}

// A title state no default has: every kind of row changed somewhere.
void ChangeTitles(colTitles& titles)
{
    auto concern = titles.Item("10");
    concern->Maintitle.setHumanHealthBased("Custom health |Analyte Name|");
    concern->Maintitle.setCustomBased("2", "");
    concern->XTitle.setAnalysisDependent(true);
    concern->XTitle.setEcologyBased(1, "Eco x");
    concern->MainTitleFontName = "A Font This Machine Lacks";
    concern->MainTitleFontSize = 14;
    concern->MainTitleFontItalic = true;
    concern->MainTitleYPosition = 0.123456789012345;
    concern->ZTitleXPosition.YZView = -1.5e-7;
    concern->ZTitleYPosition.XZView = 0.666666666666667;
    concern->XTitleYPosition.GeneralGraph = 123456.75;
    concern->YTitleFontBold = false;
    concern->ZTitleFontSize = 11;
    titles.Item("15")->Maintitle.setConcentrationBased("Judgement");
}

} // namespace

using TitleFormatsTable = DisplayTablesFixture;

TEST_F(TitleFormatsTable, SizesAndLayout)
{
    for (long n : {0L, 2L}) {
        colTitles titles;
        CreateTitlesCollection(titles);
        SetDefaultTitles(titles, n);
        SaveTitleFormats(db, titles, n);
        const long block = 55 + 2 * n;
        EXPECT_EQ(RowCount("Title Formats"), 32 * block);
        EXPECT_EQ(Cell("Title Formats", "Formats", 1), "1");
        EXPECT_EQ(Cell("Title Formats", "Formats", 10 * block + 1), "12"); // the 11th block
        EXPECT_EQ(Cell("Title Formats", "Formats", 31 * block + 1), "33");
        EXPECT_EQ(Cell("Title Formats", "Formats", 32 * block), "False"); // z flag of "33"
        EXPECT_EQ(Cell("Title Formats", "Formats", 16 + 2 * n), ".5"); // main title x position
        EXPECT_EQ(Cell("Title Formats", "Formats", 12 + 2 * n), "True"); // main title bold
    }
}

TEST_F(TitleFormatsTable, RoundTripOfChangedTitles)
{
    const long n = 2;
    colTitles saved;
    CreateTitlesCollection(saved);
    SetDefaultTitles(saved, n);
    ChangeTitles(saved);
    SaveTitleFormats(db, saved, n);
    SaveTitleFormats(db, saved, n); // a second save replaces the table
    EXPECT_EQ(RowCount("Title Formats"), 32 * (55 + 2 * n));

    colTitles loaded;
    LoadTitleFormats(db, loaded, n);
    // Titles that held no custom entry come back with empty ones; give the saved side the same.
    for (const auto& set : saved)
        for (auto* t : {&set->Maintitle, &set->XTitle})
            for (long i = 1; i <= n; ++i)
                if (!t->CustomTitles().Item(QString::number(i))) {
                    const bool flag = t->AnalysisDependent();
                    t->setAnalysisDependent(true);
                    t->setCustomBased(QString::number(i), "");
                    t->setAnalysisDependent(flag);
                }
    EXPECT_TRUE(SameSets(saved, loaded));
    auto concern = loaded.Item("10");
    EXPECT_EQ(concern->MainTitleFontName, "A Font This Machine Lacks");
    EXPECT_EQ(concern->MainTitleYPosition, 0.123456789012345);
    EXPECT_EQ(concern->ZTitleXPosition.YZView, -1.5e-7);
}

TEST_F(TitleFormatsTable, AxisTitlesKeepEveryBasisAfterReload)
{
    colTitles saved;
    CreateTitlesCollection(saved);
    SetDefaultTitles(saved, 1);
    SaveTitleFormats(db, saved, 1);
    colTitles loaded;
    LoadTitleFormats(db, loaded, 1);
    for (const auto& set : loaded) {
        EXPECT_EQ(set->YTitle.HumanHealthBased(), set->YTitle.ConcentrationBased()) << set->Key.toStdString();
        EXPECT_EQ(set->ZTitle.EcologyBased(2), set->ZTitle.ConcentrationBased()) << set->Key.toStdString();
    }
    EXPECT_EQ(loaded.Item("1")->YTitle.EcologyBased(1), "|Database Direction|");
    // The copy rule still works after the load.
    loaded.Item("1")->YTitle.setHumanHealthBased("North");
    EXPECT_EQ(loaded.Item("1")->YTitle.ConcentrationBased(), "North");
}

TEST_F(TitleFormatsTable, IndependentTitleTextsComeBackAsStored)
{
    colTitles saved;
    CreateTitlesCollection(saved);
    SetDefaultTitles(saved, 0);
    auto data = saved.Item("1");
    data->Maintitle.setAnalysisDependent(true);
    data->Maintitle.setHumanHealthBased("different");
    data->Maintitle.setAnalysisDependent(false);
    SaveTitleFormats(db, saved, 0);
    colTitles loaded;
    LoadTitleFormats(db, loaded, 0);
    EXPECT_FALSE(loaded.Item("1")->Maintitle.AnalysisDependent());
    EXPECT_EQ(loaded.Item("1")->Maintitle.HumanHealthBased(), "different");
    EXPECT_EQ(loaded.Item("1")->Maintitle.ConcentrationBased(), "|Analyte Name| Sample Locations");
}

TEST_F(TitleFormatsTable, MissingTableGivesDefaultsAndDamagedRowsKeepValues)
{
    colTitles loaded;
    LoadTitleFormats(db, loaded, 1);
    colTitles defaults;
    CreateTitlesCollection(defaults);
    SetDefaultTitles(defaults, 1);
    EXPECT_TRUE(SameSets(loaded, defaults));

    SaveTitleFormats(db, defaults, 0);
    SetCell("Title Formats", "Formats", 14, dao::Value("fourteen")); // main font size of "1"
    SetCell("Title Formats", "Formats", 13, dao::Value::Null());     // main italic of "1"
    db.Execute("DELETE FROM [Title Formats] WHERE [TableIndexer] = 15"); // main font name of "1"
    LoadTitleFormats(db, loaded, 0);
    auto first = loaded.Item("1");
    EXPECT_EQ(first->MainTitleFontSize, 0);
    EXPECT_FALSE(first->MainTitleFontItalic);
    EXPECT_EQ(first->MainTitleFontName, QString());
    EXPECT_DOUBLE_EQ(first->MainTitleXPosition, 0.5); // later rows keep their place
    EXPECT_TRUE(*loaded.Item("2") == *defaults.Item("2"));
}

TEST_F(TitleFormatsTable, BlocksAreMatchedByTheirKeyRow)
{
    colTitles saved;
    CreateTitlesCollection(saved);
    SetDefaultTitles(saved, 0);
    saved.Item("2")->MainTitleFontSize = 22;
    saved.Item("3")->MainTitleFontSize = 33;
    SaveTitleFormats(db, saved, 0);
    // Swap the blocks of "2" and "3".
    db.Execute("UPDATE [Title Formats] SET [TableIndexer] = -[TableIndexer] WHERE [TableIndexer] BETWEEN 56 AND 110");
    db.Execute("UPDATE [Title Formats] SET [TableIndexer] = [TableIndexer] - 55 WHERE [TableIndexer] BETWEEN 111 AND 165");
    db.Execute("UPDATE [Title Formats] SET [TableIndexer] = 55 - [TableIndexer] WHERE [TableIndexer] < 0");
    EXPECT_EQ(Cell("Title Formats", "Formats", 56), "3");
    colTitles loaded;
    LoadTitleFormats(db, loaded, 0);
    EXPECT_EQ(loaded.Item("2")->MainTitleFontSize, 22);
    EXPECT_EQ(loaded.Item("3")->MainTitleFontSize, 33);
    EXPECT_EQ(loaded.Item(2)->Key, "2"); // the collection keeps its own order
}

TEST_F(TitleFormatsTable, NumbersDoNotDependOnTheLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    colTitles saved;
    CreateTitlesCollection(saved);
    SetDefaultTitles(saved, 0);
    saved.Item("1")->MainTitleXPosition = 0.25;
    SaveTitleFormats(db, saved, 0);
    QLocale::setDefault(previous);
    EXPECT_EQ(Cell("Title Formats", "Formats", 16), ".25");
    // A table written where the decimal separator is a comma still reads.
    SetCell("Title Formats", "Formats", 17, dao::Value("0,75"));
    colTitles loaded;
    LoadTitleFormats(db, loaded, 0);
    EXPECT_DOUBLE_EQ(loaded.Item("1")->MainTitleXPosition, 0.25);
    EXPECT_DOUBLE_EQ(loaded.Item("1")->MainTitleYPosition, 0.75);
}

using AxisFormatsTable = DisplayTablesFixture;

TEST_F(AxisFormatsTable, SizesLayoutAndRoundTrip)
{
    for (long n : {0L, 2L}) {
        colAxisFormats saved;
        CreateAxisFormatsCollection(saved);
        SetDefaultAxisFormats(saved, n);
        auto section = saved.Item("8");
        section->XAxisYPosition.XZView = 0.07;
        section->ZAxisYPosition.XZView = 0.09;
        section->LegendAxisFontItalic = true;
        section->LegendNumberFormat.setAnalysisDependent(true);
        section->LegendNumberFormat.setEcologyBased(2, "0.000");
        section->YAxisNumberFormat = "#,##0";
        SaveAxisFormats(db, saved, n);

        const long group = 42 + n;
        EXPECT_EQ(RowCount("Axis Formats"), 32 * group);
        EXPECT_EQ(Cell("Axis Formats", "Formats", 1), "1");
        EXPECT_EQ(Cell("Axis Formats", "Formats", group + 1), "2");
        EXPECT_EQ(Cell("Axis Formats", "Formats", 10 * group + 1), "12");
        EXPECT_EQ(Cell("Axis Formats", "Formats", 20 * group + 1), "15");
        EXPECT_EQ(Cell("Axis Formats", "Formats", 31 * group + 1), "33");
        EXPECT_EQ(Cell("Axis Formats", "Formats", 10), ".05");
        EXPECT_EQ(Cell("Axis Formats", "Formats", 7 * group + 10), ".07");
        EXPECT_EQ(Cell("Axis Formats", "Formats", 7 * group + 26), ".09");
        EXPECT_EQ(Cell("Axis Formats", "Formats", 9 * group + 42 + n), "True"); // "10" depends on the analysis

        colAxisFormats loaded;
        LoadAxisFormats(db, loaded, n);
        // Every set now holds custom entries 1..n; give the saved side the same.
        for (const auto& set : saved)
            for (long i = 1; i <= n; ++i)
                if (!set->LegendNumberFormat.CustomTitles().Item(QString::number(i))) {
                    const bool flag = set->LegendNumberFormat.AnalysisDependent();
                    set->LegendNumberFormat.setAnalysisDependent(true);
                    set->LegendNumberFormat.setCustomBased(QString::number(i), "");
                    set->LegendNumberFormat.setAnalysisDependent(flag);
                }
        EXPECT_TRUE(SameSets(saved, loaded)) << n;
        EXPECT_EQ(loaded.Item("10")->LegendNumberFormat.CustomBased("2"), n == 2 ? "Standard" : "");
    }
}

TEST_F(AxisFormatsTable, MissingTableGivesDefaults)
{
    colAxisFormats loaded;
    LoadAxisFormats(db, loaded, 1);
    colAxisFormats defaults;
    CreateAxisFormatsCollection(defaults);
    SetDefaultAxisFormats(defaults, 1);
    EXPECT_TRUE(SameSets(loaded, defaults));

    // An existing table without rows leaves the empty sets, without defaults.
    SaveAxisFormats(db, defaults, 1);
    db.Execute("DELETE FROM [Axis Formats]");
    LoadAxisFormats(db, loaded, 1);
    EXPECT_EQ(loaded.Count(), 32);
    EXPECT_EQ(loaded.Item("1")->XAxisFontName, QString());
}
