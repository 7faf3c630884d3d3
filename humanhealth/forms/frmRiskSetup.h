#pragma once

// The review of the smart match: per category the contaminants and the record proposed or
// chosen, the registered list, and the buttons that register, unregister and go on. The rules
// are the review state's; this window shows it and forwards the clicks.

#include "humanhealth/setup/MatchReview.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace humanhealth {

class frmRiskSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmRiskSetup(setup::MatchReview& review, QWidget* parent = nullptr);

    // Shows the dialog modally; true when it was left with Next.
    bool ShowReview();
    bool CompletedRegistration() const { return m_completed; }

    void Register();
    void RegisterAll();
    void Unregister();
    void Finish();
    void QuitConversion();

    QLabel* Caption(int category) const { return m_caption[category]; }
    QComboBox* Contaminants(int category) const { return m_contaminants[category]; }
    QComboBox* Records(int category) const { return m_records[category]; }
    QListWidget* RegisteredList() const { return m_registered; }
    QPushButton* RegisterButton() const { return m_register; }
    QPushButton* RegisterAllButton() const { return m_registerAll; }
    QPushButton* UnregisterButton() const { return m_unregister; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();

    setup::MatchReview& m_review;
    QLabel* m_caption[3];
    QComboBox* m_contaminants[3];
    QComboBox* m_records[3];
    QLabel* m_marker[3];
    QListWidget* m_registered;
    QPushButton* m_cancel;
    QPushButton* m_unregister;
    QPushButton* m_register;
    QPushButton* m_registerAll;
    QPushButton* m_next;
    bool m_completed = true;
    bool m_askOnClose = true;
    bool m_refreshing = false;
};

} // namespace humanhealth
