#pragma once

#include <QString>
#include <QStringList>

namespace humanhealth {

// A picture of an equation that a pathway class names: where it lies under the component
// folder and the text the build draws into it.
struct EquationImage {
    // Relative to the component folder, with "/": "RiskModels/soil_rad_ingestion.jpg", or a
    // bare name for the pictures that lie directly in the folder ("BeefIngestion.jpeg").
    QString fileName;
    QString caption;
    // The equation and the meaning of its symbols, one line each.
    QStringList lines;
};

} // namespace humanhealth
