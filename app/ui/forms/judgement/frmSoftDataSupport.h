#pragma once

#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

// "Soft Data Support": the measured contaminant that supports a professional-judgement item,
// chosen from a tree of the available media and their included contaminants; a check marks
// the contaminants whose indicator correlation models are complete. Closing the window only
// hides it, so the caller reads the choice before unloading it.
class frmSoftDataSupport : public QDialog {
    Q_OBJECT
public:
    explicit frmSoftDataSupport(QWidget* parent = nullptr);
    ~frmSoftDataSupport() override;

    // Fills the tree (leaving out the item probabilisticDataId itself), selects the suggested
    // contaminant when it is listed and shows the window modally.
    void ShowTheForm(const modProfessionalJudgmentData::HardDataChoices& choices,
                     const runtime::Array1<bool>& ikCorrelationModelAvailable, long probabilisticDataId,
                     long suggestedSubChemicalId);
    // The filling alone.
    void Fill(const modProfessionalJudgmentData::HardDataChoices& choices,
              const runtime::Array1<bool>& ikCorrelationModelAvailable, long probabilisticDataId,
              long suggestedSubChemicalId);
    void UnloadTheForm();

    long MediaSpecificChemicalID() const { return m_chemicalId; }
    void setMediaSpecificChemicalID(long value) { m_chemicalId = value; }
    long MediaID() const { return m_mediaId; }
    void setMediaID(long value) { m_mediaId = value; }

    void TreeView1_NodeClick(QTreeWidgetItem* node);
    // "OK": refused while no contaminant is chosen.
    void cmdOK_Click();
    void reject() override { hide(); }

    QTreeWidget* TreeView1() const { return m_tree; }
    // The key a node was made with ("ChemicalID3", or the medium's full name).
    static QString KeyOf(const QTreeWidgetItem* node);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTreeWidget* m_tree;
    long m_chemicalId = 0;
    long m_mediaId = 0;
    bool m_unloadRequested = false;
};
