#include "ecological/benchmarks/BenchmarkWindowLogic.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/data/modEcoMessages.h"
#include "ecological/data/modScreeningArithmetic.h"
#include "ecological/data/modTableHelpers.h"
#include "platform/runtime/NumberText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ecological {

namespace {

#define ECW "Environmental Contaminants in Wildlife: Interpreting Tissue Concentrations"

const BenchmarkWindowLayout kSoil{
    Soil, "frmBenchmarkShowSO", "chkSOBench", "Soil Benchmarks", 9075, 6990, 6015, 2295,
    "Soil Ecological Benchmark Retrieval (mg/kg)", "Soil Ecological Benchmark Ratios (mg/kg)/(mg/kg)",
    "Soil Ecological Benchmark Screening Results", "sobenchmarks.csv", "Soil Benchmarks", "No report open.",
    {{"Brantel Plants", "Brantel Terrestrial Plant EC10", 4080, 1080},
     {"Brantel Invertebrates", "Brantel Terrestrial Invertebrates EC10", 4080, 360},
     {"Brantel Microbes", "Brantel Microbes", 4080, 720},
     {"EPA R5 ESL", "EPA Region 5 Ecological Screening Levels", 2040, 1080},
     {"Dutch Target", "Dutch Target Values", 240, 720},
     {"Dutch Intervention", "Dutch Intervention Values", 240, 360},
     {"EPA R4", "EPA Region 4", 2040, 720},
     {"Eco-SSL Plants", "", 2040, 360},
     {"Eco-SSL Mammalian", "", 240, 1800},
     {"Eco-SSL Inverts", "", 240, 1440},
     {"Eco-SSL Avian", "", 240, 1080},
     {"EPA R6 Plants", "", 2040, 1800},
     {"EPA R6 Earthworms", "", 2040, 1440}}, "Soil Choices"};

const BenchmarkWindowLayout kSediment{
    Sediment, "frmBenchmarkShowSD", "chkSDBench", "&Sediment Benchmarks", 10020, 7815, 5295, 3852,
    "Sediment Ecological Benchmark Retrieval (mg/kg)", "Sediment Ecological Benchmark Ratios (mg/kg)/(mg/kg)",
    "Sediment Ecological Benchmark Screening Results", "sdbenchmarks.csv", "Sediment Benchmarks",
    "No report is open.",
    {{"ARCS NEC", "Great Lakes Assessment and Remediation of Contamination- No Effects Concentration", 240, 240},
     {"ARCS TEC", "Great Lakes Assessment and Remediation of Contamination- Threshold Effects Concentration", 240,
      600},
     {"ARCS PEC", "Great Lakes Assessment and Remediation of Contamination- Probable Effects Concentration", 240,
      960},
     {"FDEP TEL", "Florida Department of Environmental Protection- Threshold Effects Level", 2400, 600},
     {"FDEP PEL", "Florida Department of Environmental Protection- Probable Effects Level", 2400, 960},
     {"NOAA ERL", "National Oceanic and Atmospheric Administration- Effects Range Low", 2400, 1320},
     {"NOAA ERM", "National Oceanic and Atmospheric Administration- Effects Range Medium", 2400, 1680},
     {"Ontario Low", "Ontario Ministry of the Environment- Low Effects Level", 2400, 2040},
     {"Ontario Severe", "Ontario Ministry of the Environment- Severe Effects Level", 2400, 2400},
     {"OSWER ET", "EPA Office of Solid Waste and Emergency Response Ecotox Thresholds", 2400, 2760},
     {"EPA R4", "EPA Region 4 Risk Assessment Bulletin- Waste Management Division Sediment Screening Values", 240,
      2760},
     {"Washington NEL", "Washington State No Effects Levels", 2400, 3120},
     {"Canadian ISQG", "Canadian Interim Sediment Quality Guidelines", 240, 1320},
     {"Canadian PEL", "Canadia Probable Effects Levels", 240, 1680},
     {"EPA R6 - FW", "EPA Region 6 Freshwater", 240, 3480},
     {"EPA R6 - Mar", "EPA Region 6 Marine", 2400, 240},
     {"Washington MAEL", "Washington State Minor Adverse Effects Levels", 2400, 3480},
     {"EPA R5 ESL", "EPA Region 5 Ecological Screening Levels", 240, 3120},
     {"Consensus PEC", "Consensus Probable Effects Concentration", 240, 2400},
     {"Consensus TEC", "Consensus Threshold Effects Concentration", 240, 2040}}, "Sediment Choices"};

const BenchmarkWindowLayout kSurfaceWater{
    SurfaceWater, "frmBenchmarkShowSW", "chkSWBench", "Freshwater Benchmarks", 9645, 6960, 5535, 3132,
    "Surface Water Ecological Benchmark Retrieval (mg/L)", "Surface Water Ecological Benchmark Ratios (mg/L)/(mg/L)",
    "Surface Water Ecological Benchmark Screening Results", "swbenchmarks.csv", "Surface Water Benchmarks",
    "No report available.",
    {{"EC20 Daphnids", "Brantel benchmarks: Test Effects Concentration 20% for Daphnids (1996)", 240, 600},
     {"EC20 Fish", "Brantel benchmarks: Test Effects Concentration 20% for Fish (1996)", 240, 960},
     {"EC25 Bass Population", "Brantel benchmarks: Population Effects Concentration 25% Largemouth Bass (1990)", 240,
      1680},
     {"EC20 Sensitive Species", "Brantel benchmarks: Test Effects Concentration 20% Sensitive Species (1996)", 240,
      1320},
     {"LCV Aquatic Plants", "Brantel benchmarks: Lowest Chronic Value Aquatic Plants (1996)", 2880, 240},
     {"LCV Daphnids", "Brantel benchmarks: Lowest Chronic Value Daphnids (1996)", 2880, 600},
     {"LCV Fish", "Brantel benchmarks: Lowest Chronic Value Fish (1996)", 2880, 960},
     {"LCV Non-Daphnid Inverts", "Brantel benchmarks: Lowest Chronic Value Non-Daphnid Invertebrates (1996)", 2880,
      1320},
     {"NAWQC- Acute", "National Ambient Water Quality Criteria- Acute Effects", 2880, 1680},
     {"NAWQC- Chronic", "National Ambient Water Quality Criteria- Chronic Effects", 2880, 2040},
     {"Tier II SAV",
      "Office of Solid Waste and Emergency Response- Tier II Ambient Water Quality Criteria- Acute Effects", 2880,
      2400},
     {"Tier II SCV",
      "Office of Solid Waste and Emergency Response- Tier II Ambient Water Quality Criteria- Chronic Effects", 2880,
      2760},
     {"EPA R4- Chronic",
      "Region 4 Waste Management Division Freshwater Surface Water Screening Values for Hazardous Waste Sites- "
      "Chronic",
      240, 2400},
     {"EPA R4- Acute",
      "Region 4 Waste Management Division Freshwater Surface Water Screening Values for Hazardous Waste Sites- Acute",
      240, 2040},
     {"Canadian WQG", "Canadian Water Quality Guidelines", 240, 240},
     {"EPA R5 ESL", "EPA Region 5 Ecological Screening Levels", 240, 2760}}, "Surface Water Choices"};

const BenchmarkWindowLayout kBiota{
    Biota, "frmBenchmarkShowBIO", "chkBIOBench", "Tissue Residue Benchmarks", 11145, 7905, 8655, 3135,
    "Biota Ecological Benchmark Retrieval (mg/kg)", "Biota Ecological Benchmark Ratios (mg/kg)/(mg/kg)",
    "Biota Ecological Benchmark Screening Results", "biobenchmarks.csv", "Biota Benchmarks", "No report open.",
    {{"BCMOE 1985 fish",
      "British Columbia Ministry of Environment- fish tissue concentrations protective of fish and aquatic life", 240,
      2400},
     {"New York State DEC Noncancer pw",
      "New York State Department for Environmental Conservation : Fish flesh criteria for piscivorous wildlife", 240,
      1680},
     {"New York State DEC Cancer pw",
      "New York State Department for Environmental Conservation : Fish flesh criteria for piscivorous wildlife", 240,
      2040},
     {"Environment Ontario 1984 pw", "Environment Ontario Tissue Residue Guidelines", 240, 1320},
     {"CEC 1988 fish", "Commission of European Communities", 240, 600},
     {"BCMOELP 1998 pw",
      "British Columbia Ministry of Environment, Land, and Parks fish tissue concentration protective of piscivorous "
      "wildlife",
      240, 240},
     {"CCME 1999 pw", "Canadian Council of Ministers of the Environment- piscivorous wildlife", 240, 960},
     {"ECW avian blood", ECW, 3240, 240},
     {"ECW mammal liver", ECW, 6000, 2760},
     {"ECW mammal kidney", ECW, 6000, 2400},
     {"ECW mammal fat", ECW, 6000, 2040},
     {"ECW mammal blood", ECW, 6000, 1680},
     {"ECW fish whole body", ECW, 6000, 1320},
     {"ECW fish muscle", ECW, 6000, 960},
     {"ECW fish egg", ECW, 6000, 600},
     {"ECW fish brain", ECW, 6000, 240},
     {"ECW avian liver", ECW, 3240, 2760},
     {"ECW avian kidney", ECW, 3240, 2400},
     {"ECW avian egg", ECW, 3240, 2040},
     {"ECW avian diet", ECW, 3240, 1680},
     {"ECW avian carcass", ECW, 3240, 1320},
     {"ECW avian brain", ECW, 3240, 960},
     {"ECW avian bone", ECW, 3240, 600}}, "Biota Choices"};

#undef ECW

const BenchmarkWindowLayout kSoilTRVs{
    Soil, "frmTRVShowSO", "chkSOBench", "Soil Benchmarks", 9075, 6330, 4812, 1452,
    "Soil Ecological TRV Retrieval (mg/kg)", "", "", "so_TRVs.csv", "Soil TRVs", "No report open.",
    {{"Deer mouse NOAEL", "Deer mouse: no observed adverse effect level", 240, 240},
     {"Deer mouse LOAEL", "Deer mouse: lowest observed adverse effect level", 240, 600},
     {"Short-tailed shrew NOAEL", "Short-tailed shrew: no observed adverse effect level", 240, 960},
     {"Short-tailed shrew LOAEL", "Short-tailed shrew: lowest observed adverse effect level", 2520, 240},
     {"White-tailed deer NOAEL", "White-tailed deer: no observed adverse effect level", 2520, 600},
     {"White-tailed deer LOAEL", "White-tailed deer: lowest observed adverse effect level", 2520, 960}}, "Soil TRV Choices"};

}  // namespace

QString BenchmarkWindowLayout::Caption(BenchmarkDisplay display) const
{
    switch (display) {
    case BenchmarkDisplay::Values: return QString::fromLatin1(valuesCaption);
    case BenchmarkDisplay::Ratios: return QString::fromLatin1(ratiosCaption);
    case BenchmarkDisplay::Screens: return QString::fromLatin1(screensCaption);
    case BenchmarkDisplay::None: break;
    }
    return {};
}

const BenchmarkWindowLayout* BenchmarkWindowLayoutOf(qint32 media)
{
    switch (media) {
    case SurfaceWater: return &kSurfaceWater;
    case Soil: return &kSoil;
    case Sediment: return &kSediment;
    case Biota: return &kBiota;
    default: return nullptr;
    }
}

const BenchmarkWindowLayout& SoilTRVWindowLayout()
{
    return kSoilTRVs;
}

BenchmarkBoxPlan PlanBenchmarkBoxes(const BenchmarkWindowLayout& layout, dao::Database* database)
{
    BenchmarkBoxPlan plan;
    if (!database) {
        for (const BenchmarkBox& box : layout.boxes)
            plan.boxes.push_back({QString::fromLatin1(box.caption), QString::fromLatin1(box.tooltip), box.left, box.top});
        plan.frameHeight = layout.frameHeight;
        return plan;
    }
    QStringList known;
    for (const BenchmarkBox& box : layout.boxes)
        known << QString::fromLatin1(box.caption);
    QStringList candidates;
    try {
        dao::Recordset offered = database->OpenRecordset(
            QStringLiteral("SELECT [%1] FROM [%2]").arg(QString::fromLatin1(layout.choicesColumn),
                                                        QString::fromLatin1(kBenchmarkHierarchies)));
        if (!offered.IsEOF())
            for (offered.MoveFirst(); !offered.IsEOF(); offered.MoveNext()) {
                const dao::Value value = offered.Fields(0).Value();
                if (!value.isNull() && !value.toString().trimmed().isEmpty())
                    candidates << value.toString();
            }
    } catch (const std::exception&) {
        // A database without the list still shows the columns the window knows.
    }
    candidates << known;

    const QString table = BenchmarkTableOfMedium(layout.media);
    std::vector<QString> held;
    try {
        dao::Recordset rows = database->OpenRecordset(table);
        std::vector<int> positions;
        std::vector<bool> found;
        for (int f = 0; f < rows.FieldCount(); ++f)
            if (candidates.contains(rows.Fields(f).Name())) {
                positions.push_back(f);
                found.push_back(false);
            }
        if (!rows.IsEOF())
            for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
                for (std::size_t k = 0; k < positions.size(); ++k)
                    if (!found[k]) {
                        const std::optional<double> number = modDatabaseRoutines::NumberOf(rows.Fields(positions[k]).Value());
                        found[k] = number && *number > 0;
                    }
        for (std::size_t k = 0; k < positions.size(); ++k)
            if (found[k])
                held.push_back(rows.Fields(positions[k]).Name());
    } catch (const std::exception&) {
        // The grid's own reading of the table tells the user what is wrong with it.
    }

    // Laid out in rows across the frame, two boxes a row (three in the wide biota frame).
    const int perRow = layout.media == Biota ? 3 : 2;
    const int across = (layout.frameWidth - 240) / perRow;
    for (std::size_t i = 0; i < held.size(); ++i) {
        ShownBenchmarkBox box;
        box.caption = held[i];
        const qsizetype at = known.indexOf(held[i]);
        if (at >= 0)
            box.tooltip = QString::fromLatin1(layout.boxes[std::size_t(at)].tooltip);
        box.left = 240 + int(i % perRow) * across;
        box.top = 240 + int(i / perRow) * 360;
        plan.boxes.push_back(box);
    }
    const int rowsNeeded = int((held.size() + perRow - 1) / perRow);
    // Surface water and sediment keep the height their constants beside the frame need.
    const int least = layout.media == SurfaceWater ? layout.frameHeight : layout.media == Sediment ? 2500 : 1500;
    plan.frameHeight = std::max(least, 240 + rowsNeeded * 360 + 120);
    return plan;
}

runtime::Array1<QString> ShownFieldList(const std::vector<ShownBenchmarkBox>& boxes, const std::vector<bool>& ticked)
{
    std::vector<QString> fields{QStringLiteral("Analyte")};
    for (std::size_t i = 0; i < boxes.size() && i < ticked.size(); ++i)
        if (ticked[i])
            fields.push_back(boxes[i].caption);
    return runtime::Array1<QString>::FromVector(fields, 0);
}

void BuildBenchmarkDisplay(BenchmarkDisplay display, qint32 media, const runtime::TextMeasure& measure,
                           dao::Database* database, dao::Recordset& records,
                           const runtime::Array1<double>& concentrations, const runtime::Array1<QString>& analytes,
                           const runtime::Array1<QString>& fieldsToShow, const modBenchmarkGrids::SiteConditions& site,
                           runtime::GridContents& grid)
{
    using modBenchmarkGrids::GridKind;
    if (display == BenchmarkDisplay::None)
        return;
    const GridKind kind = display == BenchmarkDisplay::Values   ? GridKind::Values
                          : display == BenchmarkDisplay::Ratios ? GridKind::Ratios
                                                                : GridKind::Screens;
    const bool recomputed = media == SurfaceWater || media == Sediment;
    bool ok = false;
    modBenchmarkGrids::FillBenchmarkGrid(kind, measure, recomputed ? database : nullptr, records, grid,
                                         concentrations, analytes, 1, kind == GridKind::Values ? 1 : 3, fieldsToShow,
                                         media, site, ok);
}

QStringList EmptyBenchmarkNotes(qint32 media, dao::Recordset& records, const runtime::Array1<QString>& fieldsToShow)
{
    QStringList notes;
    runtime::Array1<bool> shown;
    modTableHelpers::FlagFieldsToShow(fieldsToShow, records, shown);
    const QString analyteField = QStringLiteral("Analyte");
    if (modTableHelpers::CountRecords(records) == 0)
        return notes;
    const QString table = BenchmarkTableOfMedium(media);
    records.MoveFirst();
    while (!records.IsEOF()) {
        QString analyte;
        QStringList empty;
        for (int f = 0; f < records.FieldCount(); ++f) {
            const QString name = records.Fields(f).Name();
            if (name == analyteField) {
                analyte = records.Fields(f).Value().toString();
                continue;
            }
            if (!shown(f))
                continue;
            const dao::Value value = records.Fields(f).Value();
            if (value.isNull() || value.toString().trimmed().isEmpty())
                empty << QLatin1Char('"') + name + QLatin1Char('"');
        }
        if (!empty.isEmpty())
            notes << QStringLiteral("%1: no value in \"%2\" for %3, so %4 empty.")
                         .arg(analyte, table, empty.join(QStringLiteral(", ")),
                              empty.size() == 1 ? QStringLiteral("its cell in that column is")
                                                : QStringLiteral("its cells in those columns are"));
        records.MoveNext();
    }
    return notes;
}

namespace {

QString MediumName(qint32 media)
{
    switch (media) {
    case SurfaceWater: return QStringLiteral("surface water");
    case Soil: return QStringLiteral("soil");
    case Sediment: return QStringLiteral("sediment");
    case Biota: return QStringLiteral("biota");
    default: return {};
    }
}

}  // namespace

QStringList AnalytesWithoutBenchmark(const runtime::Array1<QString>& analytes, dao::Recordset& records)
{
    QStringList held;
    if (modTableHelpers::CountRecords(records) > 0) {
        int analyteField = -1;
        for (int f = 0; f < records.FieldCount(); ++f)
            if (records.Fields(f).Name() == QLatin1String("Analyte"))
                analyteField = f;
        if (analyteField >= 0)
            for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
                held << records.Fields(analyteField).Value().toString();
    }
    QStringList missing;
    for (long i = 1; i <= analytes.UBound(); ++i) {
        if (i < analytes.LBound())
            continue;
        const QString& name = analytes(i);
        if (!held.contains(name, Qt::CaseInsensitive) && !missing.contains(name, Qt::CaseInsensitive))
            missing << name;
    }
    return missing;
}

QStringList NoBenchmarkNotes(qint32 media, const QStringList& withoutBenchmark)
{
    QStringList notes;
    for (const QString& analyte : withoutBenchmark)
        notes << QStringLiteral("%1: \"%2\" holds no %3 benchmark of it, so it has no row in this table.")
                     .arg(analyte, BenchmarkTableOfMedium(media), MediumName(media));
    return notes;
}

QString NoBenchmarkStatement(BenchmarkDisplay display, qint32 media, const QStringList& withoutBenchmark)
{
    const bool one = withoutBenchmark.size() == 1;
    QString consequence;
    switch (display) {
    case BenchmarkDisplay::Screens:
        consequence = one ? QStringLiteral("its concentration is not screened")
                          : QStringLiteral("no concentration is screened");
        break;
    case BenchmarkDisplay::Ratios:
        consequence = one ? QStringLiteral("no ratio of its concentration is computed")
                          : QStringLiteral("no ratio of a concentration is computed");
        break;
    default: consequence = QStringLiteral("there is no benchmark to show"); break;
    }
    return QStringLiteral("%1 %2 no %3 benchmark: \"%4\" holds no value of %5, so %6.")
        .arg(modEcoMessages::ListedNames(withoutBenchmark), one ? QStringLiteral("has") : QStringLiteral("have"),
             MediumName(media), BenchmarkTableOfMedium(media), one ? QStringLiteral("it") : QStringLiteral("them"),
             consequence);
}

double SiteConstantFromText(const QString& text)
{
    double value = 0;
    return runtime::TryParseNumber(text.trimmed(), value) ? value : kSiteConstantNotANumber;
}

QString SiteConstantText(double value)
{
    return runtime::GeneralNumberText(value);
}

bool ApplyPhysicalParameterEntries(const PhysicalParameterEntries& entries, PhysicalParameters& members)
{
    using namespace modScreeningArithmetic;
    const double hardness = SiteConstantFromText(entries.hardness);
    const double pH = SiteConstantFromText(entries.pH);
    const double sediment = SiteConstantFromText(entries.organicCarbonSediment);
    const double soil = SiteConstantFromText(entries.organicCarbonSoil);
    members.hardness = ValidateHardness(hardness);
    members.pH = ValidatePH(pH);
    members.organicCarbonSediment = ValidateOrganicCarbon(sediment);
    members.organicCarbonSoil = ValidateOrganicCarbon(soil);
    members.waterType = entries.dissolved ? 1 : 0;
    return hardness == members.hardness && pH == members.pH && sediment == members.organicCarbonSediment &&
           soil == members.organicCarbonSoil;
}

PhysicalParameterEntries EntriesOf(const PhysicalParameters& members)
{
    return {members.waterType == 1, SiteConstantText(members.hardness), SiteConstantText(members.pH),
            SiteConstantText(members.organicCarbonSediment), SiteConstantText(members.organicCarbonSoil)};
}

void FillPhysicalParameterTable(const PhysicalParameterEntries& entries, const runtime::TextMeasure& measure,
                                runtime::GridContents& grid)
{
    const QStringList rows[] = {
        {QStringLiteral("Parameter"), QStringLiteral("Value"), QStringLiteral("Units")},
        {QStringLiteral("Water Analysis Type"), entries.dissolved ? QStringLiteral("Dissolved") : QStringLiteral("Total"),
         QString()},
        {QStringLiteral("Hardness"), entries.hardness, QStringLiteral("mg/L CaCO3")},
        {QStringLiteral("pH"), entries.pH, QString()},
        {QStringLiteral("Sediment Organic Carbon Fraction"), entries.organicCarbonSediment, QString()},
        {QStringLiteral("Soil Organic Carbon Fraction"), entries.organicCarbonSoil, QString()},
    };
    grid.Clear();
    grid.SetRows(6);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) {
            const QString& text = rows[r].at(c);
            grid.SetText(r, c, text);
            const int width = int(std::lround(1.25 * measure(text)));
            if (width > grid.ColWidth(c))
                grid.SetColWidth(c, width);
        }
}

}  // namespace ecological
