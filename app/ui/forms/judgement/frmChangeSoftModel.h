#pragma once

#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class HardDataLists;

// "Hard Data Support": the measured contaminant that supports a professional-judgement item
// and the item's threshold. Closing the window counts as Cancel.
class frmChangeSoftModel : public QDialog {
    Q_OBJECT
public:
    explicit frmChangeSoftModel(QWidget* parent = nullptr);
    ~frmChangeSoftModel() override;

    // Fills, shows modally and, unless cancelled, hands threshold and link back. Returns
    // false when cancelled (both then unchanged).
    bool ShowChangeSoftModelForm(double& threshold, long& hardDataChemicalId,
                                 const modProfessionalJudgmentData::HardDataChoices& choices);
    void Fill(double threshold, long hardDataChemicalId, const modProfessionalJudgmentData::HardDataChoices& choices);
    // Whether the threshold reads as a number; tells the user when it does not.
    bool CheckForm();
    void UnloadTheForm();
    bool Canceled() const { return m_canceled; }
    long HardDataChemicalId() const;

    void OK_Click();
    void Cancel_Click();
    void reject() override { Cancel_Click(); }

    QComboBox* cmbMediaType() const { return m_media; }
    QComboBox* cmbChemicalName() const { return m_names; }
    QLineEdit* txtThreshold() const { return m_threshold; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QComboBox* m_media;
    QComboBox* m_names;
    QLineEdit* m_threshold;
    std::unique_ptr<HardDataLists> m_lists;
    bool m_canceled = true;
    bool m_unloadRequested = false;
};
