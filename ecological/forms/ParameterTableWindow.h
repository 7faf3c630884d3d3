#pragma once

// The frame the component's parameter editors share: a dialog with the result toolbar
// "Toolbar1" on top, acting on a table "MSFlexGrid1" that is never shown (each editor fills it
// from its boxes), and the list of the reports the toolbar appended to. An editor lays out its
// own boxes in Body(), below the toolbar.

#include "ecological/forms/modGridOutput.h"
#include "platform/com/ReportHandOver.h"

#include <QDialog>

class QAction;
class QToolBar;
class QVBoxLayout;

namespace ui {
class EditableGrid;
}

namespace ecological {

class ParameterTableWindow : public QDialog {
    Q_OBJECT
public:
    com::ReportHandOver& Reports() { return m_reports; }
    long NumberOfModifiedReports() const { return m_reports.NumberOfModifiedReports(); }
    bool ModifiedReports(long index, long& report) const { return m_reports.ModifiedReports(index, report); }

    QToolBar* Toolbar1() const { return m_toolbar; }
    // The toolbar's action of a key ("PrintTool", "AddToReport", ...); null for another key.
    QAction* ToolbarButton(const QString& key) const;
    ui::EditableGrid* Grid() const { return m_grid; }

signals:
    // Declared for the opener; never raised.
    void HTMLWasUpdated(long alReportId);

protected:
    // What sets one editor apart: its object name, caption and frame, and the default file
    // name and report heading of its table.
    struct Look {
        const char* objectName;
        const char* caption;
        Qt::WindowFlags flags;
        const char* csvName;
        const char* reportTitle;
    };
    ParameterTableWindow(QWidget* parent, const Look& look);

    // The window's column: the toolbar, then whatever the editor adds.
    QVBoxLayout* Body() const { return m_body; }

    com::ReportHandOver m_reports;
    ui::EditableGrid* m_grid;

private:
    modGridOutput::ResultGridOutput m_output;
    QToolBar* m_toolbar;
    QVBoxLayout* m_body;
};

}  // namespace ecological
