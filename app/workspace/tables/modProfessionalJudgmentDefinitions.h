#pragma once

#include "platform/dao/Database.h"

#include <QString>
#include <QtGlobal>

class clsDataSpatialExtent;

// The definition rows of professional-judgement data sets in "Professional Judgment
// Manager": name, threshold, extent and block counts. A data set's name also names its
// storage table, and table names match without regard to letter case, so names are told
// apart the same way here: two data sets whose names differ only in case would share one
// storage table.
namespace modProfessionalJudgmentDefinitions {

// Whether a definition of that name exists (letter case ignored).
bool ProfessionalJudgmentDefinitionExists(dao::Database& db, const QString& name);

// Appends the definition of a new data set. A name already defined (letter case ignored)
// is refused with DaoError 3022 and nothing is written; other failures are raised too.
void AddProfessionalJudgmentDefinition(dao::Database& db, const QString& name, double threshold,
                                       const clsDataSpatialExtent& extent, qint32 eastingResolution,
                                       qint32 northingResolution, qint32 verticalResolution);

// Sets the threshold of the definition of that name; without one nothing changes.
void UpdateProfessionalJudgmentThreshold(dao::Database& db, const QString& name, double threshold);

// Reads the definition of that name. No such definition (3021) or an empty field is raised
// before any argument is changed.
void ReadProfessionalJudgmentDefinition(dao::Database& db, const QString& name, clsDataSpatialExtent& extent,
                                        qint32& eastingResolution, qint32& northingResolution,
                                        qint32& verticalResolution, double& threshold);

}  // namespace modProfessionalJudgmentDefinitions
