#pragma once

// The windows of the ecological choice dialogs. Each shows one choice object of
// ecological/dialogs and hands every button to it; the choice holds the state, so a window shown
// again opens as the user left it. Closing a window cancels it.

#include "ecological/dialogs/EcoChoiceDialogs.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ecological {

// One source or a prioritised list ("Ecological Benchmark Screening", "Ecological TRV
// Selection").
class SourceChoiceForm : public QDialog {
    Q_OBJECT
public:
    SourceChoiceForm(SourceChoice& choice, EcoChoiceDialogs& dialogs, QWidget* parent);

    QComboBox* cmbChoices() const { return m_choices; }
    QRadioButton* optOneSource() const { return m_oneSource; }
    QRadioButton* optPrioritisedList() const { return m_list; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Ok();

    SourceChoice& m_choice;
    EcoChoiceDialogs& m_dialogs;
    QComboBox* m_choices = nullptr;
    QRadioButton* m_oneSource = nullptr;
    QRadioButton* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

class frmBenchmarkScreening : public SourceChoiceForm {
    Q_OBJECT
public:
    frmBenchmarkScreening(SourceChoice& choice, EcoChoiceDialogs& dialogs, QWidget* parent = nullptr)
        : SourceChoiceForm(choice, dialogs, parent)
    {
    }
};

class frmTRVSelection : public SourceChoiceForm {
    Q_OBJECT
public:
    frmTRVSelection(SourceChoice& choice, EcoChoiceDialogs& dialogs, QWidget* parent = nullptr)
        : SourceChoiceForm(choice, dialogs, parent)
    {
    }
};

// The ordered list ("Establish Benchmark Hierarchy", "Establish TRV Hierarchy").
class OrderChoiceForm : public QDialog {
    Q_OBJECT
public:
    OrderChoiceForm(OrderChoice& choice, QWidget* parent);

    QListWidget* lstSource() const { return m_source; }
    QListWidget* lstOrdered() const { return m_ordered; }
    QPushButton* cmdAdd() const { return m_add; }
    QPushButton* cmdRemove() const { return m_remove; }
    QPushButton* cmdUp() const { return m_up; }
    QPushButton* cmdDown() const { return m_down; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Hands the lists' selections to the choice, runs a button and shows the result.
    void Press(void (OrderChoice::*button)());
    void ShowLists();

    OrderChoice& m_choice;
    QListWidget* m_source = nullptr;
    QListWidget* m_ordered = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

class frmBenchmarkHierarchy : public OrderChoiceForm {
    Q_OBJECT
public:
    explicit frmBenchmarkHierarchy(OrderChoice& choice, QWidget* parent = nullptr) : OrderChoiceForm(choice, parent) {}
};

class frmTRVHierarchy : public OrderChoiceForm {
    Q_OBJECT
public:
    explicit frmTRVHierarchy(OrderChoice& choice, QWidget* parent = nullptr) : OrderChoiceForm(choice, parent) {}
};

// "Terrestrial Dose Calculation": species, exposure type and the pathways to sum.
class frmSelectTerrestrialPathways : public QDialog {
    Q_OBJECT
public:
    frmSelectTerrestrialPathways(PathwayChoice& choice, QWidget* parent = nullptr);

    QComboBox* cmbSpeciesChoices() const { return m_species; }
    QComboBox* cmbSexAge() const { return m_sexAge; }
    QCheckBox* chkExpPathways(int index) const { return m_pathways.at(std::size_t(index)); }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    PathwayChoice& m_choice;
    QComboBox* m_species = nullptr;
    QComboBox* m_sexAge = nullptr;
    std::array<QCheckBox*, 4> m_pathways{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

// The choices shown as these windows, modal to the active window.
class EcoChoiceDialogsOnScreen : public EcoChoiceDialogs {
public:
    void ShowSourceChoice(SourceChoice& choice) override;
    void ShowOrderChoice(OrderChoice& choice) override;
    void ShowPathwayChoice(PathwayChoice& choice) override;
    void ShowBrowseChoice(BrowseChoice& choice) override;
};

}  // namespace ecological
