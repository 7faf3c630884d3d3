#include "app/risk/modEcoRisk.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/IEcoBenchmarkScreening.h"
#include "ecological/IEcoRisk.h"
#include "platform/com/ComRegistry.h"

#include <exception>
#include <memory>

namespace modEcoRisk {

namespace {

constexpr double kNoValue = -1.0e20;
constexpr qint32 kSoil = 2;

// The component's object of the class, held for one call; null when none is registered.
template <class Interface>
std::pair<std::shared_ptr<QObject>, Interface*> Create(const char* classId)
{
    std::shared_ptr<QObject> object = com::Registry::Instance().Create(QString::fromLatin1(classId));
    return {object, dynamic_cast<Interface*>(object.get())};
}

void KeepUnsetPositions(const runtime::Array1<double>& concentrations, runtime::Array1<double>& values)
{
    if (!concentrations.IsAllocated())
        return;
    if (!values.IsAllocated() || values.UBound() < concentrations.UBound())
        values.ReDimPreserve(concentrations.UBound());
    for (long i = 1; i <= concentrations.UBound(); ++i)
        if (concentrations(i) == kNoValue)
            values(i) = kNoValue;
}

runtime::Array1<bool> PathwayFlags(const clsEcologicalRiskParameters& parameters, bool asStored)
{
    runtime::Array1<bool> flags(1, 4);
    for (qint32 i = 1; i <= 4; ++i)
        flags(i) = asStored && parameters.PathwaysSelected(i);
    return flags;
}

void StoreReceptor(clsEcologicalRiskParameters& parameters, const QString& species, const QString& sexAge,
                   const QString& pathways, const runtime::Array1<bool>& flags)
{
    parameters.setCommonSpeciesName(species);
    parameters.setSexAge(sexAge);
    parameters.setPathwayNamesSelected(pathways);
    for (qint32 i = 1; i <= 4; ++i)
        parameters.setPathwaysSelected(i, flags.IsAllocated() && i <= flags.UBound() && flags(i));
}

QString TerminatingText(const QString& cause, const QString& what)
{
    return QStringLiteral("An error occured (%1) while calculating ecological %2. Terminating.").arg(cause, what);
}

QString NoComponentText() { return QStringLiteral("the ecological component is not available"); }

} // namespace

void RetrieveBenchmarkRatioValues(const runtime::Array1<double>& concentrations, dao::Database& database,
                                  qint32 medium, const QString& analyteName, clsEcologicalRiskParameters& parameters,
                                  runtime::Array1<double>& ratios, bool query, bool& ok, QString& failure)
{
    ok = false;
    QString type = parameters.BenchmarkChoice();
    double value = parameters.BenchmarkValue();
    bool canceled = false, exists = false;
    try {
        auto [object, screening] = Create<ecological::IEcoBenchmarkScreening>(ecological::kEcoBenchmarkScreeningClassId);
        if (!screening) {
            failure = TerminatingText(NoComponentText(), QStringLiteral("ratios"));
            return;
        }
        screening->PlexaRetrieveBenchmarkRatios(database, medium, analyteName, type, value, canceled, exists,
                                                concentrations, ratios, query);
    } catch (const std::exception& error) {
        failure = TerminatingText(QString::fromUtf8(error.what()), QStringLiteral("ratios"));
        return;
    }
    parameters.setBenchmarkChoice(type);
    parameters.setBenchmarkValue(value);
    KeepUnsetPositions(concentrations, ratios);
    ok = exists && !canceled;
}

void RetrieveDailyDoseValues(const runtime::Array1<double>& concentrations, dao::Database& database,
                             const QString& analyteName, runtime::Array1<double>& doses, bool query,
                             clsEcologicalRiskParameters& parameters, bool& ok, QString& failure)
{
    ok = false;
    QString species = parameters.CommonSpeciesName();
    QString sexAge = parameters.SexAge();
    QString pathways = parameters.PathwayNamesSelected();
    runtime::Array1<bool> flags = PathwayFlags(parameters, true);
    bool canceled = false;
    try {
        auto [object, risk] = Create<ecological::IEcoRisk>(ecological::kEcoRiskClassId);
        if (!risk) {
            failure = TerminatingText(NoComponentText(), QStringLiteral("doses"));
            return;
        }
        risk->PlexaRetrieveDailyDose(analyteName, concentrations, kSoil, database, species, sexAge, pathways, flags,
                                     doses, canceled, query);
    } catch (const std::exception& error) {
        failure = TerminatingText(QString::fromUtf8(error.what()), QStringLiteral("doses"));
        return;
    }
    StoreReceptor(parameters, species, sexAge, pathways, flags);
    KeepUnsetPositions(concentrations, doses);
    ok = !canceled;
}

void RetrieveEcologicalDecisionValue(dao::Database& database, qint32 medium, const QString& analyteName,
                                     clsEcologicalRiskParameters& parameters, double& decisionValue, bool& ok)
{
    decisionValue = 0;
    if (parameters.DecisionBasis() == 1) {
        QString type = parameters.BenchmarkChoice();
        double value = parameters.BenchmarkValue();
        bool canceled = false, exists = false;
        auto [object, screening] = Create<ecological::IEcoBenchmarkScreening>(ecological::kEcoBenchmarkScreeningClassId);
        if (!screening) {
            ok = false;
            return;
        }
        screening->PlexaRetrieveBenchmarkValue(database, medium, analyteName, type, value, canceled, exists, true,
                                               true);
        parameters.setBenchmarkValue(value);
        parameters.setBenchmarkChoice(type);
        decisionValue = value;
        ok = exists && !canceled;
    } else if (parameters.DecisionBasis() == 2) {
        QString species = parameters.CommonSpeciesName();
        QString sexAge = parameters.SexAge();
        QString pathways = parameters.PathwayNamesSelected();
        // The component asks for the pathways itself.
        runtime::Array1<bool> flags = PathwayFlags(parameters, false);
        double goal = 0;
        bool exists = false, canceled = false;
        auto [object, risk] = Create<ecological::IEcoRisk>(ecological::kEcoRiskClassId);
        if (!risk) {
            ok = false;
            return;
        }
        risk->PlexaRetrieveDailyDosePRGforGivenTRV(analyteName, kSoil, database, species, sexAge,
                                                   parameters.DoseCriteria(), goal, exists, pathways, flags, canceled,
                                                   true);
        StoreReceptor(parameters, species, sexAge, pathways, flags);
        parameters.setPRGValue(goal);
        decisionValue = goal;
        ok = exists && !canceled;
    }
}

} // namespace modEcoRisk
