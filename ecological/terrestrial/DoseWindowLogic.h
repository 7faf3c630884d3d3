#pragma once

// What the two terrestrial dose windows hold without their widgets: the species and sex/age
// shown, the pathway boxes, and the rebuild of the grid for them. A sex/age class whose
// exposure table cannot be opened is refused: after the database's message the grid is
// cleared and the class shown before stays chosen, so no dose is ever shown under the label of
// a class it was not computed for.

#include "ecological/terrestrial/modResultGrids.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/GridContents.h"

#include <QString>
#include <QStringList>

namespace ecological {

enum class DoseWindowKind { DailyDose, RiskRatio };

struct DoseWindowText {
    const char* formName;
    const char* caption;
    const char* totalCaption;  // pathway box 4
    const char* csvName;
    const char* reportTitle;
};

const DoseWindowText& DoseWindowTextOf(DoseWindowKind kind);

// The captions of the five pathway boxes of a window.
QStringList PathwayCaptions(DoseWindowKind kind);

class DoseWindowState {
public:
    DoseWindowKind kind = DoseWindowKind::DailyDose;
    runtime::Array1<QString> contaminants;
    runtime::Array1<double> concentrations;
    runtime::Array1<double> trvs;  // the risk-ratio window's, one per contaminant
    QString species;
    // The class the grid was last built for ("SSL" until one was).
    QString SexAge() const { return m_sexAge; }
    // Why the grid's cells that are not numbers are not: one line per analyte concerned.
    const QStringList& Notes() const { return m_notes; }

    // Rebuilds the grid for the species, the class and the ticked boxes. False, with the grid
    // cleared and the class left as it was, when the class's exposure table cannot be opened.
    bool Refresh(const QString& sexAge, const modResultGrids::PathwayBoxes& boxes,
                 const runtime::TextMeasure& measure, dao::Database& database, runtime::GridContents& grid);

private:
    QString m_sexAge = QStringLiteral("SSL");
    QStringList m_notes;
};

}  // namespace ecological
