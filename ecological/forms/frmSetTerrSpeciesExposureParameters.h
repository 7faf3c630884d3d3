#pragma once

// "Set Species-Specific Terrestrial Exposure Parameters": the fifteen exposure parameters of a
// species in one sex/age table, with its scientific name, range and picture. "Save Changes"
// checks and stores the boxes; choosing another species or class drops what was typed. The
// toolbar acts on a summary of the fifteen values that is never shown.

#include "ecological/forms/ParameterTableWindow.h"
#include "ecological/terrestrial/TerrSpeciesEditorLogic.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace ecological {

class frmSetTerrSpeciesExposureParameters : public ParameterTableWindow {
    Q_OBJECT
public:
    explicit frmSetTerrSpeciesExposureParameters(QWidget* parent = nullptr);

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

    QComboBox* cmbCommonName() const { return m_speciesBox; }
    QComboBox* cmbSexAge() const { return m_sexAgeBox; }
    QLineEdit* Box(int parameter) const { return m_boxes.at(std::size_t(parameter)); }
    QLabel* lblScientificName() const { return m_scientificName; }
    QLabel* lblRange() const { return m_range; }
    QLabel* picSpeciesImage() const { return m_picture; }
    QPushButton* cmdSaveChanges() const { return m_save; }
    QPushButton* cmdExit() const { return m_exit; }

private:
    void LoadFormData();
    void ListChosen();
    SpeciesParameterTexts Texts() const;

    dao::Database* m_database = nullptr;
    runtime::Array1<QString> m_species;
    QString m_speciesSelected;
    QString m_sexAgeSelected;
    bool m_firstFormShow = false;
    QComboBox* m_speciesBox;
    QComboBox* m_sexAgeBox;
    QLabel* m_scientificName;
    QLabel* m_picture;
    QLabel* m_range;
    std::array<QLineEdit*, kSpeciesParameterCount> m_boxes{};
    std::array<QLabel*, kSpeciesParameterCount> m_units{};
    QPushButton* m_save;
    QPushButton* m_exit;
};

}  // namespace ecological
