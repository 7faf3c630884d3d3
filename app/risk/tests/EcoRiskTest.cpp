#include "app/risk/modEcoRisk.h"
#include "ecological/EcologicalComponent.h"
#include "ecological/IEcoBenchmarkScreening.h"
#include "ecological/IEcoRisk.h"
#include "platform/com/ComRegistry.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

using runtime::Array1;

// What the component was handed on its last call, and what it answers.
struct Script {
    qint32 medium = 0;
    QString type, species;
    bool query = false;
    bool cancel = false, exists = true;
    double value = 4;
    Array1<bool> flags;
};
Script script;

class FakeScreening : public QObject, public ecological::IEcoBenchmarkScreening {
public:
    qint32 WaterType() const override { return 0; }
    void SetWaterType(qint32) override {}
    double Hardness() const override { return 0; }
    void SetHardness(double) override {}
    double pH() const override { return 0; }
    void SetpH(double) override {}
    double OrganicCarbonSediment() const override { return 0; }
    void SetOrganicCarbonSediment(double) override {}
    double OrganicCarbonSoil() const override { return 0; }
    void SetOrganicCarbonSoil(double) override {}
    void RetrieveBenchmarkRatios(double, const Array1<double>&, Array1<double>&) override {}
    void RetrieveBenchmarkScreens(double, const Array1<double>&, Array1<bool>&) override {}
    void RetrieveBenchmarkType(dao::Database&, qint32, Array1<QString>&, bool&) override {}
    void RetrieveBenchmarkValue(dao::Database&, qint32, const QString&, const QString&, double&, bool&, bool&,
                                bool&) override
    {
    }
    void PlexaRetrieveBenchmarkValue(dao::Database&, qint32 medium, const QString&, QString& type, double& value,
                                     bool& canceled, bool& exists, bool query, bool) override
    {
        script.medium = medium;
        script.query = query;
        script.type = type;
        type = "Eco-SSL Plants";
        value = script.value;
        canceled = script.cancel;
        exists = script.exists;
    }
    void PlexaRetrieveBenchmarkRatios(dao::Database&, qint32 medium, const QString&, QString& type, double& value,
                                      bool& canceled, bool& exists, const Array1<double>& c, Array1<double>& ratios,
                                      bool query) override
    {
        script.medium = medium;
        script.query = query;
        script.type = type;
        type = "Eco-SSL Plants";
        value = script.value;
        canceled = script.cancel;
        exists = script.exists;
        ratios = Array1<double>(1, c.UBound());
        for (long i = 1; i <= c.UBound(); ++i)
            ratios(i) = c(i) / value;
    }
    void PlexaRetrieveBenchmarkScreens(dao::Database&, qint32, const QString&, QString&, double&, bool&, bool&,
                                       const Array1<double>&, Array1<bool>&, bool) override
    {
    }
};

class FakeEcoRisk : public QObject, public ecological::IEcoRisk {
public:
    void RetrieveDailyDose(const QString&, const Array1<double>&, dao::Database&, QString&, QString&, QString&,
                           Array1<bool>&, Array1<double>&, bool&) override
    {
    }
    void PlexaRetrieveDailyDose(const QString&, const Array1<double>& c, qint32 medium, dao::Database&,
                                QString& species, QString& sexAge, QString& pathways, Array1<bool>& flags,
                                Array1<double>& doses, bool& canceled, bool query) override
    {
        script.medium = medium;
        script.query = query;
        script.species = species;
        script.flags = flags;
        species = "Shrew";
        sexAge = "Adult";
        pathways = "Soil Ingestion";
        flags = Array1<bool>::FromVector({false, true, false, false});
        canceled = script.cancel;
        doses = Array1<double>(1, c.UBound());
        for (long i = 1; i <= c.UBound(); ++i)
            doses(i) = c(i) * 0.5;
    }
    void RetrieveDailyRiskRatio(const QString&, qint32, const Array1<double>&, dao::Database&, QString&, QString&,
                                QString&, bool&, double&, QString&, Array1<bool>&, Array1<double>&, bool&) override
    {
    }
    void PlexaRetrieveDailyRiskRatio(const QString&, qint32, const Array1<double>&, dao::Database&, QString&,
                                     QString&, QString&, bool&, double&, QString&, Array1<bool>&, Array1<double>&,
                                     bool&, bool) override
    {
    }
    void RetrieveDailyRiskScreen(const QString&, qint32, const Array1<double>&, dao::Database&, QString&, QString&,
                                 QString&, bool&, double&, QString&, Array1<bool>&, Array1<double>&, Array1<bool>&,
                                 bool&) override
    {
    }
    void PlexaRetrieveDailyRiskScreen(const QString&, qint32, const Array1<double>&, dao::Database&, QString&,
                                      QString&, QString&, bool&, double&, QString&, Array1<bool>&, Array1<double>&,
                                      Array1<bool>&, bool&, bool) override
    {
    }
    void RetrieveTRVType(dao::Database&, qint32, Array1<QString>&, bool&) override {}
    void PlexaRetrieveDailyDosePRGforGivenTRV(const QString&, qint32 medium, dao::Database&, QString& species,
                                              QString&, double trv, double& prg, bool& exists, QString&,
                                              Array1<bool>& flags, bool& canceled, bool) override
    {
        script.medium = medium;
        script.flags = flags;
        species = "Vole";
        prg = trv * 10;
        exists = script.exists;
        canceled = script.cancel;
    }
    void RetrieveTRVValue(dao::Database&, qint32, const QString&, const QString&, double&, bool&) override {}
    void PlexaRetrieveTRVValue(dao::Database&, qint32, const QString&, QString&, double&, bool&, bool&, bool,
                               bool) override
    {
    }
};

struct EcoRisk : ::testing::Test {
    com::ScopedRegistration screening{ecological::kEcoBenchmarkScreeningClassId,
                                      [] { return std::make_shared<FakeScreening>(); }};
    com::ScopedRegistration risk{ecological::kEcoRiskClassId, [] { return std::make_shared<FakeEcoRisk>(); }};
    clsEcologicalRiskParameters parameters;
    dao::Database db;
    void SetUp() override { script = {}; }
};

TEST_F(EcoRisk, RatiosKeepTheMarkerAndTheChoiceIsStoredEvenWhenCancelled)
{
    const auto c = Array1<double>::FromVector({8, -1E+20, 2});
    Array1<double> ratios;
    bool ok = false;
    QString failure;
    modEcoRisk::RetrieveBenchmarkRatioValues(c, db, 4, "Lead", parameters, ratios, true, ok, failure);
    EXPECT_TRUE(ok);
    EXPECT_EQ(script.medium, 4);
    EXPECT_DOUBLE_EQ(ratios(1), 2);
    EXPECT_EQ(ratios(2), -1E+20);
    EXPECT_DOUBLE_EQ(ratios(3), 0.5);
    // The second array of the same map repeats the stored choice without asking.
    modEcoRisk::RetrieveBenchmarkRatioValues(c, db, 4, "Lead", parameters, ratios, false, ok, failure);
    EXPECT_EQ(script.type, "Eco-SSL Plants");
    EXPECT_FALSE(script.query);

    script.cancel = true;
    script.value = 9;
    modEcoRisk::RetrieveBenchmarkRatioValues(c, db, 4, "Lead", parameters, ratios, true, ok, failure);
    EXPECT_FALSE(ok);
    EXPECT_DOUBLE_EQ(parameters.BenchmarkValue(), 9);
    script.cancel = false;
    script.exists = false;
    modEcoRisk::RetrieveBenchmarkRatioValues(c, db, 4, "Lead", parameters, ratios, true, ok, failure);
    EXPECT_FALSE(ok);
}

TEST_F(EcoRisk, DosesAreAlwaysForSoilAndStoreTheReceptorChosen)
{
    parameters.setCommonSpeciesName("Robin");
    parameters.setPathwaysSelected(1, true);
    const auto c = Array1<double>::FromVector({-1E+20, 6});
    Array1<double> doses;
    bool ok = false;
    QString failure;
    modEcoRisk::RetrieveDailyDoseValues(c, db, "Lead", doses, false, parameters, ok, failure);
    EXPECT_TRUE(ok);
    EXPECT_EQ(script.medium, 2);
    EXPECT_EQ(script.species, "Robin");
    EXPECT_TRUE(script.flags(1));
    EXPECT_EQ(doses(1), -1E+20);
    EXPECT_DOUBLE_EQ(doses(2), 3);
    EXPECT_EQ(parameters.CommonSpeciesName(), "Shrew");
    EXPECT_FALSE(parameters.PathwaysSelected(1));
    EXPECT_TRUE(parameters.PathwaysSelected(2));
    script.cancel = true;
    modEcoRisk::RetrieveDailyDoseValues(c, db, "Lead", doses, false, parameters, ok, failure);
    EXPECT_FALSE(ok);
}

TEST_F(EcoRisk, DecisionValueIsTheBenchmarkOrTheDoseGoalAndNothingForAnotherBasis)
{
    double value = -1;
    bool ok = false;
    parameters.setDecisionBasis(1);
    modEcoRisk::RetrieveEcologicalDecisionValue(db, 1, "Lead", parameters, value, ok);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(value, 4);
    EXPECT_TRUE(script.query);

    parameters.setDecisionBasis(2);
    parameters.setDoseCriteria(0.3);
    parameters.setPathwaysSelected(3, true);
    modEcoRisk::RetrieveEcologicalDecisionValue(db, 4, "Lead", parameters, value, ok);
    EXPECT_DOUBLE_EQ(value, 3);
    EXPECT_EQ(script.medium, 2);
    // The component asks for the pathways itself: none are handed over ticked.
    EXPECT_FALSE(script.flags(3));
    EXPECT_DOUBLE_EQ(parameters.PRGValue(), 3);
    EXPECT_EQ(parameters.CommonSpeciesName(), "Vole");

    parameters.setDecisionBasis(7);
    ok = true;
    modEcoRisk::RetrieveEcologicalDecisionValue(db, 4, "Lead", parameters, value, ok);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(ok);
}

} // namespace
