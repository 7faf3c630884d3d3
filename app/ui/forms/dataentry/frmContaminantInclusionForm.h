#pragma once

#include "platform/runtime/Array1.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

// "Contaminant Manager": moves the contaminants of one medium between the included and the
// excluded list. Every move changes State().ContaminantMayBeIncluded at once; there is no
// cancel.
class frmContaminantInclusionForm : public QDialog {
    Q_OBJECT
public:
    explicit frmContaminantInclusionForm(QWidget* parent = nullptr);

    QComboBox* cmbMediaTypes() const { return m_media; }
    QListWidget* ListOfIncludedContaminants() const { return m_included; }
    QListWidget* ListOfUnincludedContaminants() const { return m_excluded; }

    // Lists the available media (full names, in medium order) and shows the first one.
    void LoadMediaComboBox();
    // Rebuilds both lists for a medium (1..9), alphabetically, keeping scroll and focus places.
    void UpdateInclusionBoxes(long medium);
    // 0 ">>" excludes the selected included contaminants (one must stay), 1 "<<" includes
    // the selected excluded ones.
    void Command1_Click(int index);
    // "OK".
    void Command2_Click() { accept(); }

private:
    long SelectedMedium() const;

    runtime::Array1<long> m_mediaIdIndex;
    runtime::Array1<QString> m_includedNames;
    runtime::Array1<long> m_includedIds;
    runtime::Array1<QString> m_excludedNames;
    runtime::Array1<long> m_excludedIds;
    long m_includedCount = 0;
    long m_excludedCount = 0;
    QComboBox* m_media;
    QListWidget* m_included;
    QListWidget* m_excluded;
};
