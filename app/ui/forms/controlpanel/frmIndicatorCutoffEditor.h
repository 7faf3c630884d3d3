#pragma once

#include "app/ui/logic/controlpanel/CovarianceTab.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

// "Indicator Cutoffs": the modal editor of the current contaminant's indicator cut-offs. It
// works on the objects it is given: every accepted change is in effect at once, and closing
// it (with "OK" or the close box) keeps them.
class frmIndicatorCutoffEditor : public QDialog, public uilogic::IndicatorCutoffEditor {
    Q_OBJECT
public:
    explicit frmIndicatorCutoffEditor(QWidget* parent = nullptr);

    void ShowCutoffEditor(colBasicCorrelationModels& models, clsIndicatorCutoffs& cutoffs,
                          clsSetOfVariographyParameters& variography) override;
    void UnloadTheForm() override;

    void PopulateListBoxWithIndicatorCutoffs(const clsIndicatorCutoffs& cutoffs);
    void SetCommandButtonEnabledProperties();
    // The value rules; a failure is shown and ok becomes false.
    void CheckNewCutoffValue(double value, const clsIndicatorCutoffs& cutoffs, bool& ok);

    // Asks the value of a new or changed cut-off (value in: the old one, -1E+20 for none);
    // false when cancelled. "Edit Cutoff" unless a test sets another.
    std::function<bool(double& value)> askValue;
    // "Check CDF" uses only the data inside the applied polygons (the panel's "Use only
    // selected data.").
    bool useOnlySelectedData = false;

    QListWidget* List1() const { return m_list; }
    QPushButton* cmdNew() const { return m_new; }
    QPushButton* cmdEdit() const { return m_edit; }
    QPushButton* cmdDelete() const { return m_delete; }
    QPushButton* Command1() const { return m_checkCdf; }
    QPushButton* cmdOk() const { return m_ok; }

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    // "Check CDF": the data retrieved for the current contaminant against its cut-offs.
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool AskValue(double& value);
    void Refill();
    void Report(const QString& problem);

    colBasicCorrelationModels* m_models = nullptr;
    clsIndicatorCutoffs* m_cutoffs = nullptr;
    clsSetOfVariographyParameters* m_variography = nullptr;
    bool m_unloading = false;
    QListWidget* m_list;
    QPushButton* m_new;
    QPushButton* m_edit;
    QPushButton* m_delete;
    QPushButton* m_checkCdf;
    QPushButton* m_ok;
};
