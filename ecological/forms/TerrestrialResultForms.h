#pragma once

// The terrestrial dose windows: per contaminant at its soil concentration the daily exposure
// dose of one species and sex/age class (or that dose over the contaminant's TRV), one column
// per ticked exposure pathway. The species and the class are chosen on the toolbar.

#include "ecological/forms/modGridOutput.h"
#include "ecological/terrestrial/DoseWindowLogic.h"
#include "platform/com/ReportHandOver.h"
#include "platform/dao/Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QList>
#include <QPlainTextEdit>

class QToolBar;

namespace ui {
class EditableGrid;
}

namespace ecological {

class frmShowTerrExposure : public QDialog {
    Q_OBJECT
public:
    com::ReportHandOver& Reports() { return m_reports; }
    long NumberOfModifiedReports() const { return m_reports.NumberOfModifiedReports(); }
    bool ModifiedReports(long index, long& report) const { return m_reports.ModifiedReports(index, report); }

    void setDatabase(dao::Database* database) { m_database = database; }
    void setContaminantChoices(const runtime::Array1<QString>& names) { m_state.contaminants = names; }
    void setConcentrations(const runtime::Array1<double>& values) { m_state.concentrations = values; }
    void setSpeciesChoices(const runtime::Array1<QString>& species) { m_species = species; }
    QString SpeciesSelected() const { return m_state.species; }
    QString SexAgeSelected() const { return m_state.SexAge(); }

    // Fills the choices (the first of each chosen), builds the grid and shows the window
    // modally until the user closes it.
    void ShowTheWindow();
    // Rebuilds the grid for the chosen species, class and pathways.
    void ChangeTheResults();

    QToolBar* Toolbar1() const { return m_toolbar; }
    QAction* ToolbarButton(const QString& key) const;
    QComboBox* cmbSpeciesChoices() const { return m_speciesBox; }
    QComboBox* cmbSexAge() const { return m_sexAgeBox; }
    QList<QCheckBox*> PathwayBoxes() const { return m_boxes; }
    ui::EditableGrid* Grid() const { return m_grid; }
    // Why cells of the grid are not numbers, under the grid; hidden while every cell is one.
    QPlainTextEdit* Notes() const { return m_notes; }

signals:
    // Declared for the opener; never raised.
    void HTMLWasUpdated(long alReportId);

protected:
    frmShowTerrExposure(DoseWindowKind kind, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;

    DoseWindowState m_state;

private:
    void PlaceGrid();

    com::ReportHandOver m_reports;
    modGridOutput::ResultGridOutput m_output;
    dao::Database* m_database = nullptr;
    runtime::Array1<QString> m_species;
    QToolBar* m_toolbar;
    QComboBox* m_speciesBox;
    QComboBox* m_sexAgeBox;
    QGroupBox* m_frame;
    QList<QCheckBox*> m_boxes;
    ui::EditableGrid* m_grid;
    QPlainTextEdit* m_notes;
    bool m_filling = false;
};

class frmShowTerrDailyExposureDose : public frmShowTerrExposure {
    Q_OBJECT
public:
    explicit frmShowTerrDailyExposureDose(QWidget* parent = nullptr);
};

class frmShowTerrRiskRatio : public frmShowTerrExposure {
    Q_OBJECT
public:
    explicit frmShowTerrRiskRatio(QWidget* parent = nullptr);
    // The TRV of each contaminant, 0 where none exists.
    void setTRVs(const runtime::Array1<double>& trvs) { m_state.trvs = trvs; }
};

}  // namespace ecological
