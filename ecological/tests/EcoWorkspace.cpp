#include "ecological/tests/EcoWorkspace.h"

#include "ecological/EcologicalComponent.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/NumberText.h"

namespace ecotest {

namespace {

using dao::JetSql::bracket;

dao::Value Number(double value)
{
    return dao::Value(value);
}

// A number of a text table, as a set-up copies it.
dao::Value NumberText(double value)
{
    return dao::Value(runtime::NumberToText(value));
}

// Text rows of a column-wise table: one record per position, "" past a column's end.
void AddColumnRows(dao::Database& database, const QString& table,
                   const std::vector<std::pair<QString, QStringList>>& columns)
{
    qsizetype rows = 0;
    for (const auto& column : columns)
        rows = std::max(rows, column.second.size());
    for (qsizetype r = 0; r < rows; ++r) {
        Row row;
        for (const auto& [field, values] : columns)
            row.emplace_back(field, dao::Value(r < values.size() ? values.at(r) : QString()));
        AddRecord(database, table, row);
    }
}

void AddConversionFactors(dao::Database& database)
{
    const QString table = QString::fromLatin1(ecological::kSurfaceWaterConversionFactors);
    CreateTextTable(database, table,
                    {"Analyte", "CF Hardness Dependent", "Acute CF", "Acute CF m", "Acute CF b", "Chronic CF",
                     "Chronic CF m", "Chronic CF b", "Benchmark Hardness Dependent", "NAWQC Acute Hardness m",
                     "NAWQC Acute Hardness b", "NAWQC Chronic Hardness m", "NAWQC Chronic Hardness b",
                     "EPAR4 Acute Hardness m", "EPAR4 Acute Hardness b", "EPAR4 Chronic Hardness m",
                     "EPAR4 Chronic Hardness b"});
    const auto row = [&](const char* analyte, bool cfHardness, double acuteCf, double acuteM, double acuteB,
                         double chronicCf, double chronicM, double chronicB, bool benchmarkHardness, double m,
                         double b) {
        AddRecord(database, table,
                  {{"Analyte", dao::Value(analyte)},
                   {"CF Hardness Dependent", dao::Value(cfHardness ? "-1" : "0")},
                   {"Acute CF", NumberText(acuteCf)},
                   {"Acute CF m", NumberText(acuteM)},
                   {"Acute CF b", NumberText(acuteB)},
                   {"Chronic CF", NumberText(chronicCf)},
                   {"Chronic CF m", NumberText(chronicM)},
                   {"Chronic CF b", NumberText(chronicB)},
                   {"Benchmark Hardness Dependent", dao::Value(benchmarkHardness ? "-1" : "0")},
                   {"NAWQC Acute Hardness m", NumberText(m + 0.1)},
                   {"NAWQC Acute Hardness b", NumberText(b + 1)},
                   {"NAWQC Chronic Hardness m", NumberText(m)},
                   {"NAWQC Chronic Hardness b", NumberText(b)},
                   {"EPAR4 Acute Hardness m", NumberText(m + 0.1)},
                   {"EPAR4 Acute Hardness b", NumberText(b + 1.2)},
                   {"EPAR4 Chronic Hardness m", NumberText(m)},
                   {"EPAR4 Chronic Hardness b", NumberText(b - 0.2)}});
    };
    row("Cadmium", true, 0, 0.041838, 1.136672, 0, 0.041838, 1.101672, true, 0.7409, -4.719);
    row("Lead", true, 0, 0.0145712, 1.46203, 0, 0.0145712, 1.46203, true, 1.273, -4.705);
    row("Copper", false, 0.96, 0, 0, 0.96, 0, 0, true, 0.8545, -1.702);
    row("Zinc", false, 0.978, 0, 0, 0.986, 0, 0, true, 0.8473, 0.884);
    row("Chromium III", false, 0.316, 0, 0, 0.86, 0, 0, true, 0.819, 0.6848);
    row("Nickel", false, 0.998, 0, 0, 0.997, 0, 0, true, 0.846, 0.0584);
    row("Silver", false, 0.85, 0, 0, 0.85, 0, 0, true, 1.72, -6.52);
    row("Chromium VI", false, 0.982, 0, 0, 0.962, 0, 0, false, 0, 0);
    row("Mercury", false, 0.85, 0, 0, 0.85, 0, 0, false, 0, 0);
    row("Pentachlorophenol", false, 1, 0, 0, 1, 0, 0, false, 0, 0);
}

void AddPhysicalParameters(dao::Database& database)
{
    const QString table = QString::fromLatin1(ecological::kPhysicalParameters);
    CreateTextTable(database, table, {"Parameter", "Value"}, QStringLiteral("Parameter"));
    AddRecord(database, table, {{"Parameter", dao::Value("Water Type")}, {"Value", NumberText(0)}});
    AddRecord(database, table, {{"Parameter", dao::Value("Hardness")}, {"Value", NumberText(100)}});
    AddRecord(database, table, {{"Parameter", dao::Value("pH")}, {"Value", NumberText(7.8)}});
    AddRecord(database, table,
              {{"Parameter", dao::Value("Sediment Organic Carbon content")}, {"Value", NumberText(0.01)}});
    AddRecord(database, table, {{"Parameter", dao::Value("Soil Organic Carbon content")}, {"Value", NumberText(0.01)}});
}

void AddHierarchies(dao::Database& database)
{
    const QString table = QString::fromLatin1(ecological::kBenchmarkHierarchies);
    const std::vector<std::pair<QString, QStringList>> columns = {
        {"Surface Water Choices", SurfaceWaterTypes()},
        {"Soil Choices", {"Plant Benchmark"}},
        {"Sediment Choices", SedimentTypes()},
        {"Biota Choices", BiotaTypes()},
        {"Soil TRV Choices", {"Mammal NOAEL", "Avian NOAEL"}},
        {"Terrestrial Receptors", {kRobin, kShrew, kHawk}},
        {"Surface Water", {"NAWQC- Chronic", "EPA R4- Chronic"}},
        {"Soil", {"Plant Benchmark"}},
        {"Sediment", {"ARCS TEC"}},
        {"Biota", {}},
    };
    QStringList fields;
    for (const auto& column : columns)
        fields << column.first;
    CreateTextTable(database, table, fields);
    AddColumnRows(database, table, columns);
}

void AddVersion(dao::Database& database)
{
    const QString table = QString::fromLatin1(ecological::kBenchmarkVersion);
    CreateTextTable(database, table, {"ID", "Version", "Date"});
    AddRecord(database, table, {{"ID", dao::Value("1")}, {"Version", dao::Value("3.2")}, {"Date", dao::Value("12/01/2004")}});
}

void AddExposureTables(dao::Database& database)
{
    // One invented profile per species; the sex/age classes scale it a little, so a test can
    // tell the tables apart.
    struct Species {
        QString name;
        std::vector<double> values;  // in the order of ExposureColumns(); the adherence factor in kg/cm2
    };
    const std::vector<Species> species = {
        {kRobin, {0.2, 0.3, 0.2, 0.5, 0, 0, 0, 0, 0, 0.1, 0.08, 0.1, 100, 1e-6}},
        {kShrew, {0.5, 0.1, 0.1, 0.8, 0, 0, 0, 0, 0, 0.1, 0.015, 0.03, 40, 1e-6}},
        {kHawk, {0.1, 0, 0, 0, 1, 0.4, 0.4, 0.1, 0.1, 0.05, 1.1, 0.5, 400, 1e-6}},
    };
    const std::vector<std::pair<const char*, double>> classes = {
        {"SSL", 1.0}, {"Female", 1.1}, {"Juvenile", 0.8}, {"Male", 1.2}};
    const QStringList columns = ExposureColumns();
    for (const auto& [sexAge, scale] : classes) {
        const QString table = ecological::ExposureTableOfClass(QString::fromLatin1(sexAge));
        CreateTextTable(database, table, QStringList{"CommonName"} + columns, QStringLiteral("CommonName"));
        for (const Species& s : species) {
            Row row{{"CommonName", dao::Value(s.name)}};
            for (int c = 0; c < columns.size(); ++c) {
                // Fractions stay as they are; rates, weights and areas follow the class.
                const bool fraction = columns.at(c).contains(QLatin1String("Fraction"));
                row.emplace_back(columns.at(c), NumberText(fraction ? s.values.at(c) : s.values.at(c) * scale));
            }
            AddRecord(database, table, row);
        }
    }
}

}  // namespace

QStringList SurfaceWaterTypes()
{
    return {"NAWQC- Acute", "NAWQC- Chronic", "EPA R4- Acute", "EPA R4- Chronic", "Tier II SAV"};
}

QStringList SedimentTypes()
{
    return {"ARCS TEC", "Washington NEL", "Washington MAEL"};
}

QStringList SoilTypes()
{
    return {"Plant Benchmark", "Mammal NOAEL", "Avian NOAEL"};
}

QStringList BiotaTypes()
{
    return {"Wildlife NOAEL"};
}

void AddBenchmarkTables(dao::Database& database)
{
    const QString sw = QString::fromLatin1(ecological::kSurfaceWaterBenchmarks);
    CreateBenchmarkTable(database, sw, SurfaceWaterTypes());
    const auto swRow = [&](const char* cas, const char* analyte, std::vector<double> values) {
        Row row{{"casnum", dao::Value(cas)}, {"Analyte", dao::Value(analyte)}};
        const QStringList types = SurfaceWaterTypes();
        for (int i = 0; i < types.size(); ++i)
            row.emplace_back(types.at(i), values.at(i) < 0 ? dao::Value() : Number(values.at(i)));
        AddRecord(database, sw, row);
    };
    // A negative number stands for a benchmark the source does not give (Null).
    swRow("7440-43-9", "Cadmium", {0.0043, 0.0022, 0.0018, 0.00066, -1});
    swRow("7440-50-8", "Copper", {0.013, 0.009, 0.0092, 0.0065, -1});
    swRow("7440-66-6", "Zinc", {0.12, 0.12, 0.117, 0.059, 0.03});
    swRow("7439-97-6", "Mercury", {0.0014, 0.00077, 0.0024, 0.000012, -1});
    swRow("87-86-5", "Pentachlorophenol", {0.019, 0.015, 0.02, 0.013, -1});
    swRow("7440-38-2", "Arsenic", {0.34, 0.15, 0.36, 0.19, 0.0031});
    swRow("50-29-3", "4,4'-DDT", {0.0011, 0.000001, 0.00055, 0.000001, -1});

    const QString sd = QString::fromLatin1(ecological::kSedimentBenchmarks);
    CreateBenchmarkTable(database, sd, SedimentTypes(), {QStringLiteral("Organics")});
    const auto sdRow = [&](const char* cas, const char* analyte, bool organics, std::vector<double> values) {
        Row row{{"casnum", dao::Value(cas)}, {"Analyte", dao::Value(analyte)}, {"Organics", dao::Value(organics)}};
        const QStringList types = SedimentTypes();
        for (int i = 0; i < types.size(); ++i)
            row.emplace_back(types.at(i), values.at(i) < 0 ? dao::Value() : Number(values.at(i)));
        AddRecord(database, sd, row);
    };
    sdRow("7440-66-6", "Zinc", false, {98, 410, 960});
    sdRow("7440-43-9", "Cadmium", false, {0.59, 5.1, 6.7});
    sdRow("50-29-3", "4,4'-DDT", true, {0.0042, -1, -1});
    sdRow("129-00-0", "Pyrene", true, {0.044, 1000, 1400});

    const QString so = QString::fromLatin1(ecological::kSoilBenchmarks);
    CreateBenchmarkTable(database, so, SoilTypes() + UptakeNumberColumns(), {}, UptakeCodeColumns());
    AddRecord(database, so,
              {{"casnum", dao::Value("7440-66-6")}, {"Analyte", dao::Value("Zinc")},
               {"Plant Benchmark", Number(50)}, {"Mammal NOAEL", Number(160)}, {"Avian NOAEL", Number(14.5)},
               {"Foliage_Model", dao::Value(qint32(2))}, {"Foliage_Slope", Number(0.554)},
               {"Foliage_Intercept", Number(1.575)}, {"Seed_Model", dao::Value(qint32(0))}, {"Seed_BAF", Number(0.1)},
               {"Earthworm_Model", dao::Value(qint32(2))}, {"Earthworm_Slope", Number(0.328)},
               {"Earthworm_Intercept", Number(4.449)}, {"Mammal_Model", dao::Value(qint32(1))},
               {"Soil_Mamm_Slope", Number(0.0706)}, {"Soil_Mamm_Intercept", Number(4.3632)},
               {"Volatile?", dao::Value(qint32(0))}, {"PEF", Number(1.36e9)}, {"Dermal_ABSF", Number(0.01)}});
    AddRecord(database, so,
              {{"casnum", dao::Value("7440-43-9")}, {"Analyte", dao::Value("Cadmium")},
               {"Plant Benchmark", Number(32)}, {"Mammal NOAEL", Number(0.77)}, {"Avian NOAEL", Number(1.47)},
               {"Foliage_Model", dao::Value(qint32(0))}, {"Foliage_BAF", Number(0.364)},
               {"Seed_Model", dao::Value(qint32(0))}, {"Seed_BAF", Number(0.25)},
               {"Earthworm_Model", dao::Value(qint32(0))}, {"Earthworm_BAF", Number(7.7)},
               {"Mammal_Model", dao::Value(qint32(2))}, {"Diet_Mamm_BAF", Number(0.6)},
               {"Volatile?", dao::Value(qint32(0))}, {"PEF", Number(1.36e9)}, {"Dermal_ABSF", Number(0.001)}});
    AddRecord(database, so,
              {{"casnum", dao::Value("50-29-3")}, {"Analyte", dao::Value("4,4'-DDT")},
               {"Mammal NOAEL", Number(0.8)}, {"Avian NOAEL", Number(0.0028)},
               {"Foliage_Model", dao::Value(qint32(1))}, {"Seed_Model", dao::Value(qint32(1))},
               {"Earthworm_Model", dao::Value(qint32(1))}, {"Mammal_Model", dao::Value(qint32(3))},
               {"Diet_Mamm_Slope", Number(0.88)}, {"Diet_Mamm_Intercept", Number(-0.3)}, {"Log Kow", Number(6.91)},
               {"Volatile?", dao::Value(qint32(0))}, {"PEF", Number(1.36e9)}, {"Dermal_ABSF", Number(0.03)}});
    AddRecord(database, so,
              {{"casnum", dao::Value("129-00-0")}, {"Analyte", dao::Value("Pyrene")},
               {"Plant Benchmark", Number(100)}, {"Mammal NOAEL", Number(75)},
               {"Foliage_Model", dao::Value(qint32(1))}, {"Seed_Model", dao::Value(qint32(1))},
               {"Earthworm_Model", dao::Value(qint32(1))}, {"Mammal_Model", dao::Value(qint32(0))},
               {"Soil_Mamm_BAF", Number(0.2)}, {"Log Kow", Number(5.18)}, {"Volatile?", dao::Value(qint32(1))},
               {"VF", Number(2.2e5)}, {"PEF", Number(1.36e9)}, {"Dermal_ABSF", Number(0.13)}});

    const QString bio = QString::fromLatin1(ecological::kBiotaBenchmarks);
    CreateBenchmarkTable(database, bio, BiotaTypes());
    AddRecord(database, bio, {{"casnum", dao::Value("7440-66-6")}, {"Analyte", dao::Value("Zinc")},
                              {"Wildlife NOAEL", Number(120)}});
    AddRecord(database, bio, {{"casnum", dao::Value("7439-97-6")}, {"Analyte", dao::Value("Mercury")},
                              {"Wildlife NOAEL", Number(0.1)}});
}

EcoWorkspace::EcoWorkspace() : path_(folder_.file(QStringLiteral("workspace.pxa")))
{
    db_ = dao::DbEngine::CreateDatabase(path_);
    // One commit for the whole fixture: a commit per record waits for the disk each time, and
    // that wait was most of these tests' time.
    dao::Transaction filling(db_);
    AddBenchmarkTables(db_);
    AddConversionFactors(db_);
    AddPhysicalParameters(db_);
    AddHierarchies(db_);
    AddVersion(db_);
    AddExposureTables(db_);
    filling.Commit();
}

void EcoWorkspace::SetCell(const QString& table, const QString& keyField, const QString& key, const QString& field,
                           const dao::Value& value)
{
    db_.Execute(QStringLiteral("UPDATE ") + bracket(table) + QStringLiteral(" SET ") + bracket(field)
                    + QStringLiteral(" = ? WHERE ") + bracket(keyField) + QStringLiteral(" = ?"),
                {value, dao::Value(key)});
}

void EcoWorkspace::SetSpeciesValue(const QString& speciesTable, const QString& species, const QString& column,
                                   double value)
{
    SetCell(speciesTable, QStringLiteral("CommonName"), species, column, NumberText(value));
}

void EcoWorkspace::SetSoilValue(const QString& analyte, const QString& column, const dao::Value& value)
{
    SetCell(QString::fromLatin1(ecological::kSoilBenchmarks), QStringLiteral("Analyte"), analyte, column, value);
}

void EcoWorkspace::AddRecord(const QString& table, const Row& values)
{
    ecotest::AddRecord(db_, table, values);
}

void EcoWorkspace::AddSpecies(const QString& speciesTable, const QString& species,
                              const std::vector<std::pair<QString, double>>& values)
{
    Row row{{"CommonName", dao::Value(species)}};
    for (const auto& [column, value] : values)
        row.emplace_back(column, NumberText(value));
    AddRecord(speciesTable, row);
}

void EcoWorkspace::AddSoilAnalyte(const QString& analyte, const Row& values)
{
    Row row{{"casnum", dao::Value("")}, {"Analyte", dao::Value(analyte)}};
    row.insert(row.end(), values.begin(), values.end());
    AddRecord(QString::fromLatin1(ecological::kSoilBenchmarks), row);
}

void EcoWorkspace::DeleteRecords(const QString& table, const QString& keyField, const QString& key)
{
    db_.Execute(QStringLiteral("DELETE FROM ") + bracket(table) + QStringLiteral(" WHERE ") + bracket(keyField)
                    + QStringLiteral(" = ?"),
                {dao::Value(key)});
}

void EcoWorkspace::DropTable(const QString& table)
{
    db_.TableDefs().Delete(table);
}

}  // namespace ecotest
