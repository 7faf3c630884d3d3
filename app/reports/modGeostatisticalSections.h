#pragma once

// The report sections that document the geostatistical set-up behind an estimation result:
// interpolation scheme, block grid, search neighbourhood, correlation models and variography,
// for one contaminant and for the contaminants of a pooled item. They only append to the
// report file they are given, every line through the program's one report writer; a section
// that cannot find what it documents ends quietly and the caller goes on.

#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/clsVariographyParameters.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/modelling/parameters/colGeospatialParameters.h"
#include "app/modelling/parameters/colIndicatorCutoffs.h"
#include "app/modelling/parameters/colSetOfVariographyParameters.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/modelling/parameters/colVariographyParameters.h"
#include "app/workspace/ProgramState.h"
#include "components/quillet/Array2.h"
#include "components/quillet/Quillet.h"

#include <QString>

#include <vector>

namespace modHTMLDocumenter {

using TextTable = quillet::Array2<QString>;
// Contaminant indexes from 1 (index 0 unused); empty means none.
using ContaminantList = std::vector<long>;

// The writer every report line goes through, made on first use.
quillet::IQuillet& ReportWriter();

// User text (names, keys, captions) as it must appear inside the page, for the lines; the
// report writer escapes table cells and titles itself.
QString Escaped(const QString& text);

// The scheme's name by code; empty for an unknown code.
QString InterpolationSchemeName(qint32 scheme);

// The five line styles every section shares.
void WriteSpacer(const QString& file);
void WriteSectionHeading(const QString& file, const QString& heading);
void WriteSmallLine(const QString& file, const QString& text);
void WriteBoldBreakLine(const QString& file, const QString& text);
void WritePlainLine(const QString& file, const QString& text);
// A table with the given title; nothing for a table that was never built.
void WriteTable(const QString& file, const TextTable& table, const QString& title = {});

// For the state's current contaminant and picture (estimation-type pictures only).
void WriteInterpolationScheme(const QString& file, const ProgramState& state = State());
void WriteGridSpecifications(bool threeD, double xSize, double ySize, double zSize, const QString& file);
void WriteGeospatialParameters(const clsGeospatialParameters& parameters, const QString& file, bool threeD,
                               bool usesOnlySelectedData);
void BuildSearchParameterTable(const clsGeospatialParameters& parameters, TextTable& table, bool threeD);
void WriteExperimentalModel(const QString& name, bool threeD, const clsBasicCorrelationModel& model,
                            const QString& file);
void WriteIndicatorExperimentalModels(const QString& name, const clsIndicatorCutoffs& cutoffs, bool threeD,
                                      const colBasicCorrelationModels& models, const QString& file);
void BuildCorrelationModelTable(bool threeD, const clsBasicCorrelationModel& model, TextTable& table);
void WriteVariography(const QString& name, long cutoffNumber, double cutoffValue, bool threeD,
                      const clsVariographyParameters& parameters, const QString& file);
// Each cut-off heads its own parameters, found in the contaminant's collection under the
// cut-off's key; "(none)" when that cut-off has none.
void WriteIndicatorVariography(const QString& name, const clsIndicatorCutoffs& cutoffs, bool threeD,
                               const colVariographyParameters& parameters, const QString& file);
void BuildVariographyTable(bool threeD, const clsVariographyParameters& parameters, TextTable& table);
void WriteInterpolationSchemes(const ContaminantList& contaminants, const QString& file,
                               const colGeospatialParameters& parameters, const ProgramState& state = State());
void BuildSearchNeighbourhoodTable(const ContaminantList& contaminants, TextTable& table,
                                   const ProgramState& state = State());
void WriteExperimentalModelsForContaminants(const ContaminantList& contaminants, const QString& file,
                                            const colStructuralModels& models, const colIndicatorCutoffs& cutoffs,
                                            const ProgramState& state = State());
void WriteVariographyForContaminants(const ContaminantList& contaminants, const QString& file,
                                     const colGeospatialParameters& parameters, const ProgramState& state = State());

} // namespace modHTMLDocumenter
