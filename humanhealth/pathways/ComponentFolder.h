#pragma once

#include <QString>

namespace humanhealth {

// The folder of the human-health component's installation files (the equation pictures among
// them): the folder of the running executable unless set otherwise. A component-wide setting;
// tests point it at a folder of their own. Paths use "/".
QString ComponentFolder();
// An empty folder restores the executable's folder.
void SetComponentFolder(const QString& folder);

// The subfolder of the component folder that holds the equation pictures.
inline constexpr const char* kRiskModelsFolder = "RiskModels";

// The component folder + "/RiskModels/" + the picture's name.
QString RiskModelsPath(const QString& imageName);
// The component folder + "/" + the file's name: the pictures that lie directly in the folder.
QString ComponentFilePath(const QString& fileName);

} // namespace humanhealth
