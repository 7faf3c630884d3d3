/*
 * Turns a list of soil concentrations into doses for one species and one analyte, and those doses
 * into hazard values against a toxicity value, trv. Each dose routine reads its species and
 * analyte parameters from the database, gathers every outcome into ok, and computes only when all
 * of them succeeded. The hazard routines run a dose routine into a local list and pass it, with
 * its flag, to one shared step that applies trv. Result lists run from 1 to n, the count of soil
 * concentrations, so position i belongs to soil(i) throughout. No state is kept between calls.
 */
#include "ecological/data/modDoseCombiners.h"

#include "ecological/data/modScreeningArithmetic.h"
#include "ecological/terrestrial/modEcoRiskRoutines.h"

namespace modDoseCombiners {

namespace {

using ecological::ConcentrationCount;
using ecological::ZeroUpTo;

// Reads one diet fraction and, when it is above 0, fills its tissue list through the model;
// either failing lowers ok. A fraction outside 0 to 1 fails its read: it is not an item left
// out of the diet.
template <class Lookup, class Model>
double DietItem(Lookup lookup, Model model, Concentrations& tissue, bool& ok)
{
    // Lowers ok but never raises it, so the caller presets it to true and one failed item marks
    // the whole diet as failed.
    double fraction = 0.0;
    bool read = false;
    lookup(fraction, read);
    ok = ok && read;
    // An item that is not eaten needs no tissue data: with a fraction of 0 the model is not run,
    // so an analyte lacking seed data cannot fail a species that eats no seed. The tissue list
    // then stays as the caller passed it, which is why callers start it as zeros of length n.
    if (fraction > 0) {
        bool modelled = false;
        model(tissue, modelled);
        ok = ok && modelled;
    }
    return fraction;
}

}  // namespace

// Weights each tissue concentration by its share of the diet and multiplies the sum by the
// ingestion rate. A failed read does not end the routine early: the remaining lookups still run,
// so a MissingValueNotes alive in the caller can collect more than the first gap.
void RetrieveFoodIngestionDose(const QString& species, const QString& analyte, const Concentrations& soil,
                               dao::Database& database, const QString& contaminantTable,
                               const QString& physicalParameterTable, const QString& speciesTable,
                               Concentrations& doses, bool& ok)
{
    using namespace modEcoRiskRoutines;
    const long n = ConcentrationCount(soil);
    Concentrations foliage = ecological::Zeros(n), seed = ecological::Zeros(n), mammal = ecological::Zeros(n),
                   earthworm = ecological::Zeros(n);
    ok = true;
    double rate = 0.0;
    bool read = false;
    RetrieveFoodIngestionRate(database, species, speciesTable, rate, read);
    ok = ok && read;
    const double fF = DietItem(
        [&](double& v, bool& r) { RetrieveFoliageFraction(database, species, speciesTable, v, r); },
        [&](Concentrations& t, bool& r) { RetrieveFoliageConcentration(database, analyte, soil, contaminantTable, t, r); },
        foliage, ok);
    const double fS = DietItem(
        [&](double& v, bool& r) { RetrieveSeedFraction(database, species, speciesTable, v, r); },
        [&](Concentrations& t, bool& r) { RetrieveSeedConcentration(database, analyte, soil, contaminantTable, t, r); },
        seed, ok);
    const double fM = DietItem(
        [&](double& v, bool& r) { RetrieveMammalFraction(database, species, speciesTable, v, r); },
        [&](Concentrations& t, bool& r) {
            RetrieveMammalConcentration(database, species, analyte, soil, speciesTable, contaminantTable, t, r);
        },
        mammal, ok);
    const double fE = DietItem(
        [&](double& v, bool& r) { RetrieveEarthwormFraction(database, species, speciesTable, v, r); },
        [&](Concentrations& t, bool& r) {
            RetrieveEarthwormConcentration(database, analyte, soil, contaminantTable, t, r);
        },
        earthworm, ok);
    // Not in the formula (the rate is per kilogram of body weight), but a species without a
    // usable weight has no food dose.
    double bodyWeight = 0.0;
    RetrieveUsableBodyWeight(database, species, speciesTable, bodyWeight, read);
    ok = ok && read;

    // Done before ok is tested, so a failed run does not hand back figures the list held from an
    // earlier call.
    ZeroUpTo(doses, n);
    if (!ok)
        return;
    // With seed at 2 and a share of 0.6, earthworm at 5 and a share of 0.4, nothing else eaten and
    // a rate of 0.1, the dose is (1.2 + 2.0) * 0.1 = 0.32. The shares are used as read, without
    // rescaling.
    for (long i = 1; i <= n; ++i)
        doses(i) = (fS * seed(i) + fF * foliage(i) + fM * mammal(i) + fE * earthworm(i)) * rate;
}

// Gives the concentration in the diet of the prey, not a dose: the weighted sum is not multiplied
// by an ingestion rate and no body weight is read.
void RetrievePreyDietConcentration(const QString& species, const QString& analyte, const Concentrations& soil,
                                   dao::Database& database, const QString& contaminantTable,
                                   const QString& speciesTable, Concentrations& concentrations, bool& ok)
{
    using namespace modEcoRiskRoutines;
    const long n = ConcentrationCount(soil);
    Concentrations foliage = ecological::Zeros(n), seed = ecological::Zeros(n), earthworm = ecological::Zeros(n);
    ok = true;
    const double pF = DietItem(
        [&](double& v, bool& r) { RetrievePreyFoliageFraction(database, species, speciesTable, v, r); },
        [&](Concentrations& t, bool& r) { RetrieveFoliageConcentration(database, analyte, soil, contaminantTable, t, r); },
        foliage, ok);
    const double pS = DietItem(
        [&](double& v, bool& r) { RetrievePreySeedFraction(database, species, speciesTable, v, r); },
        [&](Concentrations& t, bool& r) { RetrieveSeedConcentration(database, analyte, soil, contaminantTable, t, r); },
        seed, ok);
    // Soil eaten by the prey needs no tissue model, since its concentration is the input itself;
    // only the fraction is read, outside DietItem.
    double pSoil = 0.0;
    bool read = false;
    RetrievePreySoilFraction(database, species, speciesTable, pSoil, read);
    ok = ok && read;
    const double pE = DietItem(
        [&](double& v, bool& r) { RetrievePreyEarthwormFraction(database, species, speciesTable, v, r); },
        [&](Concentrations& t, bool& r) {
            RetrieveEarthwormConcentration(database, analyte, soil, contaminantTable, t, r);
        },
        earthworm, ok);

    // The soil list is read again below, after this clearing, so concentrations must not be the
    // same array as soil.
    ZeroUpTo(concentrations, n);
    if (!ok)
        return;
    for (long i = 1; i <= n; ++i)
        concentrations(i) = pS * seed(i) + pF * foliage(i) + pSoil * soil(i) + pE * earthworm(i);
}

// Each read has its own flag and they are joined only afterwards, so all four run whatever the
// earlier ones gave. For an area of 100 cm2, soil at 50, adherence of 1E-6, an absorbed fraction
// of 0.1 and a body weight of 0.5, the dose is 100 * 50 * 1E-6 * 0.1 / 0.5 = 0.001. As in the prey
// diet, doses and soil must be separate arrays.
void RetrieveDermalDose(const QString& species, const QString& analyte, const Concentrations& soil,
                        dao::Database& database, const QString& contaminantTable, const QString& speciesTable,
                        Concentrations& doses, bool& ok)
{
    using namespace modEcoRiskRoutines;
    const long n = ConcentrationCount(soil);
    double area = 0.0, adherence = 0.0, bodyWeight = 0.0, absorbed = 0.0;
    bool areaRead = false, adherenceRead = false, weightRead = false, absorbedRead = false;
    RetrieveSurfaceArea(database, species, speciesTable, area, areaRead);
    RetrieveAdherenceFactor(database, species, speciesTable, adherence, adherenceRead);
    RetrieveUsableBodyWeight(database, species, speciesTable, bodyWeight, weightRead);
    RetrieveDermalAbsorptionFraction(database, analyte, contaminantTable, absorbed, absorbedRead);
    ok = areaRead && adherenceRead && weightRead && absorbedRead;
    ZeroUpTo(doses, n);
    if (!ok)
        return;
    // The adherence factor is kept in kg of soil per cm2 of skin, so the soil on the skin enters
    // the dose in kg as it stands.
    for (long i = 1; i <= n; ++i)
        doses(i) = area * soil(i) * adherence * absorbed / bodyWeight;
}

void HazardsFromDoses(const Concentrations& doses, bool dosesOk, long n, double trv, Concentrations& hazards,
                      bool& ok)
{
    // Written as a negated comparison so that a NaN trv is refused along with zero and negative
    // ones. On refusal the hazards stay as the caller passed them, unlike the dose lists, so ok
    // must be checked before they are used.
    if (!dosesOk || !(trv > 0)) {
        ok = false;
        return;
    }
    ecological::CoverUpTo(hazards, n);
    for (long i = 1; i <= n; ++i)
        hazards(i) = modScreeningArithmetic::CalculateScreeningRatio(trv, doses(i));
    // Set on both paths, so the caller's incoming value of ok does not matter.
    ok = true;
}

void RetrieveFoodIngestionHazards(const QString& species, const QString& analyte, const Concentrations& soil,
                                  double trv, dao::Database& database, const QString& contaminantTable,
                                  const QString& physicalParameterTable, const QString& speciesTable,
                                  Concentrations& hazards, bool& ok)
{
    // The local dose list is sized from soil, and the same n goes on to HazardsFromDoses, which
    // reads doses(1..n).
    const long n = ConcentrationCount(soil);
    Concentrations doses = ecological::Zeros(n);
    bool dosesOk = false;
    RetrieveFoodIngestionDose(species, analyte, soil, database, contaminantTable, physicalParameterTable, speciesTable,
                              doses, dosesOk);
    HazardsFromDoses(doses, dosesOk, n, trv, hazards, ok);
}

void RetrieveDermalHazards(const QString& species, const QString& analyte, const Concentrations& soil, double trv,
                           dao::Database& database, const QString& contaminantTable, const QString& speciesTable,
                           Concentrations& hazards, bool& ok)
{
    const long n = ConcentrationCount(soil);
    Concentrations doses = ecological::Zeros(n);
    bool dosesOk = false;
    RetrieveDermalDose(species, analyte, soil, database, contaminantTable, speciesTable, doses, dosesOk);
    HazardsFromDoses(doses, dosesOk, n, trv, hazards, ok);
}

void RetrieveInhalationHazards(const QString& species, const QString& analyte, const Concentrations& soil,
                               double trv, dao::Database& database, const QString& contaminantTable,
                               const QString& speciesTable, Concentrations& hazards, bool& ok)
{
    const long n = ConcentrationCount(soil);
    Concentrations doses = ecological::Zeros(n);
    bool dosesOk = false;
    // The one dose here that is computed wholly in modEcoRiskRoutines; its flag gates the hazards
    // just as for food and dermal contact.
    modEcoRiskRoutines::RetrieveInhalationDose(species, analyte, soil, database, contaminantTable, speciesTable, doses,
                                               dosesOk);
    HazardsFromDoses(doses, dosesOk, n, trv, hazards, ok);
}

}  // namespace modDoseCombiners
