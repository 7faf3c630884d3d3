#pragma once

// The custom values in an editable spreadsheet: the window hosts the spreadsheet editor, its
// toolbar prints, copies, writes a file, exports to a workbook and adds the grid to a report.

#include "custom/OstrelComponent.h"

#include <QDialog>
#include <QObject>

#include <vector>

class QPushButton;
class QToolBar;

namespace spreadsheet {
class SpreadSheetEditor;
}

namespace ostrel {

class frmGeneralSpreadsheet : public QDialog {
    Q_OBJECT
public:
    explicit frmGeneralSpreadsheet(QWidget* parent = nullptr);

    com::ReportHandOver Reports;
    long ReportId = 0;
    QString UserFormCaption;
    dao::Recordset* RecordsetToShow = nullptr;
    std::vector<qint32> FieldsToSuppress;        // entries from index 1
    std::vector<qint32> FieldsToBeFixedColumns;  // entries from index 1
    qint32 NumberOfFixedRows = 1;
    bool ReadOnly = false;

    // Fills the grid and shows the window modally.
    void LaunchTheSpreadSheet();
    // The toolbar's commands by key ("ExportToExcel", "Copy", "AddToReport", "CopyToFloppy",
    // "PrintTool").
    void ToolbarButtonClick(const QString& key);

    spreadsheet::SpreadSheetEditor* Editor() const { return m_editor; }
    QToolBar* Toolbar() const { return m_toolbar; }
    QAction* ToolbarButton(const QString& key) const;
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    void PlaceControls();

    QToolBar* m_toolbar;
    spreadsheet::SpreadSheetEditor* m_editor;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

class ViewCustomValues : public QObject, public IViewCustomValues {
    Q_OBJECT
public:
    com::ReportHandOver& Reports() override { return m_reports; }
    void setRecordSet(dao::Recordset* rows) override { m_rows = rows; }
    void setFieldsToBeFixed(qint32 index, qint32 field) override { Set(m_fixed, index, field); }
    void setFieldsToSuppress(qint32 index, qint32 field) override { Set(m_suppressed, index, field); }
    void setUserCaption(const QString& caption) override { m_caption = caption; }
    qint32 NumberOfFixedRows() const override { return m_fixedRows; }
    void setNumberOfFixedRows(qint32 rows) override { m_fixedRows = rows; }
    void setReadOnly(bool readOnly) override { m_readOnly = readOnly; }
    void setMakeAutoDocumentationAvailable(bool available) override { m_autoDocumentation = available; }
    void ViewCustomValuesInASpreadSheet() override;

private:
    // A write above the list's end grows it to reach the index; a negative index stores nothing.
    static void Set(std::vector<qint32>& list, qint32 index, qint32 value);

    com::ReportHandOver m_reports;
    dao::Recordset* m_rows = nullptr;
    std::vector<qint32> m_fixed{0};
    std::vector<qint32> m_suppressed{0};
    QString m_caption;
    qint32 m_fixedRows = 0;
    bool m_readOnly = false;
    bool m_autoDocumentation = false;
};

} // namespace ostrel
