#include "ecological/setup/EcoSetupEngine.h"

#include "app/modelling/interpolation/modWorkFolder.h"
#include "components/risksetup/ContaminantMatch.h"
#include "components/risksetup/SetupResults.h"
#include "ecological/IEcologicalRiskSetup.h"
#include "ecological/data/modEcoMessages.h"
#include "ecological/data/modReferenceCopy.h"
#include "ecological/data/modTableHelpers.h"
#include "ecological/EcologicalComponent.h"
#include "ecological/layouts/EcologicalTableLayout.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/LayoutCheck.h"
#include "platform/dao/Transaction.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace ecosetup {

namespace {

const QString kCas = QStringLiteral("casnum");
const QString kAnalyte = QStringLiteral("Analyte");
const QString kAnalyteList = QStringLiteral("TemporaryRecords");

QString Text(const dao::Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

QString Percent(double fraction)
{
    return QString::number(std::llround(fraction * 100));
}

QString Terminated()
{
    return QStringLiteral("Risk Setup (Terminated)");
}

}  // namespace

ScratchAnalyteList::ScratchAnalyteList(dao::Database& benchmark, const QString& tableName)
{
    static std::atomic<int> counter{0};
    path_ = modWorkFolder::WorkFile(QStringLiteral("eco-analytes-%1.db").arg(++counter));
    QFile::remove(path_);
    dao::Database scratch = dao::DbEngine::CreateDatabase(path_);
    const QStringList tables = BenchmarkTables();
    for (const QString& table : tables) {
        dao::TableDef plan(table);
        plan.AppendField(dao::Field(kCas, dao::FieldType::Text).SetAllowZeroLength(true));
        plan.AppendField(dao::Field(kAnalyte, dao::FieldType::Text).SetAllowZeroLength(true));
        scratch.TableDefs().Append(plan);
        dao::Recordset rows = benchmark.OpenRecordset(table);
        dao::Recordset into = scratch.OpenRecordset(table);
        const int cas = rows.Fields(kCas).Position();
        const int analyte = rows.Fields(kAnalyte).Position();
        if (!rows.IsEOF())
            for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
                into.AddNew();
                into.SetField(0, rows.Fields(cas).Value());
                into.SetField(1, rows.Fields(analyte).Value());
                into.Update();
            }
    }
    modTableHelpers::BuildDistinctPairTable(scratch, runtime::Array1<QString>::FromVector(std::vector<QString>(tables.begin(), tables.end())),
                                            runtime::Array1<QString>{kCas, kAnalyte}, tableName);
    dao::Recordset list = scratch.OpenRecordset(tableName);
    if (!list.IsEOF())
        for (list.MoveFirst(); !list.IsEOF(); list.MoveNext())
            choices_.push_back({Text(list.Fields(kAnalyte).Value()), Text(list.Fields(kCas).Value()),
                                list.Fields(QStringLiteral("TableIndexer")).Value().toLong()});
    list.Close();
    scratch.Close();
}

ScratchAnalyteList::~ScratchAnalyteList()
{
    QFile::remove(path_);
}

namespace {

QString SentenceOf(QString cause)
{
    if (!cause.isEmpty())
        cause[0] = cause[0].toUpper();
    return cause + QLatin1Char('.');
}

// The tables whose rows a workspace reads and that the shipped database fills: the benchmarks
// of the media screened, the site constants, the benchmark types offered and their order, and
// the Eco-SSL species. Taken empty, each would empty the workspace's copy. (Biota benchmarks, the
// sediment conversion factors and the sex/age species classes may be empty.)
dao::TableRows RowsOf(const QString& table)
{
    static const QStringList needed{QString::fromLatin1(ecological::kSurfaceWaterBenchmarks),
                                    QString::fromLatin1(ecological::kSoilBenchmarks),
                                    QString::fromLatin1(ecological::kSedimentBenchmarks),
                                    QString::fromLatin1(ecological::kPhysicalParameters),
                                    QString::fromLatin1(ecological::kBenchmarkHierarchies),
                                    ecological::ExposureTableOfClass(QStringLiteral("SSL"))};
    return needed.contains(table) ? dao::TableRows::Required : dao::TableRows::Any;
}

QString BenchmarkTableProblem(const dao::Database& benchmark, const QString& table)
{
    using dao::ColumnKind;
    std::vector<dao::ColumnRule> rules{{QStringLiteral("casnum"), ColumnKind::Text},
                                       {QStringLiteral("Analyte"), ColumnKind::Text}};
    if (table == QLatin1String(ecological::kSoilBenchmarks)) {
        for (const QString& column : ecological::layouts::UptakeCodeColumns() + ecological::layouts::UptakeNumberColumns())
            rules.push_back({column, ColumnKind::Number});
    }
    if (QString problem = dao::TableLayoutProblem(benchmark, table, rules, RowsOf(table)); !problem.isEmpty())
        return problem;
    // Every other column is a benchmark or a model figure: a number, or the yes/no of "Organics".
    const dao::TableDef def = benchmark.TableDefs().Item(table);
    for (const dao::Field& field : def.Fields()) {
        if (field.Name().compare(QLatin1String("casnum"), Qt::CaseInsensitive) == 0
            || field.Name().compare(QLatin1String("Analyte"), Qt::CaseInsensitive) == 0
            || field.Type() == dao::FieldType::Boolean)
            continue;
        if (QString problem = dao::ColumnKindProblem(field, def.Name(), ColumnKind::Number); !problem.isEmpty())
            return problem;
    }
    return {};
}

QString ReferenceTableProblem(const dao::Database& benchmark, const QString& table)
{
    std::vector<dao::ColumnRule> rules;
    if (table == QLatin1String(ecological::kPhysicalParameters)) {
        rules = {{QStringLiteral("Parameter")}, {QStringLiteral("Value")}};
    } else if (table.startsWith(QLatin1String(ecological::kExposureParametersPrefix))) {
        rules.push_back({QStringLiteral("CommonName")});
        for (const QString& column : ecological::layouts::ExposureColumns())
            rules.push_back({column});
    }
    return dao::TableLayoutProblem(benchmark, table, rules, RowsOf(table));
}

}  // namespace

QString BenchmarkDatabaseProblem(const dao::Database& benchmark, bool referenceTablesToo)
{
    if (QString damaged = dao::IntegrityProblem(benchmark); !damaged.isEmpty())
        return SentenceOf(damaged);
    for (const QString& table : BenchmarkTables())
        if (QString problem = BenchmarkTableProblem(benchmark, table); !problem.isEmpty())
            return SentenceOf(problem);
    if (referenceTablesToo)
        for (const QString& table : ReferenceTables())
            if (QString problem = ReferenceTableProblem(benchmark, table); !problem.isEmpty())
                return SentenceOf(problem);
    return {};
}

QString RelinkBenchmarkRows(dao::Database& workspace, const QString& benchmarkPath, const QString& chemicalName,
                            const QString& replacementName, QStringList& notes)
{
    dao::Database benchmark;
    const QStringList tables = BenchmarkTables();
    try {
        benchmark = dao::DbEngine::OpenDatabase(benchmarkPath, true);
    } catch (const dao::DaoError& error) {
        return error.description();
    }
    if (QString problem = BenchmarkTablesOpeningProblem(benchmark, benchmarkPath, workspace); !problem.isEmpty())
        return problem;
    if (QString problem = BenchmarkDatabaseProblem(benchmark, false); !problem.isEmpty())
        return problem + QStringLiteral(" Source database: ") + benchmarkPath + QStringLiteral(". Nothing was changed.");
    try {
        dao::Transaction transaction(workspace);
        for (const QString& table : tables) {
            const modReferenceCopy::RelinkOutcome outcome =
                modReferenceCopy::RelinkContaminantRow(benchmark, table, replacementName, workspace, chemicalName);
            if (!outcome.message.isEmpty())
                notes << outcome.message;
        }
        transaction.Commit();
    } catch (const dao::DaoError& error) {
        workspace.TableDefs().Refresh();
        return QStringLiteral("The benchmark rows of %1 could not be relinked (%2). Nothing was changed.")
            .arg(chemicalName, error.description());
    }
    return {};
}

QStringList MissingTables(const dao::Database& database, const QStringList& tables)
{
    const dao::TableDefs present = database.TableDefs();
    QStringList missing;
    for (const QString& table : tables)
        if (!present.Contains(table))
            missing << table;
    return missing;
}

QString MissingTablesText(const QStringList& missing)
{
    if (missing.isEmpty())
        return {};
    QStringList quoted;
    for (const QString& table : missing)
        quoted << QLatin1Char('"') + table + QLatin1Char('"');
    return (missing.size() == 1 ? QStringLiteral("The table %1 is missing.") : QStringLiteral("The tables %1 are missing."))
        .arg(modEcoMessages::ListedNames(quoted));
}

QString BenchmarkTablesOpeningProblem(const dao::Database& benchmark, const QString& benchmarkPath,
                                      const dao::Database& workspace)
{
    QStringList problems;
    const auto check = [&](const dao::Database& database, const QString& name) {
        const QStringList missing = MissingTables(database, BenchmarkTables());
        if (!missing.isEmpty())
            problems << QStringLiteral("Error opening ") + modEcoMessages::ListedNames(missing)
                            + QStringLiteral(" of ") + name;
    };
    check(benchmark, benchmarkPath);
    check(workspace, workspace.Name());
    return problems.join(QStringLiteral("; "));
}

QStringList BenchmarkTables()
{
    return {QStringLiteral("Ecological SW Benchmarks"), QStringLiteral("Ecological SD Benchmarks"),
            QStringLiteral("Ecological SO Benchmarks"), QStringLiteral("Ecological BIO Benchmarks")};
}

QStringList BenchmarkCopyOrder()
{
    return {QStringLiteral("Ecological SW Benchmarks"), QStringLiteral("Ecological SO Benchmarks"),
            QStringLiteral("Ecological SD Benchmarks"), QStringLiteral("Ecological BIO Benchmarks")};
}

QStringList ReferenceTables()
{
    const QString exposure = QStringLiteral("Ecological Terrestrial Exposure Parameters ");
    return {QStringLiteral("Ecological Physical Parameters"), QStringLiteral("Ecological Benchmark Hierarchies"),
            QStringLiteral("Ecological SW Conversion Factors"), QStringLiteral("Ecological SD Conversion Factors"),
            QStringLiteral("Ecological Benchmark Version"), exposure + QStringLiteral("Female"),
            exposure + QStringLiteral("Juvenile"), exposure + QStringLiteral("Male"), exposure + QStringLiteral("SSL")};
}

QStringList EcologicalWorkspaceTables()
{
    return ecological::EcologicalSetupTables();
}

std::vector<DistinctContaminant> DistinctContaminants(const QStringList& names, const QStringList& casNumbers)
{
    return risksetup::DistinctContaminants<DistinctContaminant>(names, casNumbers);
}

void SortChoices(std::vector<AnalyteChoice>& choices)
{
    std::stable_sort(choices.begin(), choices.end(), [](const AnalyteChoice& a, const AnalyteChoice& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
}

void MatchContaminant(DistinctContaminant& contaminant, const std::vector<AnalyteChoice>& choices)
{
    risksetup::MatchContaminant(contaminant, choices, 0);
}

EcoSetupResult RunEcologicalSetup(const EcoSetupInputs& inputs, dao::Database& workspace,
                                  const RegistrationPresenter& presenter, runtime::ProgressSink& progress)
{
    EcoSetupResult result;
    result.status = Terminated();
    const int n = static_cast<int>(inputs.names.size());
    risksetup::ClearResults(result, n);
    const auto finish = [&](EcoSetupResult& r) -> EcoSetupResult {
        progress.SetStatusText(r.status);
        progress.EndProgress();
        return r;
    };
    progress.SetStatusText(QStringLiteral("Risk Setup"));
    if (!inputs.resetToxicological)
        return finish(result);

    dao::Database benchmark;
    QString failure;
    try {
        benchmark = dao::DbEngine::OpenDatabase(inputs.benchmarkDatabase, true);
    } catch (const dao::DaoError& error) {
        failure = error.description();
    }
    if (benchmark.IsOpen()) {
        // Every table the set-up needs that the file lacks is named at once, so one repair of
        // the file is enough.
        const QStringList needed = BenchmarkTables() + ReferenceTables();
        const QStringList missing = MissingTables(benchmark, needed);
        failure = missing.size() == needed.size()
                      ? QStringLiteral("The file holds none of the %1 ecological benchmark and reference tables.")
                            .arg(needed.size())
                      : MissingTablesText(missing);
        // Every table to be copied is checked before the workspace changes: a column gone or
        // of another type would otherwise replace the workspace's sound copy.
        if (failure.isEmpty())
            failure = BenchmarkDatabaseProblem(benchmark, true);
    }
    if (!failure.isEmpty()) {
        result.failure = failure + QStringLiteral(" Source database: ") + inputs.benchmarkDatabase +
                         QStringLiteral(" is missing necessary ecological information.");
        return finish(result);
    }

    std::vector<DistinctContaminant> distinct = DistinctContaminants(inputs.names, inputs.casNumbers);
    std::vector<AnalyteChoice> choices;
    try {
        progress.SetStatusText(QStringLiteral("Scanning toxicological database 0%"));
        ScratchAnalyteList list(benchmark, kAnalyteList);
        choices = std::move(list.choices());
        SortChoices(choices);
        if (choices.empty())
            throw dao::DaoError(3021, QStringLiteral("The benchmark tables hold no analyte."));
        progress.SetStatusText(QStringLiteral("Scanning toxicological database 100%"));
    } catch (const dao::DaoError& error) {
        result.failure = QStringLiteral("An error (%1) occured while accessing the chemical parameter database. This may "
                                        "have resulted from an incorrect file/path name or there may be an error in the "
                                        "database itself.%2")
                             .arg(error.description())
                             .arg(error.number());
        return finish(result);
    }

    progress.SetStatusText(QStringLiteral("Matching contaminants to database 0%"));
    const int k = static_cast<int>(distinct.size());
    for (int i = 0; i < k; ++i) {
        MatchContaminant(distinct[i], choices);
        progress.SetPercent(100.0 * (i + 1) / k);
        progress.SetStatusText(QStringLiteral("Matching Contaminants to database %1%").arg(Percent(double(i + 1) / k)));
    }

    if (!presenter || !presenter(distinct, choices))
        return finish(result);

    // The per-contaminant results, kept apart until the workspace has taken the tables.
    EcoSetupResult done = result;
    QStringList distinctNames;
    std::vector<bool> distinctRegistered;
    QStringList analyteToCopy;
    int ordinal = 0;
    for (const DistinctContaminant& d : distinct) {
        distinctNames << d.name;
        const bool registered = d.registered && d.chosen >= 0 && d.chosen < static_cast<int>(choices.size());
        distinctRegistered.push_back(registered);
        if (!registered)
            continue;
        ++ordinal;
        risksetup::RegisterByName(done, inputs.names, d.name, choices[d.chosen], ordinal);
    }
    if (ordinal == 0)
        return finish(result);
    const QStringList keys =
        modReferenceCopy::CollectMatchedValues(inputs.names, distinctRegistered, distinctNames, done.resultantNames);

    QString stage;
    try {
        dao::Transaction transaction(workspace);
        for (const QString& table : ReferenceTables()) {
            stage = table;
            modReferenceCopy::CopyTableWithIndexer(benchmark, table, workspace, table);
        }
        for (const QString& table : BenchmarkCopyOrder()) {
            stage = table;
            modReferenceCopy::CopyKeyedRowsToDatabase(keys, benchmark, table, workspace, table, kAnalyte);
            modReferenceCopy::AddPrimaryKeyIndex(workspace, table, kAnalyte);
        }
        transaction.Commit();
    } catch (const dao::DaoError& error) {
        workspace.TableDefs().Refresh();
        result.failure = QStringLiteral("The ecological tables could not be written (%1: %2). The workspace keeps its "
                                        "previous tables.")
                             .arg(stage, error.description());
        return finish(result);
    }
    done.complete = true;
    done.status = QStringLiteral("Risk Setup (Finished)");
    return finish(done);
}

}  // namespace ecosetup
