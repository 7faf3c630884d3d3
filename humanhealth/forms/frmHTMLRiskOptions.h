#pragma once

// "Autodocumentation": the report to append to and the kinds of documentation to append.
// Each kind has a code: 1 offered and chosen, 2 offered and not chosen, 3 not offered but
// chosen, 4 not offered and not chosen; a box is enabled when offered and ticked when chosen.

#include <QDialog>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace humanhealth {

class frmHTMLRiskOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmHTMLRiskOptions(QWidget* parent = nullptr);

    bool Canceled() const { return canceled_; }
    // Fills the dialog and shows it modally; without report names it says so and shows nothing.
    void ShowHTMLRiskOptions();
    void UnloadHTMLOptions();

    long Results() const { return codes_[0]; }
    void setResults(long code) { codes_[0] = code; }
    long Models() const { return codes_[1]; }
    void setModels(long code) { codes_[1] = code; }
    long ScenarioParameters() const { return codes_[2]; }
    void setScenarioParameters(long code) { codes_[2] = code; }
    long ToxicologicalParameters() const { return codes_[3]; }
    void setToxicologicalParameters(long code) { codes_[3] = code; }

    // Name of report alIndex (from 1); the list grows to hold it, an index below 1 is ignored.
    void setAutoDocumentationReportNames(long alIndex, const QString& name);
    long CurrentAutoReportID() const { return currentReport_; }
    void setCurrentAutoReportID(long report) { currentReport_ = report; }

    QComboBox* Combo1() const { return combo_; }
    QCheckBox* chkDocumentOptions(int index) const { return boxes_.at(std::size_t(index)); }
    QPushButton* cmdOK() const { return ok_; }
    QPushButton* cmdCancel() const { return cancel_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape is Cancel.
    void reject() override;

private:
    void ReadTheChoices();

    QLabel* label_;
    QComboBox* combo_;
    std::array<QCheckBox*, 4> boxes_{};
    QPushButton* ok_;
    QPushButton* cancel_;
    std::array<long, 4> codes_{4, 4, 4, 4};
    QStringList names_;
    bool namesSet_ = false;
    long currentReport_ = 0;
    bool canceled_ = false;
    bool mayUnload_ = false;
};

} // namespace humanhealth
