#pragma once

// What the component's two parameter editors share: a light grey window with a toolbar (Print,
// save to a comma-delimited file, Add To Report, Copy, Export to Excel) over an editable grid
// and an empty status bar; the grid is checked before it is written back into its recordset,
// and closing writes it back only when it passes; Add To Report appends the grid to one of the
// open reports and lists the report as modified. What the user is still typing counts as
// entered for the check, the write-back and the report.

#include "humanhealth/parameters/modEditorEntryChecks.h"
#include "platform/com/ReportHandOver.h"

#include <QDialog>

#include <optional>

class QStatusBar;
class QToolBar;
class QVBoxLayout;

namespace spreadsheet {
class SpreadSheetEditor;
}

namespace humanhealth {

class ParameterEditorWindow : public QDialog {
    Q_OBJECT
public:
    QToolBar* Toolbar1() const { return toolbar_; }
    // The toolbar button of the key ("PrintTool", "CopyToFloppyTool", "AddToReport", "copy", "excel").
    QAction* Button(const QString& key) const;
    spreadsheet::SpreadSheetEditor* SpreadSheetEditor() const { return editor_; }

signals:
    // Declared for the owner's relay; appends are recorded in the modified list instead.
    void HTMLReportWasUpdated(long report);

protected:
    struct ButtonTips {
        QString copy;
        QString excel;
    };
    ParameterEditorWindow(com::ReportHandOver& reports, const QString& caption, const ButtonTips& tips,
                          QWidget* parent);

    // The layout between the toolbar and the grid, for a window's own controls.
    QVBoxLayout* TopArea() const { return top_; }
    // Add To Report appears only where a report was handed over.
    void ShowAddToReportWhenReportsExist();

    // The grid's first invalid entry, or none.
    virtual std::optional<modEditorEntryChecks::InvalidEntry> FirstInvalidEntry() const = 0;
    // Whether a table is in the grid to be checked and written back.
    virtual bool ShowsATable() const { return true; }
    // The title of the table appended to a report.
    virtual QString ReportTableTitle() const = 0;
    virtual bool PrintsLandscape() const { return false; }

    // True when the grid passes; otherwise the user is told and the entry made current.
    bool CheckTheGrid();
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window the same way, through the check.
    void reject() override;

    com::ReportHandOver& reports_;

private:
    void ButtonClicked(const QString& key);
    void SelfDocument();

    // The report Add To Report last chose: the preselection of the next one in this window.
    long currentReport_;
    QToolBar* toolbar_;
    QVBoxLayout* top_;
    spreadsheet::SpreadSheetEditor* editor_;
    QStatusBar* status_;
};

} // namespace humanhealth
