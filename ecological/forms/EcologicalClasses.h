#pragma once

// The public classes of the ecological component as the program creates them by identifier:
// the benchmark and terrestrial retrievals with their choice dialogs shown on screen.

#include "ecological/retrieval/BenchmarkRetrieval.h"
#include "ecological/retrieval/EcoRiskRetrieval.h"

#include <QObject>

namespace ecological {

class EcoBenchmarkScreening : public QObject, public BenchmarkRetrieval {
    Q_OBJECT
public:
    EcoBenchmarkScreening();
};

class EcoRisk : public QObject, public EcoRiskRetrieval {
    Q_OBJECT
public:
    EcoRisk();
};

// Registers EcoBenchmarkScreening, EcoRisk and EcologicalRiskSetup under their identifiers and lets the component's
// messages reach the user as message boxes; the program calls it at start-up.
void RegisterEcologicalClasses();

}  // namespace ecological
