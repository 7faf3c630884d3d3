#pragma once

// The matching review of a set-up wizard: per category the contaminants and the record
// proposed or chosen, the registered list, and the buttons that register, unregister and go on.
// The rules are the review's; this window shows them and forwards the clicks. Each risk
// component shows it under its own caption and introduction.

#include "components/risksetup/ContaminantReview.h"

#include <QDialog>
#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace risksetup {

struct MatchingWindowLook {
    QString title;
    QString introduction;
    int introductionMinimumWidth = 0;
    // Whether the window stands in the middle of the screen when shown.
    bool centred = false;
    // What ShowReview answers when the modal run ends without Next or a confirmed Cancel.
    bool completedUnlessCancelled = false;
    // Which clicks make a row the active one: its caption and record box always; a press on
    // its contaminant box, and a row whose record box has emptied, only where these say so.
    bool contaminantBoxActivates = false;
    bool emptiedRowsActivate = false;
};

class frmContaminantMatching : public QDialog {
    Q_OBJECT
public:
    frmContaminantMatching(IContaminantReview& review, const MatchingWindowLook& look, QWidget* parent = nullptr);

    // Shows the window modally; true when it was left with Next.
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

    IContaminantReview& m_review;
    MatchingWindowLook m_look;
    std::array<QLabel*, 3> m_caption{};
    std::array<QLabel*, 3> m_marker{};
    std::array<QComboBox*, 3> m_contaminants{};
    std::array<QComboBox*, 3> m_records{};
    QListWidget* m_registered;
    QPushButton* m_cancel;
    QPushButton* m_unregister;
    QPushButton* m_register;
    QPushButton* m_registerAll;
    QPushButton* m_next;
    bool m_completed;
    bool m_askOnClose = true;
    bool m_refreshing = false;
};

} // namespace risksetup
