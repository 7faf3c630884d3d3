#pragma once

// The pieces the human-health component appends to a user's report: the risk or goal equation
// picture, the intake equation pictures a pathway needs for the contaminants shown, and the
// scenario and toxicological parameter tables of a pathway. Pictures are copied into the
// report's directory and linked by their bare names; the tables go through the report writer
// created by its class identifier. The picture writers tell the user of their own failures and
// never fail their caller; the table writers raise a RuntimeFault when the writer fails.

#include "humanhealth/parameters/colToxicologicalProfiles.h"
#include "humanhealth/pathways/colRiskFunctions.h"
#include "platform/runtime/Array1.h"

#include <QString>

namespace humanhealth::modHTMLRiskDocumentation {

// Copies the intake picture of the pathway object into the report directory and links it.
void WriteIntakeEquationsOut(qint32 landUse, qint32 medium, qint32 pathway, colRiskFunctions& riskFunctions,
                             const QString& reportDirectory, const QString& reportFile);

// Marks Included the profiles among the keys that the query takes (1 carcinogens,
// 2 noncarcinogens, 3 all; the others are cleared) and writes the radionuclide intake picture of
// the pathway when one of them is a radionuclide, then the other analytes' picture when one is
// not. Pathway 9 and an empty key list write nothing.
void IdentifyAndWriteIntakeEquationToHTML(qint32 landUse, qint32 medium, qint32 pathway,
                                          const runtime::Array1<long>& profileKeys, colToxicologicalProfiles& profiles,
                                          colRiskFunctions& riskFunctions, qint32 carcinogenicQuery,
                                          const QString& reportDirectory, const QString& reportFile);

// The pathway object's scenario parameters as a table titled by the object, then an empty line.
void WriteRiskScenarioParametersToHTML(qint32 landUse, qint32 medium, qint32 pathway, colRiskFunctions& riskFunctions,
                                       const QString& reportFile);

// One row per Included profile (name, CAS number, the pathway's toxicological values), the
// columns fixed by the first; nothing when no profile is Included. Every pathway object is fed
// each profile's values on the way.
void WriteToxicologicalParametersToHTML(qint32 landUse, qint32 medium, qint32 pathway, const QString& reportFile,
                                        const std::shared_ptr<colRiskFunctions>& riskFunctions,
                                        colToxicologicalProfiles& profiles);

// The risk equation picture (risk flag true) or the goal equation picture "hazard.jpg", copied
// and linked; pathway 9 writes nothing.
void WriteRiskEquationsOut(bool riskFlag, qint32 landUse, qint32 medium, qint32 pathway,
                           colRiskFunctions& riskFunctions, const QString& reportDirectory, const QString& reportFile);

// What follows the last folder separator ("\" or "/"); the whole text without one.
QString RiskModelFileNameWithoutDirectory(const QString& asRiskModelFileName);

} // namespace humanhealth::modHTMLRiskDocumentation
