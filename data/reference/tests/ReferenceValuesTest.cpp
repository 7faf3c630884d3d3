// A dozen figures of the shipped databases, each checked against the document it was read from,
// through the readers the risk components use.

#include "data/reference/tests/ReferenceFixture.h"

#include "ecological/data/modDatabaseRoutines.h"
#include "humanhealth/parameters/clsFoodIngestionParameters.h"
#include "humanhealth/parameters/clsSoilScenarioParameters.h"
#include "humanhealth/parameters/clsWaterScenarioParameters.h"
#include "humanhealth/parameters/modToxicologicalRecords.h"

#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <memory>

namespace reference::test {
namespace {

double ProfileValue(const QString& name, const std::function<double(const humanhealth::clsToxicologicalProfile&)>& get)
{
    dao::Database db = OpenShipped(kToxicologicalDatabaseFile);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [ToxicologicalProfiles] ORDER BY [TableIndexer]"));
    auto profiles = std::make_shared<humanhealth::colToxicologicalProfiles>();
    humanhealth::modToxicologicalRecords::BuildCollectionOfToxicologicalProfilesTableIndexerNotContinuous(profiles, rs);
    for (int i = 1; i <= profiles->Count(); ++i)
        if (profiles->Item(i)->Name() == name)
            return get(*profiles->Item(i));
    ADD_FAILURE() << "no profile " << name.toStdString();
    return -1;
}

// Medium kind 1 reads a soil table, 2 a sediment table.
double SoilValue(const QString& table, qint32 landUse, int row, qint32 kind = 1)
{
    dao::Database db = OpenShipped(kScenarioDatabaseFile);
    dao::Recordset rs = db.OpenRecordset(table, dao::RecordsetType::Table);
    humanhealth::clsSoilScenarioParameters soil;
    soil.LoadAllParametersFromRecordset(landUse, kind, rs);
    return soil.Value(landUse, kind, row);
}

double WaterValue(const QString& table, qint32 landUse, qint32 kind, int row)
{
    dao::Database db = OpenShipped(kScenarioDatabaseFile);
    dao::Recordset rs = db.OpenRecordset(table, dao::RecordsetType::Table);
    humanhealth::clsWaterScenarioParameters water;
    water.LoadAllParametersFromRecordset(landUse, kind, rs);
    return water.Value(landUse, kind, row);
}

double FoodValue(int row)
{
    dao::Database db = OpenShipped(kScenarioDatabaseFile);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("Food Ingestion"), dao::RecordsetType::Table);
    humanhealth::clsFoodIngestionParameters food;
    food.LoadAllParametersFromRecordset(rs);
    return food.Value(row);
}

double EcologicalValue(const QString& table, const QString& keyField, const QString& key, const QString& field)
{
    dao::Database db = OpenShipped(kEcologicalDatabaseFile);
    double value = 0;
    bool ok = false;
    modDatabaseRoutines::RetrieveDoubleByKey(key, db, table, keyField, field, value, ok);
    EXPECT_TRUE(ok) << field.toStdString();
    return value;
}

struct Figure {
    const char* what;
    std::function<double()> read;
    double expected;
};

TEST(ShippedReferenceFigures, MatchTheirDocuments)
{
    using P = humanhealth::clsToxicologicalProfile;
    const Figure figures[] = {
        // IRIS, Arsenic, Inorganic, oral RfD 6 x 10-5 mg/kg-day (updated 01/13/2025),
        // https://cfpub.epa.gov/ncea/iris2/chemicallanding.cfm?substance_nmbr=278
        {"arsenic oral RfD, soil", [] { return ProfileValue("Arsenic", [](const P& p) { return p.OralReferenceDoseSoil(); }); }, 6e-5},
        // OEHHA Hot Spots TSD (November 2002), arsenic (inorganic): oral slope factor 1.5 (mg/kg-day)-1
        {"arsenic oral slope factor, water", [] { return ProfileValue("Arsenic", [](const P& p) { return p.OralSlopeFactorWater(); }); }, 1.5},
        // 40 CFR 131.38 (b)(1): lead, freshwater criterion continuous concentration 2.5 ug/L
        {"lead freshwater chronic criterion",
         [] { return EcologicalValue("Ecological SW Benchmarks", "Analyte", "Lead", "NAWQC- Chronic"); }, 0.0025},
        // 40 CFR 132 Table 1(a): mercury (II) CMC 1.694 ug/L, total recoverable
        {"mercury freshwater acute criterion",
         [] { return EcologicalValue("Ecological SW Benchmarks", "Analyte", "Mercury", "NAWQC- Acute"); }, 0.001694},
        // 40 CFR 132 Table 2(a): mercury (II) CCC 0.9081 ug/L, total recoverable
        {"mercury freshwater chronic criterion",
         [] { return EcologicalValue("Ecological SW Benchmarks", "Analyte", "Mercury", "NAWQC- Chronic"); }, 0.0009081},
        // A natural-history page: the masked shrew weighs 5 g
        {"shrew body weight",
         [] {
             return EcologicalValue("Ecological Terrestrial Exposure Parameters SSL", "CommonName", "Shrew (Sorex)",
                                    "Body Weight (kg)");
         },
         0.005},
        // OEHHA Hot Spots TSD draft (February 2012), Table F.5, US EPA (2004) column: arsenic 3 %
        {"arsenic dermal absorption fraction", [] { return ProfileValue("Arsenic", [](const P& p) { return p.AbsorptionFactor(); }); }, 0.03},
        // IRIS, Cadmium: oral RfD 5 x 10-4 mg/kg-day (water), https://iris.epa.gov/ChemicalLanding/&substance_nmbr=141
        {"cadmium oral RfD, water", [] { return ProfileValue("Cadmium", [](const P& p) { return p.OralReferenceDoseWater(); }); }, 5e-4},
        // IRIS, Cadmium: inhalation unit risk 1.8 x 10-3 per ug/m3
        {"cadmium inhalation unit risk", [] { return ProfileValue("Cadmium", [](const P& p) { return p.InhalationSlopeFactorSoil(); }); }, 1.8e-3},
        // IRIS, Benzene: RfC 3 x 10-2 mg/m3 (04/17/2003), https://iris.epa.gov/ChemicalLanding/&substance_nmbr=276
        {"benzene RfC", [] { return ProfileValue("Benzene", [](const P& p) { return p.InhalationReferenceDoseSoil(); }); }, 3e-2},
        // IRIS, Toluene: oral RfD 8 x 10-2 mg/kg-day (09/23/2005)
        {"toluene oral RfD, diet", [] { return ProfileValue("Toluene", [](const P& p) { return p.OralReferenceDoseDiet(); }); }, 8e-2},
        // HEAST (RAIS copy, March 2000), Toluene: subchronic oral RfD 2 mg/kg/day
        {"toluene subchronic oral RfD", [] { return ProfileValue("Toluene", [](const P& p) { return p.OralSubChronicReferenceDoseWater(); }); }, 2.0},
        // IRIS (2016 archive of the 09/28/2011 assessment), Trichloroethylene: oral slope factor 4.6 x 10-2 per mg/kg-day
        {"TCE oral slope factor, soil", [] { return ProfileValue("Trichloroethylene", [](const P& p) { return p.OralSlopeFactorSoil(); }); }, 4.6e-2},
        // 30 TAC 335.553 Standard Exposure Factors: residential soil and dust, adult 70 kg
        {"residential adult body weight", [] { return SoilValue("Residential Soil", 1, 2); }, 70},
        // 30 TAC 335.553: residential soil and dust ingestion, child (age 1-6) 200 mg
        {"residential child soil ingestion", [] { return SoilValue("Residential Soil", 1, 8); }, 200},
        // 30 TAC 335.553: commercial/industrial soil and dust ingestion 50 mg, 250 days/yr
        {"industrial soil ingestion", [] { return SoilValue("Industrial Soil", 2, 4); }, 50},
        {"industrial exposure frequency", [] { return SoilValue("Industrial Soil", 2, 9); }, 250},
        // 30 TAC 335.553: residential potable water 2 liters
        {"residential groundwater ingestion", [] { return WaterValue("Residential Groundwater", 1, 2, 10); }, 2},
        // 30 TAC 335.553: recreational locally caught freshwater fish 10 g (0.01 kg/day)
        {"recreational fish ingestion", [] { return WaterValue("Recreational Surfacewater", 4, 1, 8); }, 0.01},
        // 30 TAC 335.553: agricultural homegrown produce, 80 g vegetables (0.08 kg/day)
        {"vegetable ingestion", [] { return FoodValue(12); }, 0.08},
        // IRIS, Benzo[a]pyrene: oral slope factor 1 per mg/kg-day (01/19/2017),
        // https://cfpub.epa.gov/ncea/iris2/chemicalLanding.cfm?substance_nmbr=136
        {"benzo(a)pyrene oral slope factor", [] { return ProfileValue("Benzo(a)pyrene", [](const P& p) { return p.OralSlopeFactorDiet(); }); }, 1.0},
        // Site risk assessment citing USEPA 1989/1991: child body weight 15 kg, carcinogen averaging time 70 years
        {"residential child body weight", [] { return SoilValue("Residential Soil", 1, 6); }, 15},
        // U.S. EPA Eco-SSL for lead, section 3.0: plants 120 mg/kg dw
        {"lead Eco-SSL for plants",
         [] { return EcologicalValue("Ecological SO Benchmarks", "Analyte", "Lead", "Eco-SSL Plants"); }, 120},
        // USGS NAWQA sediment benchmarks: cadmium, CCME interim freshwater PEL 3.5 ug/g
        {"cadmium sediment PEL",
         [] { return EcologicalValue("Ecological SD Benchmarks", "Analyte", "Cadmium", "Canadian PEL"); }, 3.5},
        // OEHHA Hot Spots cancer potency document (November 2002), lead and lead compounds (inorganic):
        // oral slope factor 8.5 E-3 and unit risk 1.2 E-5 per ug/m3
        {"lead oral slope factor", [] { return ProfileValue("Lead", [](const P& p) { return p.OralSlopeFactorSoil(); }); }, 8.5e-3},
        {"lead inhalation unit risk", [] { return ProfileValue("Lead", [](const P& p) { return p.InhalationSlopeFactorSoil(); }); }, 1.2e-5},
        // The same document's table: chrysene oral slope factor 1.2 E-1 (mg/kg-day)-1
        {"chrysene oral slope factor", [] { return ProfileValue("Chrysene", [](const P& p) { return p.OralSlopeFactorDiet(); }); }, 0.12},
        // The same document, perchloroethylene: unit risk 5.9 E-6 per ug/m3
        {"tetrachloroethylene inhalation unit risk",
         [] { return ProfileValue("Tetrachloroethylene", [](const P& p) { return p.InhalationSlopeFactorSoil(); }); }, 5.9e-6},
        // ATSDR vanadium profile, chapter 8: IRIS oral RfD of 0.009 mg/kg/day for vanadium pentoxide
        {"vanadium pentoxide oral RfD",
         [] { return ProfileValue("Vanadium pentoxide", [](const P& p) { return p.OralReferenceDoseWater(); }); }, 9e-3},
        // IRIS, Naphthalene: RfC 3 x 10-3 mg/m3 (09/17/1998)
        {"naphthalene RfC", [] { return ProfileValue("Naphthalene", [](const P& p) { return p.InhalationReferenceDoseWater(); }); }, 3e-3},
        // Texas sediment recreator defaults as tabled in a journal survey: child sediment ingestion 191 mg/day, 39 days/yr
        {"recreational sediment child ingestion", [] { return SoilValue("Recreational Sediment", 4, 8, 2); }, 191},
        {"recreational sediment exposure frequency", [] { return SoilValue("Recreational Sediment", 4, 9, 2); }, 39},
        // U.S. EPA national recommended aquatic-life criteria: arsenic freshwater CCC 150 ug/L, stored in mg/L
        {"arsenic chronic water criterion",
         [] { return EcologicalValue("Ecological SW Benchmarks", "Analyte", "Arsenic", "NAWQC- Chronic"); }, 0.15},
        // USGS record of the avian Eco-SSL review: the avian Eco-SSL for lead is 11 mg/kg
        {"lead avian Eco-SSL", [] { return EcologicalValue("Ecological SO Benchmarks", "Analyte", "Lead", "Eco-SSL Avian"); }, 11},
        // U.S. EPA Air Quality Criteria for Lead, annex AX7: mammalian TRV 4.7 mg Pb/kg bw-day
        {"lead mammalian TRV", [] { return EcologicalValue("Ecological SO Benchmarks", "Analyte", "Lead", "Eco-SSL Mammalian TRV"); }, 4.7},
        // Washington Ecology Table 749-3: selenium indicator soil concentration for wildlife 0.3 mg/kg
        {"selenium wildlife soil concentration",
         [] { return EcologicalValue("Ecological SO Benchmarks", "Analyte", "Selenium", "MTCA Wildlife"); }, 0.3},
        // Washington Ecology Table 749-4: earthworms are 0.50 of the shrew's contaminated diet
        {"shrew earthworm fraction",
         [] {
             return EcologicalValue("Ecological Terrestrial Exposure Parameters SSL", "CommonName", "Shrew (Sorex)",
                                    "Earthworm Fraction");
         },
         0.5},
        // Washington Ecology Table 749-4: American robin food ingestion rate 0.207 kg dry food/kg bw-day
        {"robin food ingestion rate",
         [] {
             return EcologicalValue("Ecological Terrestrial Exposure Parameters SSL", "CommonName", "American Robin",
                                    "Food Ingestion Rate (kg dw/kg BW day)");
         },
         0.207},
        // OEHHA Hot Spots TSD draft (February 2012), Table F.5, US EPA (2004) column: polycyclic
        // aromatic hydrocarbons 13 %, PCBs 14 %
        {"benz(a)anthracene dermal absorption fraction",
         [] { return ProfileValue("Benz(a)anthracene", [](const P& p) { return p.AbsorptionFactor(); }); }, 0.13},
        {"Aroclor 1260 dermal absorption fraction",
         [] { return ProfileValue("Aroclor 1260", [](const P& p) { return p.AbsorptionFactor(); }); }, 0.14},
        // Dealing with Contaminated Sites, 11.7.4.1 (U.S. EPA 2004 defaults): DDT 0.03
        {"DDT dermal absorption fraction", [] { return ProfileValue("DDT", [](const P& p) { return p.AbsorptionFactor(); }); }, 0.03},
        // The same book, 11.7.4.2: adult resident, reasonable maximum, 0.07 mg/cm2 of soil adheres
        {"residential soil adherence factor", [] { return SoilValue("Residential Soil", 1, 1); }, 0.07},
        // A summary of U.S. EPA (2004) dermal guidance: 18,000 cm2 of adult skin in water contact
        {"residential adult skin area for water", [] { return WaterValue("Residential Groundwater", 1, 2, 2); }, 1.8},
        // ATSDR exposure-dose training, step 2.1: cancer doses are averaged over 70 years
        {"residential soil lifetime", [] { return SoilValue("Residential Soil", 1, 14); }, 70},
        // HEAST (RAIS copy, March 2000), manganese: the chronic food RfD, 0.14 mg/kg/day, was
        // adopted as the subchronic one
        {"manganese oral RfD, diet", [] { return ProfileValue("Manganese", [](const P& p) { return p.OralReferenceDoseDiet(); }); }, 0.14},
        // HEAST (RAIS copy), dieldrin: the chronic oral RfD was adopted as the subchronic 5E-5 mg/kg/day
        {"dieldrin oral RfD", [] { return ProfileValue("Dieldrin", [](const P& p) { return p.OralReferenceDoseSoil(); }); }, 5e-5},
        // The soil screening defaults as tabled on a reference page: PEF 1.32 x 10^9 m3/kg (Q/C 90.8,
        // V 0.5, Um 4.69 m/s, Ut 11.32 m/s); the figure is not chemical-specific, every row carries it
        {"cadmium particulate emission factor",
         [] { return ProfileValue("Cadmium", [](const P& p) { return p.ParticulateEmissionFactor(); }); }, 1.32e9},
        {"benzo(a)pyrene particulate emission factor",
         [] { return ProfileValue("Benzo(a)pyrene", [](const P& p) { return p.ParticulateEmissionFactor(); }); }, 1.32e9},
        // Site intake worksheets after RAGS Exhibit 6-17 (administrative record AR226-2304): the
        // fraction ingested from contaminated fish is 1
        {"recreational fish fraction ingested", [] { return WaterValue("Recreational Surfacewater", 4, 1, 7); }, 1},
        // EnviroPRA2 documentation, SIR: the default fraction ingested from the contaminated source is 1
        {"residential soil fraction ingested", [] { return SoilValue("Residential Soil", 1, 10); }, 1},
        {"recreational sediment fraction ingested", [] { return SoilValue("Recreational Sediment", 4, 10, 2); }, 1},
        // Dealing with Contaminated Sites, 11.7.4.2: pipe layers in wet soil 0.6 mg/cm2
        {"excavation sediment adherence factor", [] { return SoilValue("Excavation Sediment", 5, 1, 2); }, 0.6},
        // IRIS, Cadmium: the food RfD, 1 x 10-3 mg/kg-day, is the one for soil
        {"cadmium oral RfD for soil", [] { return ProfileValue("Cadmium", [](const P& p) { return p.OralReferenceDoseSoil(); }); }, 1e-3},
        // OEHHA adoption notice: cobalt metal and insoluble compounds, unit risk 7.7 x 10-3 per ug/m3
        {"cobalt inhalation unit risk", [] { return ProfileValue("Cobalt", [](const P& p) { return p.InhalationSlopeFactorSoil(); }); }, 7.7e-3},
        // IRIS, 1,2-Dichloroethane: oral slope factor 9.1 x 10-2 per mg/kg-day, unit risk 2.6 x 10-5 per ug/m3
        {"1,2-dichloroethane oral slope factor",
         [] { return ProfileValue("1,2-Dichloroethane", [](const P& p) { return p.OralSlopeFactorWater(); }); }, 9.1e-2},
        {"1,2-dichloroethane unit risk for vapour from water",
         [] { return ProfileValue("1,2-Dichloroethane", [](const P& p) { return p.InhalationSlopeFactorWater(); }); }, 2.6e-5},
        // The oral slope factor over a gastrointestinal absorption fraction of 1.0 (WAC 173-340-740 AB1)
        {"arsenic dermal slope factor", [] { return ProfileValue("Arsenic", [](const P& p) { return p.DermalSlopeFactorSoil(); }); }, 1.5},
        {"benzene dermal RfD", [] { return ProfileValue("Benzene", [](const P& p) { return p.DermalReferenceDoseWater(); }); }, 4e-3},
    };
    for (const Figure& f : figures)
        EXPECT_DOUBLE_EQ(f.read(), f.expected) << f.what;
}

TEST(ShippedReferenceFigures, ValuesNoSourceGaveStayEmpty)
{
    // Where no readable source stated a figure the cell is Null, which the readers hold as absent
    // (not 0), never a stand-in figure.
    using P = humanhealth::clsToxicologicalProfile;
    const auto profile = [](const char* name, double (P::*get)() const) {
        return [name, get] { return ProfileValue(name, [get](const P& p) { return (p.*get)(); }); };
    };
    const Figure empty[] = {
        {"gamma shielding factor", [] { return SoilValue("Residential Soil", 1, 12); }, 0},
        {"residential adult skin area for soil", [] { return SoilValue("Residential Soil", 1, 5); }, 0},
        {"residential shower time", [] { return WaterValue("Residential Groundwater", 1, 2, 6); }, 0},
        {"industrial child body weight", [] { return SoilValue("Industrial Soil", 2, 6); }, 0},
        {"excavation soil ingestion rate", [] { return SoilValue("Excavation Soil", 5, 4); }, 0},
        {"chloroform oral slope factor", profile("Chloroform", &P::OralSlopeFactorSoil), 0},
        {"benzene oral slope factor (a range only)", profile("Benzene", &P::OralSlopeFactorWater), 0},
        {"benzene volatilization factor", profile("Benzene", &P::VolatilizationFactor), 0},
        {"benzene soil saturation limit", profile("Benzene", &P::SoilSaturation), 0},
        {"cadmium dermal RfD (no gastrointestinal fraction read)", profile("Cadmium", &P::DermalReferenceDoseSoil), 0},
        {"dieldrin oral slope factor", profile("Dieldrin", &P::OralSlopeFactorSoil), 0},
        {"dieldrin inhalation unit risk", profile("Dieldrin", &P::InhalationSlopeFactorSoil), 0},
        {"dieldrin dermal absorption fraction", profile("Dieldrin", &P::AbsorptionFactor), 0},
        {"antimony oral RfD", profile("Antimony", &P::OralReferenceDoseSoil), 0},
        {"cobalt oral RfD", profile("Cobalt", &P::OralReferenceDoseSoil), 0},
        {"1,1-dichloroethylene oral RfD", profile("1,1-Dichloroethylene", &P::OralReferenceDoseWater), 0},
        {"Aroclor 1254 oral RfD", profile("Aroclor 1254", &P::OralReferenceDoseDiet), 0},
        {"benzo(b)fluoranthene oral slope factor", profile("Benzo(b)fluoranthene", &P::OralSlopeFactorSoil), 0},
    };
    for (const Figure& f : empty)
        EXPECT_TRUE(std::isnan(f.read())) << f.what << " reads " << f.read();
}

}  // namespace
}  // namespace reference::test
