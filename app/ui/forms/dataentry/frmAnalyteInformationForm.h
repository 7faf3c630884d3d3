#pragma once

#include "app/modelling/designs/RiskBridge.h"
#include "platform/dao/Database.h"

#include <QWidget>

namespace ui {
class EditableGrid;
}

// "General Information": the name, CAS number and, for a contaminant registered for the
// human-health analysis, its toxicological classes, as a two-column property table. One
// window, kept once shown: closing it, by the user or by the workspace reset, only hides it.
class frmAnalyteInformationForm : public QWidget {
    Q_OBJECT
public:
    explicit frmAnalyteInformationForm(QWidget* parent = nullptr);

    // Fills the table and shows the window (not modal). analysisIndex is the contaminant's
    // TableIndexer in "Chemical Parameters"; the classes are read through risk.
    void SetupAnalyteInformationForm(bool contaminantIsRegisteredForCurrentAnalysis, const QString& casNumber,
                                     const QString& contaminantName, long selectedAnalysis, long analysisIndex,
                                     dao::Database& db, RiskBridge& risk);

    ui::EditableGrid* PropertiesGrid() const { return m_grid; }
    // The text of the "Value" column of a property row (1..6).
    QString Value(int row) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::EditableGrid* m_grid;
};

// The one window, made on first use (owned by parent then); null before.
frmAnalyteInformationForm* AnalyteInformationForm(QWidget* parent = nullptr);
// Asks the window to unload, which hides it (nothing when it was never made).
void HideAnalyteInformationForm();
