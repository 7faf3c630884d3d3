#pragma once

// The browse windows: a medium from the "Media" frame and analytes from the sorted list of the
// picked benchmark database. Each shows one BrowseChoice and hands every click to it, so a
// window shown again by a browse loop opens as the user left it. Closing a window cancels it.

#include "ecological/dialogs/BrowseChoice.h"

#include <QDialog>
#include <QMap>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ecological {

class BrowseForm : public QDialog {
    Q_OBJECT
public:
    BrowseForm(BrowseChoice& choice, QWidget* parent);

    QLabel* lblDescription() const { return m_description; }
    // The medium's button (optSurfaceWaterSelect, optSedimentSelect, optSoilSelect,
    // optBiotaSelect); null for a medium the window does not offer.
    QRadioButton* MediumButton(qint32 mediaType) const { return m_media.value(mediaType); }
    QListWidget* lstAnalyteList() const { return m_list; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowChoice();

    BrowseChoice& m_choice;
    QLabel* m_description = nullptr;
    QMap<qint32, QRadioButton*> m_media;
    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_showing = false;
};

class frmBrowseTables : public BrowseForm {
    Q_OBJECT
public:
    explicit frmBrowseTables(BrowseChoice& choice, QWidget* parent = nullptr) : BrowseForm(choice, parent) {}
};

class frmBrowseHistograms : public BrowseForm {
    Q_OBJECT
public:
    explicit frmBrowseHistograms(BrowseChoice& choice, QWidget* parent = nullptr) : BrowseForm(choice, parent) {}
};

// Built like frmBrowseTables without biota; no browse loop shows it.
class frmBrowseBenchmarkTables : public BrowseForm {
    Q_OBJECT
public:
    explicit frmBrowseBenchmarkTables(BrowseChoice& choice, QWidget* parent = nullptr) : BrowseForm(choice, parent) {}
};

// The window of the choice's kind, shown modally to the active window.
void ShowBrowseForm(BrowseChoice& choice);

}  // namespace ecological
