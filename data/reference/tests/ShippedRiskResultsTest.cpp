// The human-health goal table over the shipped reference databases, built as the results window
// builds it and asked of the model as the program's bridge asks it: a contaminant with every
// input gives the number the standard equation gives by hand from the shipped figures; one with
// an exposure figure missing, one without a toxicity value for the route and one with a value
// out of range give no number, and say which value, where and for which contaminant. The
// expected numbers are computed from what the shipped tables hold, so the test follows the data
// as it is filled in.

#include "data/reference/tests/ReferenceFixture.h"

#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/model/HumanHealthModel.h"
#include "humanhealth/model/modRiskNotes.h"
#include "humanhealth/results/RiskResultsView.h"
#include "humanhealth/results/modLandUseRiskResults.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace reference::test {
namespace {

constexpr double kTargetRisk = 1E-6;

dao::Database WritableCopy(const QTemporaryDir& folder, const QString& fileName)
{
    return WritableCopyOfShipped(folder.path(), fileName);
}

double NumberOrAbsent(const dao::Value& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty() ? std::numeric_limits<double>::quiet_NaN()
                                                                  : value.toDouble();
}

struct ShippedResults : ::testing::Test {
    QTemporaryDir folder;
    dao::Database scenarios = WritableCopy(folder, kScenarioDatabaseFile);
    dao::Database toxicology = WritableCopy(folder, kToxicologicalDatabaseFile);
    QStringList messages;
    humanhealth::MessageSink previous =
        humanhealth::SetMessageSink([this](const QString& text) { messages << text; });
    ~ShippedResults() override { humanhealth::SetMessageSink(previous); }

    double Scenario(const QString& table, int row)
    {
        dao::Recordset rs = scenarios.OpenRecordset(
            QStringLiteral("SELECT [Value] FROM [%1] WHERE [TableIndexer] = ?").arg(table), dao::RecordsetType::Default,
            {row});
        return rs.IsEOF() ? std::numeric_limits<double>::quiet_NaN() : NumberOrAbsent(rs.Fields(0).Value());
    }
    double Profile(const QString& name, const QString& field)
    {
        dao::Recordset rs = toxicology.OpenRecordset(
            QStringLiteral("SELECT [%1] FROM [ToxicologicalProfiles] WHERE [Names] = ?").arg(field),
            dao::RecordsetType::Default, {name});
        return rs.IsEOF() ? std::numeric_limits<double>::quiet_NaN() : NumberOrAbsent(rs.Fields(0).Value());
    }
    void SetScenario(const QString& table, int row, const dao::Value& value)
    {
        ASSERT_EQ(scenarios.Execute(QStringLiteral("UPDATE [%1] SET [Value] = ? WHERE [TableIndexer] = ?").arg(table),
                                    {value, row}),
                  1);
    }
    void SetProfile(const QString& name, const QString& field, const dao::Value& value)
    {
        ASSERT_EQ(toxicology.Execute(
                      QStringLiteral("UPDATE [ToxicologicalProfiles] SET [%1] = ? WHERE [Names] = ?").arg(field),
                      {value, name}),
                  1);
    }
    long IndexOf(const QString& name)
    {
        dao::Recordset rs = toxicology.OpenRecordset(
            QStringLiteral("SELECT [TableIndexer] FROM [ToxicologicalProfiles] WHERE [Names] = ?"),
            dao::RecordsetType::Default, {name});
        return rs.IsEOF() ? -1 : long(rs.Fields(0).Value().toDouble());
    }
    std::shared_ptr<dao::Recordset> ProfileRows()
    {
        return std::make_shared<dao::Recordset>(
            toxicology.OpenRecordset(QStringLiteral("SELECT * FROM [ToxicologicalProfiles] ORDER BY [TableIndexer]")));
    }

    // Arsenic's residential soil ingestion cancer goal by hand, from the figures the copies hold.
    double HandGoal()
    {
        const QString soil = QStringLiteral("Residential Soil");
        const double ageAdjusted = Scenario(soil, 4) * Scenario(soil, 3) / Scenario(soil, 2)
                                   + Scenario(soil, 8) * Scenario(soil, 7) / Scenario(soil, 6);
        const double intake = Profile("Arsenic", "OralSlopeFactorSoil") * 1E-6 * Scenario(soil, 9)
                              * Scenario(soil, 10) * ageAdjusted;
        return std::min(kTargetRisk * Scenario(soil, 14) * 365.0 / intake, 1E6);
    }

    // A residential soil table of the contaminants, as the results window builds it from the
    // copies: the display type, the class view, and the pathways ticked (all of them when empty).
    runtime::GridContents WindowTable(qint32 display, const QStringList& contaminants,
                                      const std::vector<double>& concentrations, const QString& classKey,
                                      std::initializer_list<int> ticked, QStringList& notes)
    {
        humanhealth::RiskResultsView view;
        auto sets = std::make_shared<humanhealth::modRiskFunctions::ScenarioParameterSets>();
        EXPECT_TRUE(humanhealth::LoadScenarioTables(scenarios, 2, *sets));
        std::shared_ptr<humanhealth::colToxicologicalProfiles> profiles;
        auto rows = ProfileRows();
        EXPECT_TRUE(humanhealth::modRiskFunctions::BuildProfilesOfAnOwner(profiles, rows.get()));
        std::shared_ptr<humanhealth::colRiskFunctions> functions;
        const auto names = humanhealth::modRiskFunctions::StandardRiskNameTables();
        humanhealth::modRiskFunctions::BuildCollectionOfRiskFunctions(functions, names);
        std::vector<long> keys;
        for (const QString& name : contaminants)
            keys.push_back(IndexOf(name));
        view.TypeOfDisplay = display;
        view.MediaId = 2;
        view.PathwayNames = names.pathways;
        view.AnalysisIndex = runtime::Array1<long>::FromVector(keys);
        if (!concentrations.empty())
            view.RepresentativeConcentrations = runtime::Array1<double>::FromVector(concentrations);
        view.TargetRisk = kTargetRisk;
        view.TargetIndex = 1;
        view.Profiles = profiles;
        view.RiskFunctions = functions;
        view.Sets = sets;
        view.SetupTheForm();
        view.ViewKey(classKey);
        view.Ticked.fill(ticked.size() == 0);
        for (int id : ticked)
            view.Ticked[std::size_t(id)] = true;
        view.SetPathwayCheckboxProperties();
        runtime::GridContents grid;
        view.ViewResults(grid);
        notes = view.Notes;
        return grid;
    }

    // The goal table of the residential soil ingestion for one contaminant, as the goal window
    // builds it: the cell and the notes under the table.
    std::pair<QString, QStringList> WindowGoal(const QString& name)
    {
        QStringList notes;
        const runtime::GridContents grid =
            WindowTable(humanhealth::kGoalTable, {name}, {}, QStringLiteral("Carcinogen"), {1}, notes);
        return {grid.Text(grid.FixedRows(), grid.FixedCols()), notes};
    }

    // A risk at the concentration or a goal (adult) of the residential land use, asked of the model
    // as the program's bridge asks it for arsenic, with the notes it gives.
    double concentration = 100.0;
    std::pair<double, QStringList> ModelResult(qint32 medium, qint32 pathway, const runtime::Array1<qint32>& components,
                                               qint32 choice, bool goal)
    {
        humanhealth::HumanHealthModel model;
        model.setScenarioDatabase(scenarios);
        EXPECT_TRUE(model.setTableOfToxicologicalProfiles(ProfileRows()));
        const runtime::Array1<long> ids{IndexOf("Arsenic")};
        runtime::Array1<double> results;
        if (goal)
            model.ProducePRGValues(medium, 1, 2, choice, 2, pathway, components, kTargetRisk, 1, ids, results);
        else
            model.ProduceSingleRiskValueForOneOrMoreContaminants(medium, 1, 2, choice, 2, pathway, components, ids, false,
                                                                 runtime::Array1<double>{concentration}, results);
        return {results.IsAllocated() ? results(1) : -1.0, model.ResultNotes()};
    }

    // The same goal asked of the model, as the program's bridge asks it.
    std::pair<double, QStringList> ModelGoal(const QString& name)
    {
        humanhealth::HumanHealthModel model;
        model.setScenarioDatabase(scenarios);
        EXPECT_TRUE(model.setTableOfToxicologicalProfiles(ProfileRows()));
        runtime::Array1<double> goals;
        model.ProducePRGValues(2, 1, 2, 1, 2, 1, runtime::Array1<qint32>(), kTargetRisk, 1,
                               runtime::Array1<long>{IndexOf(name)}, goals);
        return {goals.IsAllocated() ? goals(1) : -1.0, model.ResultNotes()};
    }
};

TEST_F(ShippedResults, TheGoalTableGivesTheHandNumberOrSaysWhyNot)
{
    using Change = std::function<void(ShippedResults&)>;
    struct Case {
        const char* what;
        Change change;
        QString cell;            // empty: the number by hand
        QStringList noteParts;   // what the notes must name besides the cell's state
    };
    const auto soilValue = [](int row, dao::Value value) {
        return [row, value](ShippedResults& f) { f.SetScenario("Residential Soil", row, value); };
    };
    const auto arsenicValue = [](const char* field, dao::Value value) {
        return [field, value](ShippedResults& f) { f.SetProfile("Arsenic", field, value); };
    };
    const Case cases[] = {
        {"every input present", {}, {}, {}},
        {"exposure frequency missing", soilValue(9, dao::Value()), "Not computed",
         {"Exposure Frequency (EF)", "missing in the scenario table \"Residential Soil\""}},
        {"no oral slope factor", arsenicValue("OralSlopeFactorSoil", dao::Value()), "Not evaluated",
         {"no Oral Slope Factor (SFo) in the toxicological profile of Arsenic"}},
        {"adult body weight 0", soilValue(2, 0.0), "Refused",
         {"Adult Body Weight (BWa) is 0 in the scenario table \"Residential Soil\"", "greater than 0"}},
        {"negative slope factor", arsenicValue("OralSlopeFactorSoil", -1.5), "Refused",
         {"Oral Slope Factor (SFo) is -1.5 in the toxicological profile of Arsenic", "negative"}},
    };
    const bool fractionShipped = !std::isnan(Scenario("Residential Soil", 10));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scenarios = WritableCopy(folder, kScenarioDatabaseFile);
        toxicology = WritableCopy(folder, kToxicologicalDatabaseFile);
        // Where the shipped table leaves the fraction ingested empty, the site's figure is entered,
        // so each case shows its own gap alone.
        if (!fractionShipped)
            SetScenario("Residential Soil", 10, 1.0);
        if (c.change)
            c.change(*this);

        const auto [cell, notes] = WindowGoal("Arsenic");
        const auto [goal, modelNotes] = ModelGoal("Arsenic");
        if (c.cell.isEmpty()) {
            const double hand = HandGoal();
            ASSERT_TRUE(std::isfinite(hand) && hand > 0);
            double shown = hand;
            EXPECT_EQ(cell, humanhealth::modRiskFunctions::FormattedRiskEntry(shown));
            EXPECT_NEAR(goal, hand, hand * 1E-9);
            EXPECT_TRUE(notes.isEmpty()) << notes.join("\n").toStdString();
            continue;
        }
        EXPECT_EQ(cell, c.cell);
        EXPECT_TRUE(std::isnan(goal));
        // The window's note names the column's kind; the model is asked for one kind only.
        const QString subject = "Arsenic, Soil Residential Ingestion";
        EXPECT_TRUE(notes.join("\n").contains(subject + ", R: " + c.cell.toLower())) << notes.join("\n").toStdString();
        EXPECT_TRUE(modelNotes.join("\n").contains(subject + ": " + c.cell.toLower()))
            << modelNotes.join("\n").toStdString();
        for (const QString& part : c.noteParts) {
            EXPECT_TRUE(notes.join("\n").contains(part)) << notes.join("\n").toStdString() << "\n lacks " << part.toStdString();
            EXPECT_TRUE(modelNotes.join("\n").contains(part)) << modelNotes.join("\n").toStdString();
        }
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

TEST_F(ShippedResults, TheShippedFractionIngestedIsUsedOrNamedAsMissing)
{
    const auto [cell, notes] = WindowGoal("Arsenic");
    if (std::isnan(Scenario("Residential Soil", 10))) {
        EXPECT_EQ(cell, "Not computed");
        EXPECT_TRUE(notes.join("\n").contains("Fraction Ingested (FI) missing in the scenario table \"Residential Soil\""))
            << notes.join("\n").toStdString();
    } else {
        double shown = HandGoal();
        EXPECT_EQ(cell, humanhealth::modRiskFunctions::FormattedRiskEntry(shown));
    }
}

// Benzene has a cancer value for inhalation alone. With a body weight of 0 its cancer total of
// ingestion, inhalation and dermal contact is its inhalation risk, which reads no body weight:
// the routes without a slope factor are not evaluated, whatever their body weight. On soil, at
// 100 mg/kg with a site's volatilization factor (the shipped table has none), 3.37E-4; on
// groundwater, at 1 mg/L, 5.96E-3.
TEST_F(ShippedResults, BenzenesCancerTotalWithoutABodyWeightIsItsInhalationRisk)
{
    SetProfile("Benzene", "VolatilizationFactor", 3536.0);
    SetScenario("Residential Soil", 2, 0.0);
    SetScenario("Residential Groundwater", 1, 0.0);
    const QString soil = "Residential Soil", water = "Residential Groundwater";
    const double soilAir =
        1 / Profile("Benzene", "VolatilizationFactor") + 1 / Profile("Benzene", "ParticulateEmissionFactor");
    const struct {
        qint32 medium;
        double concentration;
        double hand;    // C x air factor x 1000 ug/mg x IUR x EF x ED / (LT x 365)
        const char* quoted;  // to three figures
        QString subject;
    } cases[] = {
        {2, 100,
         100 * soilAir * 1000 * Profile("Benzene", "InhalationSlopeFactorSoil") * Scenario(soil, 9) * Scenario(soil, 15)
             / (Scenario(soil, 14) * 365),
         "3.37E-04", "Benzene, Soil Residential All"},
        {3, 1,
         1 * 0.5 * 1000 * Profile("Benzene", "InhalationSlopeFactorWater") * Scenario(water, 5) * Scenario(water, 4)
             / (Scenario(water, 3) * 365),
         "5.96E-03", "Benzene, Groundwater Residential All"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.medium);
        humanhealth::HumanHealthModel model;
        model.setScenarioDatabase(scenarios);
        ASSERT_TRUE(model.setTableOfToxicologicalProfiles(ProfileRows()));
        runtime::Array1<double> risks;
        model.ProduceSingleRiskValueForOneOrMoreContaminants(c.medium, 1, 2, 1, 2, 9, runtime::Array1<qint32>{1, 2, 3},
                                                             runtime::Array1<long>{IndexOf("Benzene")}, false,
                                                             runtime::Array1<double>{c.concentration}, risks);
        ASSERT_TRUE(risks.IsAllocated());
        EXPECT_NEAR(risks(1), c.hand, c.hand * 1E-9);
        EXPECT_EQ(QString::number(risks(1), 'E', 2).toStdString(), c.quoted);
        const QString notes = model.ResultNotes().join("\n");
        EXPECT_EQ(model.ResultNotes().value(0).toStdString(),
                  (c.subject + ": partial total: leaves out Ingestion (not evaluated), Dermal (not evaluated).")
                      .toStdString());
        EXPECT_FALSE(notes.contains("refused")) << notes.toStdString();
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

// The metals of the Meuse flood plain soils, at about their mean concentrations (mg/kg): no
// column of the risk table shows a total of 0 where none of them was evaluated.
TEST_F(ShippedResults, TheMeuseMetalsRiskTableShowsNoTotalOfNothing)
{
    const QStringList metals{"Cadmium", "Copper", "Lead", "Zinc"};
    for (const QString& metal : metals)
        ASSERT_GT(IndexOf(metal), 0) << metal.toStdString();
    int emptyColumns = 0;
    for (const char* classKey : {"Carcinogen", "Noncarcinogen", "CarcinogenAndNoncarcinogen"}) {
        SCOPED_TRACE(classKey);
        QStringList notes;
        const runtime::GridContents grid =
            WindowTable(humanhealth::kRiskTable, metals, {3.2, 40.0, 153.0, 470.0}, classKey, {}, notes);
        const int total = grid.Rows() - 1;
        ASSERT_EQ(grid.Text(total, 0), "Total");
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
            bool anyEvaluated = false;
            for (int r = grid.FixedRows(); r < total; ++r)
                anyEvaluated = anyEvaluated || (!grid.Text(r, c).isEmpty() && grid.Text(r, c) != "Not evaluated");
            const std::string column = grid.Text(0, c).toStdString() + " " + grid.Text(1, c).toStdString();
            EXPECT_NE(grid.Text(total, c), "0") << column;
            if (!anyEvaluated) {
                ++emptyColumns;
                EXPECT_EQ(grid.Text(total, c), "Not evaluated") << column;
                EXPECT_FALSE(grid.Number(total, c).has_value()) << column;
                EXPECT_TRUE(notes.join("\n").contains(": not evaluated, because no contaminant in the table was"))
                    << column;
            }
        }
    }
    // The shipped profiles give the metals no dermal toxicity value, so the case is met.
    EXPECT_GT(emptyColumns, 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

// The kinds of column a note line speaks of, as it names them ("HQ (Adult), HQ (Child) and R"),
// and what it says after them; nothing when the line names no kind after the subject.
std::optional<std::pair<QStringList, QString>> KindsOfNote(const QString& line, const QString& subject)
{
    if (!line.startsWith(subject + ", "))
        return std::nullopt;
    const QString rest = line.mid(subject.size() + 2);
    const qsizetype colon = rest.indexOf(": ");
    if (colon < 0)
        return std::nullopt;
    QStringList kinds = rest.left(colon).split(QRegularExpression(", | and "));
    for (const QString& kind : kinds)
        if (!QStringList{"HQ", "HQ (Adult)", "HQ (Child)", "R"}.contains(kind))
            return std::nullopt;
    return std::make_pair(kinds, rest.mid(colon + 2));
}

// The Meuse metals with every pathway ticked. Each cell or total that is not a number has a note
// line naming its pathway and its kind of column, so copper's "All" says which of its columns is
// not computed and which not evaluated; in a view of one class, a metal without a model of that
// class is named, not dropped.
TEST_F(ShippedResults, TheMeuseMetalsNotesNameTheColumnKindAndEveryMetal)
{
    const QStringList metals{"Cadmium", "Copper", "Lead", "Zinc"};
    int leftOutByClass = 0;
    for (const char* classKey : {"Carcinogen", "Noncarcinogen", "CarcinogenAndNoncarcinogen"}) {
        SCOPED_TRACE(classKey);
        QStringList notes;
        const runtime::GridContents grid =
            WindowTable(humanhealth::kRiskTable, metals, {3.2, 40.0, 153.0, 470.0}, classKey, {}, notes);
        const std::string all = notes.join("\n").toStdString();
        const QString viewKind = QString(classKey) == "Carcinogen" ? "R" : "HQ";
        QStringList rowNames;
        QString pathway;
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
            if (!grid.Text(0, c).isEmpty())
                pathway = grid.Text(0, c);
            const QString kind = grid.FixedRows() == 2 ? grid.Text(1, c) : viewKind;
            for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
                const QString cell = grid.Text(r, c);
                if (cell != "Not computed" && cell != "Not evaluated")
                    continue;
                const bool total = r == grid.Rows() - 1;
                const QString subject =
                    total ? "Total of " + pathway : grid.Text(r, 0) + ", Soil Residential " + pathway;
                bool said = false;
                for (const QString& line : notes) {
                    const auto kinds = KindsOfNote(line, subject);
                    said = said || (kinds && kinds->first.contains(kind) && kinds->second.startsWith(cell.toLower()));
                }
                EXPECT_TRUE(said) << subject.toStdString() << ", " << kind.toStdString() << ": "
                                  << cell.toStdString() << "\n" << all;
            }
        }
        for (int r = grid.FixedRows(); r < grid.Rows() - 1; ++r)
            rowNames << grid.Text(r, 0);
        for (const QString& metal : metals) {
            if (rowNames.contains(metal))
                continue;
            ++leftOutByClass;
            bool said = false;
            for (const QString& line : notes) {
                const auto kinds = KindsOfNote(line, metal);
                said = said || (kinds && kinds->first == QStringList{viewKind} && kinds->second.startsWith("not evaluated"));
            }
            EXPECT_TRUE(said) << metal.toStdString() << " has neither a row nor a note\n" << all;
        }
    }
    // The shipped profiles class copper and zinc as noncarcinogens only, so the case is met.
    EXPECT_GT(leftOutByClass, 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

// Only the goals read the soil saturation limit, so a negative one, a mistake in the profile,
// refuses the goals that take the cap and names it, never a risk. Arsenic, trichloroethylene and
// benzene at 100 mg/kg, with a site's volatilization factors (the shipped table has none), for
// ingestion and inhalation: each inhalation risk and hazard and each total is the number a limit
// that caps nothing gives, trichloroethylene's 5.6164E-5 and 15.98 and benzene's 3.3704E-4, and
// the model gives it too; the inhalation goals and the totals' goals are refused or not computed,
// naming the limit.
TEST_F(ShippedResults, ANegativeSaturationLimitRefusesTheGoalsItCapsAndNoRisk)
{
    const QStringList names{"Arsenic", "Trichloroethylene", "Benzene"};
    SetProfile("Trichloroethylene", "VolatilizationFactor", 3000.0);
    SetProfile("Benzene", "VolatilizationFactor", 3536.0);
    const auto setLimit = [&](double limit) {
        for (const QString& name : names)
            SetProfile(name, "SoilSaturation", limit);
    };
    // The cells of the inhalation and "All" columns by contaminant, pathway and kind.
    using Cells = std::map<std::string, std::string>;
    const auto cellsOf = [&](qint32 display, Cells& numbers, QStringList& notes) {
        const runtime::GridContents grid = WindowTable(display, names, display == humanhealth::kRiskTable
                                                                          ? std::vector<double>{100, 100, 100}
                                                                          : std::vector<double>{},
                                                       "CarcinogenAndNoncarcinogen", {1, 2, 9}, notes);
        QString pathway;
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
            if (!grid.Text(0, c).isEmpty())
                pathway = grid.Text(0, c);
            if (pathway != "Inhalation" && pathway != "All")
                continue;
            for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
                const auto number = grid.Number(r, c);
                numbers[(grid.Text(r, 0) + " " + pathway + " " + grid.Text(1, c)).toStdString()] =
                    (number ? QString::number(*number, 'g', 17) : grid.Text(r, c)).toStdString();
            }
        }
    };
    const auto modelRisk = [&](const QString& name, qint32 choice) {
        humanhealth::HumanHealthModel model;
        model.setScenarioDatabase(scenarios);
        EXPECT_TRUE(model.setTableOfToxicologicalProfiles(ProfileRows()));
        runtime::Array1<double> risks;
        model.ProduceSingleRiskValueForOneOrMoreContaminants(2, 1, 2, choice, 2, 2, runtime::Array1<qint32>(),
                                                             runtime::Array1<long>{IndexOf(name)}, false,
                                                             runtime::Array1<double>{100.0}, risks);
        return risks.IsAllocated() ? risks(1) : -1.0;
    };

    setLimit(1E+5);
    Cells capless, ignored;
    QStringList notes;
    cellsOf(humanhealth::kRiskTable, capless, notes);
    setLimit(-1);
    Cells risks;
    cellsOf(humanhealth::kRiskTable, risks, notes);
    EXPECT_EQ(risks, capless);
    const QString riskNotes = notes.join("\n");
    EXPECT_FALSE(riskNotes.contains("CSAT")) << riskNotes.toStdString();
    int numbers = 0;
    for (const auto& [cell, value] : risks) {
        bool number = false;
        QString::fromStdString(value).toDouble(&number);
        numbers += number ? 1 : 0;
    }
    // Arsenic has no inhalation reference concentration: its inhalation hazard is not evaluated,
    // every other cell and total of the two columns is a number.
    EXPECT_EQ(numbers, 15) << riskNotes.toStdString();
    // The quoted figures are rounded to four or five digits.
    const auto near = [](double value, double quoted) { return std::abs(value - quoted) <= quoted * 5E-4; };
    const auto cell = [&risks](const char* name) { return QString::fromStdString(risks[name]).toDouble(); };
    EXPECT_PRED2(near, cell("Trichloroethylene Inhalation R"), 5.6164E-5);
    EXPECT_PRED2(near, cell("Trichloroethylene Inhalation HQ"), 15.98);
    EXPECT_PRED2(near, cell("Benzene Inhalation R"), 3.3704E-4);
    EXPECT_EQ(modelRisk("Trichloroethylene", 1), cell("Trichloroethylene Inhalation R"));
    EXPECT_EQ(modelRisk("Trichloroethylene", 2), cell("Trichloroethylene Inhalation HQ"));
    EXPECT_EQ(modelRisk("Benzene", 1), cell("Benzene Inhalation R"));

    Cells goals;
    cellsOf(humanhealth::kGoalTable, goals, notes);
    const QString goalNotes = notes.join("\n");
    for (const auto& [cell, value] : goals) {
        SCOPED_TRACE(cell);
        if (cell == "Arsenic Inhalation HQ") {
            EXPECT_EQ(value, "Not evaluated");
            continue;
        }
        EXPECT_TRUE(value == "Refused" || value == "Not computed") << value;
    }
    for (const QString& name : names) {
        const QString limit = "Soil Saturation Limit (CSAT) is -1 in the toxicological profile of " + name
                              + "; a negative value is not allowed.";
        EXPECT_TRUE(goalNotes.contains(name + ", Soil Residential Inhalation, ")) << goalNotes.toStdString();
        EXPECT_TRUE(goalNotes.contains(limit)) << goalNotes.toStdString();
    }
    // A total whose inhalation has no model of the kind still takes the cap, and names it itself.
    EXPECT_TRUE(goalNotes.contains("Arsenic, Soil Residential All, HQ: refused: Soil Saturation Limit (CSAT) is -1"))
        << goalNotes.toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

// Values the editors take that no double carries through an equation. Where the result itself is
// an ordinary number it is given: arsenic's adult soil ingestion hazard at an ingestion rate of
// 1E+308 (2.28E+306), its inhalation hazard, total and goal when only its inhalation reference
// concentration is 1E+300 (the total 2.556 and the goal 39.12 of the routes without it). Where it
// is not, the note names the value; a text or an infinite number stored as a value is named as
// not a number.
TEST_F(ShippedResults, AResultBeyondTheArithmeticIsGivenOrNamesTheValueThatMadeIt)
{
    using Wide = long double;
    const QString soil = "Residential Soil", water = "Residential Surfacewater";
    const runtime::Array1<qint32> routes{1, 2, 3};
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(ShippedResults&)> change;
        qint32 medium;
        qint32 pathway;
        qint32 choice;  // 1 cancer, 2 hazard
        bool goal;
        std::function<double(ShippedResults&)> hand;  // the number expected; not-a-number for none
        QStringList noteParts;                        // what the notes name when there is none
        double concentration = 100.0;
    };
    const auto scenario = [](QString table, int row, dao::Value value) {
        return [table, row, value](ShippedResults& f) { f.SetScenario(table, row, value); };
    };
    const auto arsenic = [](const char* field, dao::Value value) {
        return [field, value](ShippedResults& f) { f.SetProfile("Arsenic", field, value); };
    };
    const auto both = [](std::function<void(ShippedResults&)> a, std::function<void(ShippedResults&)> b) {
        return [a, b](ShippedResults& f) {
            a(f);
            b(f);
        };
    };
    const auto hugeRfC = both(arsenic("InhalationReferenceDoseSoil", 1E+300), scenario(soil, 5, 0.57));
    // The adult hazard of soil ingestion at 100 mg/kg: the exposure duration cancels.
    const auto ingestionHazard = [soil](ShippedResults& f) {
        return double(Wide(100) * Wide(f.Scenario(soil, 4)) * 1E-6L * f.Scenario(soil, 9) * f.Scenario(soil, 10)
                      / (Wide(f.Scenario(soil, 2)) * 365 * f.Profile("Arsenic", "OralReferenceDoseSoil")));
    };
    // The total of the routes without inhalation, as when arsenic has no inhalation reference
    // concentration: the inhalation hazard adds less than a double resolves.
    const auto totalWithoutInhalation = [&routes](ShippedResults& f, bool goal) {
        f.SetProfile("Arsenic", "InhalationReferenceDoseSoil", dao::Value());
        const auto [value, notes] = f.ModelResult(2, 9, routes, 2, goal);
        f.SetProfile("Arsenic", "InhalationReferenceDoseSoil", 1E+300);
        return value;
    };
    const Case cases[] = {
        {"adult soil ingestion rate of 1E+308, hazard", scenario(soil, 4, 1E+308), 2, 1, 2, false, ingestionHazard, {}},
        {"adult soil ingestion rate of 1E+308, adult hazard goal", scenario(soil, 4, 1E+308), 2, 1, 2, true,
         [&](ShippedResults& f) { return 100.0 / ingestionHazard(f); }, {}},
        {"inhalation reference concentration of 1E+300, inhalation hazard", hugeRfC, 2, 2, 2, false,
         [soil](ShippedResults& f) {
             return double(Wide(100) / f.Profile("Arsenic", "ParticulateEmissionFactor") * f.Scenario(soil, 9)
                           / (365 * Wide(1E+300)));
         },
         {}},
        {"inhalation reference concentration of 1E+300, total hazard", hugeRfC, 2, 9, 2, false,
         [&](ShippedResults& f) { return totalWithoutInhalation(f, false); }, {}},
        {"inhalation reference concentration of 1E+300, total goal", hugeRfC, 2, 9, 2, true,
         [&](ShippedResults& f) { return totalWithoutInhalation(f, true); }, {}},
        {"inhalation reference concentration of 1E+300, inhalation goal at the cap", hugeRfC, 2, 2, 2, true,
         [](ShippedResults&) { return 1E+6; }, {}},
        {"fish intake of 1E+308", both(both(scenario(water, 8, 1E+308), scenario(water, 11, 350.0)),
                                       arsenic("FishBioaccumulationFactor", 44.0)),
         1, 5, 2, false, [nan](ShippedResults&) { return nan; },
         {"Ingestion Rate (IR) = 1E+308 in the scenario table \"Residential Surfacewater\"",
          "no number the arithmetic holds carries it through the equation"}},
        {"permeability constant of 1E+300, dermal hazard", both(scenario(water, 6, 1.0), arsenic("PermeabilityConstant", 1E+300)),
         1, 3, 2, false,
         [water](ShippedResults& f) {
             return double(Wide(100) * f.Scenario(water, 2) * Wide(1E+300) * f.Scenario(water, 6) * f.Scenario(water, 5)
                           * 10 / (Wide(f.Profile("Arsenic", "DermalReferenceDoseWater")) * f.Scenario(water, 1) * 365));
         },
         {}},
        {"permeability constant of 1E+300 at a concentration of 1E+10",
         both(scenario(water, 6, 1.0), arsenic("PermeabilityConstant", 1E+300)), 1, 3, 2, false,
         [nan](ShippedResults&) { return nan; },
         {"Permeability Constant (Kp) = 1E+300 in the toxicological profile of Arsenic"}, 1E+10},
        {"exposure frequency stored as text", scenario(soil, 9, QString("often")), 2, 1, 1, false,
         [nan](ShippedResults&) { return nan; },
         {"Exposure Frequency (EF) not a number in the scenario table \"Residential Soil\""}},
        {"oral slope factor stored as text", arsenic("OralSlopeFactorSoil", QString("n/a")), 2, 1, 1, false,
         [nan](ShippedResults&) { return nan; },
         {"not evaluated: Oral Slope Factor (SFo) is not a number in the toxicological profile of Arsenic"}},
        {"oral reference dose stored as an infinite number",
         arsenic("OralReferenceDoseSoil", std::numeric_limits<double>::infinity()), 2, 1, 2, false,
         [nan](ShippedResults&) { return nan; },
         {"Oral Reference Dose (RfDo) is not a number in the toxicological profile of Arsenic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scenarios = WritableCopy(folder, kScenarioDatabaseFile);
        toxicology = WritableCopy(folder, kToxicologicalDatabaseFile);
        c.change(*this);
        concentration = c.concentration;
        const auto [value, notes] = ModelResult(c.medium, c.pathway, routes, c.choice, c.goal);
        const double hand = c.hand(*this);
        const QString said = notes.join("\n");
        EXPECT_FALSE(said.contains("from the values given")) << said.toStdString();
        if (std::isnan(hand)) {
            EXPECT_TRUE(std::isnan(value)) << value;
            for (const QString& part : c.noteParts)
                EXPECT_TRUE(said.contains(part)) << said.toStdString() << "\n lacks " << part.toStdString();
            continue;
        }
        EXPECT_NEAR(value, hand, std::abs(hand) * 1E-12) << said.toStdString();
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

} // namespace
} // namespace reference::test
