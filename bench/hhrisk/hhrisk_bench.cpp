/*
 * Times how long the human health model takes to turn block estimates into risks, and how that
 * time grows with the number of blocks. An in-memory database supplies the scenario and one
 * organic profile, and a single model is set up from it before anything is timed. The same model
 * then computes maps of 50,000 and 250,000 blocks, first with negative estimates and then with
 * positive ones, so state it keeps can carry over from map to map.
 */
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

// An organic with a cancer value for each soil route: oral and dermal slope factors, an
// inhalation unit risk per ug/m3, its volatilization and particulate emission factors and its
// skin absorption.
const std::map<int, double> kOrganic{{4, 2}, {10, 1E-6}, {14, 1.5}, {21, 2000}, {22, 1.36E9}, {23, 0.1}};

// The soil "All" cancer risk of every block: seconds, the number of notes and the last risk.
double MapSeconds(humanhealth::HumanHealthModel& model, long blocks, bool negative, qsizetype& notes, double& last)
{
    runtime::Array1<double> estimates(1, blocks);
    // The negative estimates all differ, block 7 being -2 and block 14 being -3, while the
    // positive ones repeat the whole numbers 1 to 1000.
    for (long i = 1; i <= blocks; ++i)
        estimates(i) = negative ? -(1.0 + double(i) / 7.0) : 1.0 + double(i % 1000);
    runtime::Array1<double> risks;
    const auto start = Clock::now();
    model.ProduceMultipleRiskValuesForOneContaminants(2, 1, 2, 1, 2, 9, runtime::Array1<qint32>{1, 2, 3}, 5, true,
                                                      estimates, risks);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Notes and the last risk are read after the clock has stopped.
    notes = model.ResultNotes().size();
    last = risks(blocks);
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Line buffering shows each result as soon as it is printed, even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    humanhealth::fixtures::BuildVersionTwoScenarioDatabase(db);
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
            double last = 0;
            seconds[k] = MapSeconds(model, sizes[k], negative, notes, last);
            std::printf("risk map of %ld %s block estimates: %.3f s (%lld notes, last risk %.3g)\n", sizes[k],
                        negative ? "distinct negative" : "positive", seconds[k], static_cast<long long>(notes), last);
        }
        // Five times the blocks in five times the time gives 1; 25 times the time gives 2.
        std::printf("  growth between 50,000 and 250,000: %.2f\n", std::log(seconds[1] / seconds[0]) / std::log(5.0));
    }
    return 0;
}
