#pragma once

// "Set Terrestrial Modeling Contaminant Parameters": a contaminant's uptake models and their
// factors, its volatility, Log Kow and dermal absorption, as the wildlife dose model reads
// them from "Ecological SO Benchmarks". Each chosen model opens the boxes it uses. "Save
// Changes" checks and stores the boxes and shows what the table then holds; choosing another
// contaminant drops what was typed. The toolbar acts on a table of the shown values.

#include "ecological/forms/ParameterTableWindow.h"
#include "ecological/terrestrial/ContaminantEditorLogic.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <vector>

namespace ecological {

class frmSetTerrModelingContaminantParameters : public ParameterTableWindow {
    Q_OBJECT
public:
    explicit frmSetTerrModelingContaminantParameters(QWidget* parent = nullptr);

    void setDatabase(dao::Database* database) { m_database = database; }
    void setContaminantChoices(const runtime::Array1<QString>& names) { m_choices = names; }
    QString ContaminantSelected() const { return m_selected; }
    void setContaminantSelected(const QString& name) { m_selected = name; }

    // Fills the list, shows the contaminant asked for (else the first) and shows the window
    // modally until "Exit" or the close box.
    void ShowTheEditor();
    void LoadFormData();
    // False when a box was refused or nothing could be written.
    bool SaveFormData();
    void ControlInputBoxes();
    void LoadFlexGrid();

    QComboBox* cmbAnalyteName() const { return m_list; }
    QLineEdit* Box(int box) const { return m_boxes.at(std::size_t(box)); }
    // The button of a group (ContaminantGroup) by its index.
    QRadioButton* Option(int group, int index) const { return m_options.at(std::size_t(group)).at(std::size_t(index)); }
    QLabel* lblLogKowBAFFoliage() const { return m_kowFoliage; }
    QLabel* lblLogKowBAFEarthworm() const { return m_kowEarthworm; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdExit() const { return m_exit; }

private:
    ContaminantChoices Choices() const;
    ContaminantTexts Texts() const;
    void ShowChoices(const ContaminantChoices& choices);

    dao::Database* m_database = nullptr;
    runtime::Array1<QString> m_choices;
    QString m_selected;
    bool m_firstFormShow = false;
    ContaminantParameters m_shown;
    QComboBox* m_list;
    std::array<QLineEdit*, kContaminantBoxCount> m_boxes{};
    std::array<std::vector<QRadioButton*>, kContaminantGroupCount> m_options;
    QLabel* m_kowFoliage;
    QLabel* m_kowSeed;
    QLabel* m_kowEarthworm;
    QPushButton* m_ok;
    QPushButton* m_exit;
};

}  // namespace ecological
