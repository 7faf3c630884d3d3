#include "humanhealth/model/HumanHealthModel.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"
#include "platform/dao/Database.h"

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;

// Residential soil and an organic of both classes (its inhalation unit risk per ug/m3).
const std::map<int, double> kResidentialSoil{{1, 0.2},  {2, 80},   {3, 20},  {4, 100}, {5, 0.5},
                                             {6, 20},   {7, 5},    {8, 200}, {9, 250}, {10, 0.5},
                                             {11, 0.5}, {12, 0.2}, {13, 20}, {14, 75}, {15, 25}};
const std::map<int, double> kOrganic{{4, 2},     {3, 0.02},   {28, 0.2},   {14, 1.5}, {13, 0.05},
                                     {33, 0.5},  {23, 0.1},   {10, 1E-6}, {9, 0.2},  {31, 0},
                                     {21, 2000}, {22, 1.36E9}, {26, 500}};

// The soil "All" cancer risk of every block: seconds, and the number of notes.
double MapSeconds(humanhealth::HumanHealthModel& model, long blocks, bool negative, qsizetype& notes)
{
    runtime::Array1<double> estimates(1, blocks);
    for (long i = 1; i <= blocks; ++i)
        estimates(i) = negative ? -(1.0 + double(i) / 7.0) : 1.0 + double(i % 1000);
    runtime::Array1<double> risks;
    const auto start = Clock::now();
    model.ProduceMultipleRiskValuesForOneContaminants(2, 1, 2, 1, 2, 9, runtime::Array1<qint32>{1, 2, 3}, 5, true,
                                                      estimates, risks);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    notes = model.ResultNotes().size();
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    humanhealth::fixtures::BuildVersionTwoScenarioDatabase(db, [](const QString& table, int row) {
        return table == "Residential Soil" ? kResidentialSoil.at(row)
                                           : humanhealth::fixtures::DistinctScenarioValue(table, row);
    });
    humanhealth::fixtures::CreateToxicologicalTable(
        db, {humanhealth::fixtures::ProfileRow(5, "Organic", "", "Organics", "YES", "Both", kOrganic)},
        humanhealth::fixtures::kChemicalParametersTable);
    humanhealth::HumanHealthModel model;
    model.setScenarioDatabase(db);
    if (!model.setTableOfToxicologicalProfiles(
            std::make_shared<dao::Recordset>(db.OpenRecordset("SELECT * FROM [Chemical Parameters]")))) {
        std::printf("the profiles could not be read\n");
        return 1;
    }
    for (const bool negative : {true, false}) {
        double seconds[2] = {};
        const long sizes[2] = {50000, 250000};
        for (int k = 0; k < 2; ++k) {
            qsizetype notes = 0;
            seconds[k] = MapSeconds(model, sizes[k], negative, notes);
            std::printf("risk map of %ld %s block estimates: %.3f s (%lld notes)\n", sizes[k],
                        negative ? "distinct negative" : "positive", seconds[k], static_cast<long long>(notes));
        }
        std::printf("  growth between 50,000 and 250,000: %.2f\n", std::log(seconds[1] / seconds[0]) / std::log(5.0));
    }
    return 0;
}
