#pragma once

// "Set Species-Specific Terrestrial Exposure Parameters": the fifteen exposure parameters of a
// species in one sex/age table, with its scientific name, range and picture. "Save Changes"
// checks and stores the boxes; choosing another species or class drops what was typed. The
// toolbar acts on a summary of the fifteen values that is never shown.

#include "ecological/forms/modGridOutput.h"
#include "ecological/terrestrial/SpeciesEditorLogic.h"
#include "platform/com/ReportHandOver.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

class QToolBar;

namespace ui {
class EditableGrid;
}

namespace ecological {

class frmSetTerrSpeciesExposureParameters : public QDialog {
    Q_OBJECT
public:
    explicit frmSetTerrSpeciesExposureParameters(QWidget* parent = nullptr);

    com::ReportHandOver& Reports() { return m_reports; }
    long NumberOfModifiedReports() const { return m_reports.NumberOfModifiedReports(); }
    bool ModifiedReports(long index, long& report) const { return m_reports.ModifiedReports(index, report); }

    void setDatabase(dao::Database* database) { m_database = database; }
    void setSpeciesChoices(const runtime::Array1<QString>& species) { m_species = species; }
    QString SpeciesSelected() const { return m_speciesSelected; }
    QString SexAgeSelected() const { return m_sexAgeSelected; }

    // Fills the lists, loads the alphabetically first species for "SSL" and shows the window
    // modally until "Exit" or the close box.
    void ShowTheEditor();
    // Opens the prey diet's boxes while the mammal fraction is above 0.
    void ControlPreyBoxes();
    // Rebuilds the summary from the boxes.
    void LoadFlexGrid();
    // "Save Changes".
    void SaveFormData();

    QAction* ToolbarButton(const QString& key) const;
    QComboBox* cmbCommonName() const { return m_speciesBox; }
    QComboBox* cmbSexAge() const { return m_sexAgeBox; }
    QLineEdit* Box(int parameter) const { return m_boxes.at(std::size_t(parameter)); }
    QLabel* lblScientificName() const { return m_scientificName; }
    QLabel* lblRange() const { return m_range; }
    QLabel* picSpeciesImage() const { return m_picture; }
    QPushButton* cmdSaveChanges() const { return m_save; }
    QPushButton* cmdExit() const { return m_exit; }
    ui::EditableGrid* Grid() const { return m_grid; }

signals:
    // Declared for the opener; never raised.
    void HTMLWasUpdated(long alReportId);

private:
    void LoadFormData();
    void ListChosen();
    SpeciesParameterTexts Texts() const;

    com::ReportHandOver m_reports;
    modGridOutput::ResultGridOutput m_output;
    dao::Database* m_database = nullptr;
    runtime::Array1<QString> m_species;
    QString m_speciesSelected;
    QString m_sexAgeSelected;
    bool m_firstFormShow = false;
    QToolBar* m_toolbar;
    QComboBox* m_speciesBox;
    QComboBox* m_sexAgeBox;
    QLabel* m_scientificName;
    QLabel* m_picture;
    QLabel* m_range;
    std::array<QLineEdit*, kSpeciesParameterCount> m_boxes{};
    std::array<QLabel*, kSpeciesParameterCount> m_units{};
    QPushButton* m_save;
    QPushButton* m_exit;
    ui::EditableGrid* m_grid;
};

}  // namespace ecological
