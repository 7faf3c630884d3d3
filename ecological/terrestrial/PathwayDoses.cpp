#include "ecological/terrestrial/PathwayDoses.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDoseCombiners.h"
#include "ecological/dialogs/EcoChoiceDialogs.h"
#include "ecological/terrestrial/modEcoRiskRoutines.h"
#include "platform/runtime/NumberText.h"

#include <QStringList>

#include <algorithm>

namespace ecological {

namespace {

// Where the user enters a value of the table.
QString WhereToEnter(const QString& table)
{
    const QString menu = QStringLiteral("Ecological > Configure Ecological Risk > ");
    if (table.startsWith(QString::fromLatin1(kExposureParametersPrefix)))
        return menu + QStringLiteral("Set Terrestrial Exposure Parameters");
    if (table == QString::fromLatin1(kSoilBenchmarks))
        return menu + QStringLiteral("Set Terrestrial Contaminant Parameters");
    if (table == QString::fromLatin1(kPhysicalParameters))
        return menu + QStringLiteral("Set Physical Parameters");
    return {};
}

QString MissingValueText(const modDatabaseRoutines::MissingValue& missing)
{
    if (missing.outsideRange)
        return QStringLiteral("\"%1\" of %2 is %3 in \"%4\", %5")
            .arg(missing.field, missing.key, runtime::GeneralNumberText(*missing.outsideRange), missing.table,
                 missing.outsideWords);
    if (missing.notAboveZero && missing.field.startsWith(QLatin1String("Body Weight")))
        return QStringLiteral("%1 has a body weight of %2 in \"%3\"")
            .arg(missing.key, runtime::GeneralNumberText(*missing.notAboveZero), missing.table);
    if (missing.notAboveZero)
        return QStringLiteral("\"%1\" of %2 is %3 in \"%4\", where a value greater than 0 is needed")
            .arg(missing.field, missing.key, runtime::GeneralNumberText(*missing.notAboveZero), missing.table);
    if (missing.noRecord)
        return QStringLiteral("\"%1\" has no value of \"%2\" for %3").arg(missing.table, missing.field, missing.key);
    return QStringLiteral("\"%1\" of %2 is empty in \"%3\"").arg(missing.field, missing.key, missing.table);
}

bool SameValue(const modDatabaseRoutines::MissingValue& a, const modDatabaseRoutines::MissingValue& b)
{
    return a.table == b.table && a.key == b.key && a.field == b.field;
}

}  // namespace

QString PathwayName(int pathway)
{
    switch (pathway) {
    case PathwayChoice::FoodIngestion: return QStringLiteral("Food Ingestion");
    case PathwayChoice::SoilIngestion: return QStringLiteral(" Soil Ingestion");
    case PathwayChoice::DermalContact: return QStringLiteral(" Dermal Contact");
    default: return QStringLiteral(" Inhalation");
    }
}

QString PathwayComputedText(int pathway)
{
    return PathwayName(pathway) + QStringLiteral(" (OK)");
}

QString PathwayFailedText(int pathway)
{
    return PathwayName(pathway) + QStringLiteral(" (NA)");
}

PathwayDoses ComputePathwayDoses(dao::Database& database, const QString& species, const QString& sexAge,
                                 const QString& analyte, const Concentrations& soil,
                                 const std::array<bool, kPathways>& ticked)
{
    const long n = ConcentrationCount(soil);
    PathwayDoses result;
    bool knownClass = false;
    const QString speciesTable = ExposureTableOfClass(sexAge, &knownClass);
    result.knownClass = knownClass;
    const QString contaminantTable = QString::fromLatin1(kSoilBenchmarks);
    for (int p = 0; p < kPathways; ++p) {
        result.doses.at(p) = Zeros(n);
        if (!ticked.at(p)) {
            result.computed.at(p) = true;
            continue;
        }
        bool ok = false;
        modDatabaseRoutines::MissingValueNotes notes;
        if (knownClass) {
            Concentrations& doses = result.doses.at(p);
            switch (p) {
            case PathwayChoice::FoodIngestion:
                modDoseCombiners::RetrieveFoodIngestionDose(species, analyte, soil, database, contaminantTable,
                                                            QString::fromLatin1(kPhysicalParameters), speciesTable,
                                                            doses, ok);
                break;
            case PathwayChoice::SoilIngestion:
                modEcoRiskRoutines::RetrieveSoilIngestionDose(species, soil, database, speciesTable, doses, ok);
                break;
            case PathwayChoice::DermalContact:
                modDoseCombiners::RetrieveDermalDose(species, analyte, soil, database, contaminantTable, speciesTable,
                                                     doses, ok);
                break;
            default:
                modEcoRiskRoutines::RetrieveInhalationDose(species, analyte, soil, database, contaminantTable,
                                                           speciesTable, doses, ok);
                break;
            }
        }
        if (!ok) {
            // A failed pathway adds nothing, whatever its routine left behind.
            result.doses.at(p) = Zeros(n);
            result.anyFailed = true;
            for (const modDatabaseRoutines::MissingValue& note : notes.Notes())
                if (std::none_of(result.missing.at(p).begin(), result.missing.at(p).end(),
                                 [&](const modDatabaseRoutines::MissingValue& m) { return SameValue(m, note); }))
                    result.missing.at(p).push_back(note);
        }
        result.computed.at(p) = ok;
    }
    result.total = Zeros(n);
    for (long i = 1; i <= n; ++i) {
        result.total(i) = result.doses.at(PathwayChoice::FoodIngestion)(i)
                          + result.doses.at(PathwayChoice::SoilIngestion)(i)
                          + result.doses.at(PathwayChoice::DermalContact)(i)
                          + result.doses.at(PathwayChoice::Inhalation)(i);
    }
    return result;
}

QString DoseFailureCauses(const QString& sexAge, const PathwayDoses& doses)
{
    QStringList causes;
    QStringList pathwaysOfCause;
    QStringList places;
    for (int p = 0; p < kPathways; ++p) {
        if (doses.computed.at(p))
            continue;
        QStringList causesOfPathway;
        if (!doses.knownClass)
            causesOfPathway << QStringLiteral("there is no exposure table for the sex/age class \"%1\"").arg(sexAge);
        else if (doses.missing.at(p).empty())
            causesOfPathway << QStringLiteral("a parameter is missing or 0");
        for (const modDatabaseRoutines::MissingValue& missing : doses.missing.at(p)) {
            causesOfPathway << MissingValueText(missing);
            const QString place = WhereToEnter(missing.table);
            if (!place.isEmpty() && !places.contains(place))
                places << place;
        }
        const QString pathway = PathwayName(p).trimmed();
        for (const QString& cause : causesOfPathway) {
            const qsizetype at = causes.indexOf(cause);
            if (at >= 0) {
                pathwaysOfCause[at] += QStringLiteral(", ") + pathway;
            } else {
                causes << cause;
                pathwaysOfCause << pathway;
            }
        }
    }
    QStringList parts;
    for (qsizetype i = 0; i < causes.size(); ++i)
        parts << causes.at(i) + QStringLiteral(" (") + pathwaysOfCause.at(i) + QLatin1Char(')');
    QString text = parts.join(QStringLiteral("; ")) + QLatin1Char('.');
    if (!places.isEmpty())
        text += QStringLiteral("  Enter the values under ") + places.join(QStringLiteral(" and ")) + QLatin1Char('.');
    return text;
}

QString DoseFailureText(const QString& analyte, const QString& species, const QString& sexAge,
                        const QString& causes)
{
    return QStringLiteral("The daily dose of %1 for %2 (%3) could not be calculated: %4")
        .arg(analyte, species, sexAge, causes);
}

QString NoTRVText(const QString& analyte)
{
    return QStringLiteral("There is no TRV for ") + analyte + QStringLiteral(" from the TRV sources supplied.");
}

QString NegativeConcentrationDoseText(const QString& which)
{
    return QStringLiteral("Negative concentration detected (%1).  No daily dose is computed from a negative "
                          "concentration.")
        .arg(which);
}

}  // namespace ecological
