#pragma once

// The windows the risk components' set-up wizards share: the start question, the processing
// window, and the file steps with the file check and its message, the browse dialog, the
// cancel question, and the repeated set-up's step that resets or skips the reference part and
// then the scenario part. Each component gives its texts, its file filter and its default
// folder.

#include <QDialog>
#include <QString>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace risksetup {

// A dialog of fixed size with a caption and a close box only.
void FixedWindow(QDialog* dialog);
// A file name box (of at least minimumWidth pixels where given) and its Browse button.
QHBoxLayout* FileRow(QLineEdit*& text, QPushButton*& browse, int minimumWidth = 0);
// The buttons at the right of a row, in the order given.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);
// A row of Yes and No at the foot of a question; each hides the dialog after telling
// answered which was pressed.
void AddYesNoRow(QDialog* dialog, QVBoxLayout* layout, QPushButton*& yes, QPushButton*& no,
                 const std::function<void(bool)>& answered);

// The start question of a set-up: Yes goes on, No and the close box stop it.
class frmSetupStart : public QDialog {
    Q_OBJECT
public:
    bool SetupCanceled = true;
    QPushButton* YesButton() const { return m_yes; }
    QPushButton* NoButton() const { return m_no; }

protected:
    using QDialog::QDialog;
    // Yes and No below the question the window has laid out, Yes the default.
    void AddAnswers(QVBoxLayout* layout);

private:
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
};

// The processing window of a set-up: one status line and a progress bar while a run holds the
// user-interface thread.
class frmSetupProcessing : public QDialog {
    Q_OBJECT
public:
    QLabel* StatusLabel() const { return m_label; }
    QProgressBar* ProgressBar() const { return m_progress; }

protected:
    frmSetupProcessing(const QString& title, int barWidth, int barRange, QWidget* parent);
    // Shows the window (in the middle of the screen where centred) under the wait cursor.
    void BeginRun(bool centred);
    // Takes the wait cursor away; the window stays until hidden.
    void EndRun();
    // Shows the review window over this one under the ordinary pointer; true when the user
    // ended it with Next.
    template <class Window, class Review>
    bool ShowReviewWindow(Review& review)
    {
        PointerForReview(true);
        Window window(review, this);
        const bool completed = window.ShowReview();
        PointerForReview(false);
        return completed;
    }

private:
    static void PointerForReview(bool shown);
    QLabel* m_label;
    QProgressBar* m_progress;
};

struct FileWindowLook {
    // The file dialog's filter.
    QString filter;
    // Whether the file dialog is offered the box's whole text as its name, or the file name alone.
    bool offerWholePath = true;
    // Whether the window stands in the middle of the screen when shown.
    bool centred = false;
};

// A file step of a set-up wizard. Cancel and the close box ask before they stop the set-up.
class frmSetupFile : public QDialog {
    Q_OBJECT
public:
    QString InstallationPath;
    QString ChemicalDatabaseName;
    bool SetupCanceled = false;

    // Shows the check's message and returns false when the file does not open for reading.
    bool CheckTheFileName(const QString& path);
    // The file dialog from the box's text; empty when cancelled.
    QString BrowseDialogBox(const QString& boxText);
    // The file dialog again until the chosen file passes the check; empty when cancelled.
    QString BrowseCheckedFile(const QString& boxText);
    // Asks whether to stop the setup; true when the user confirmed and the window is hidden.
    bool QuitConversion();

protected:
    frmSetupFile(const FileWindowLook& look, QWidget* parent);
    // Where the boxes start when no file has been named yet: the installation path, else the
    // component's own folder.
    QString StartFolder() const;
    virtual QString DefaultFolder() const = 0;
    // Shows the window modally.
    void ShowModally();
    // Ends the step: the set-up goes on.
    void Accept();
    void reject() override;

    FileWindowLook m_look;
    bool m_askOnClose = true;
};

struct ResetOrSkipLook {
    QString introduction;
    // The introduction wraps within this width, or from at least this width.
    int introductionWidth = 0;
    bool introductionWidthIsMaximum = false;
    int fileBoxMinimumWidth = 0;
    // Cancel first and Skip last, or the other way round.
    bool cancelFirst = false;
};

// The step of a repeated set-up: reset or skip the reference part, then the scenario part.
class frmResetOrSkip : public frmSetupFile {
    Q_OBJECT
public:
    bool ResetToxicologicalParameters = false;
    bool ResetScenarioParameters = false;
    // 0 the reference part, 1 the scenario part.
    int CurrentStep() const { return m_step; }

    // Sets the window up for its first step, fills in the name and shows it modally.
    void SelectFiles();
    void Browse();
    void Reset();
    void Skip();

    QLabel* StepLabel() const { return m_stepLabel; }
    QLineEdit* Text() const { return m_text; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPushButton* ResetButton() const { return m_reset; }
    QPushButton* SkipButton() const { return m_skip; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    frmResetOrSkip(const FileWindowLook& look, const ResetOrSkipLook& reset, QWidget* parent);
    // Whether the scenario part may be reset from that file; the component keeps what it needs.
    virtual bool TakeScenarioFile(const QString& path);
    // What the scenario part's box shows first; where this is null the box keeps its text.
    virtual QString ScenarioStartName() { return {}; }

private:
    void ShowStep(int step);
    int m_step = 0;
    QLabel* m_stepLabel;
    QLineEdit* m_text;
    QPushButton* m_browse;
    QPushButton* m_reset;
    QPushButton* m_skip;
    QPushButton* m_cancel;
};

} // namespace risksetup
