#pragma once

#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class HardDataLists;

// "New Professional Judgment Data": the name, threshold, extent and block counts of a new
// data set and the hard data that supports it. Closing the window counts as Cancel; the
// dialog only hides, so the caller reads it before unloading it.
class frmProfessionalProbabilisticData : public QDialog {
    Q_OBJECT
public:
    explicit frmProfessionalProbabilisticData(QWidget* parent = nullptr);
    ~frmProfessionalProbabilisticData() override;

    // Fills the dialog from entries and choices, shows it modally and, unless cancelled,
    // writes the entries back. Returns false when cancelled.
    bool ShowNewProbabilisticDataForm(modProfessionalJudgmentData::NewDataSetEntries& entries,
                                      const modProfessionalJudgmentData::HardDataChoices& choices);
    // The filling alone.
    void Fill(const modProfessionalJudgmentData::NewDataSetEntries& entries,
              const modProfessionalJudgmentData::HardDataChoices& choices);
    void UnloadTheForm();
    bool Canceled() const { return m_canceled; }

    // "OK": the entry rules, then hidden; "Cancel".
    void Command1_Click();
    void cmdCancelButton_Click();
    void reject() override { cmdCancelButton_Click(); }

    QLineEdit* Box(const QString& name) const;
    QComboBox* cmbMediaType() const { return m_media; }
    QComboBox* cmbChemicalName() const { return m_names; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool CheckTheEntries();

    QComboBox* m_media;
    QComboBox* m_names;
    std::unique_ptr<HardDataLists> m_lists;
    bool m_canceled = true;
    bool m_unloadRequested = false;
};

// Shows the dialog once with the entries and unloads it; false when cancelled.
bool GetAProfessionalJudgmentName(modProfessionalJudgmentData::NewDataSetEntries& entries,
                                  const modProfessionalJudgmentData::HardDataChoices& choices,
                                  QWidget* parent = nullptr);
