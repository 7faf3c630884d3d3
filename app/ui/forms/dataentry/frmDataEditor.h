#pragma once

// The data-entry family: the data editor, the table picker, contaminant inclusion and
// addition, and the information windows on samples, duplicates and contaminants.

#include "app/ui/logic/dataentry/DataEditorSession.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
namespace ui {
class EditableGridView;
}

// "Data Editor": the rows of one workspace table in an editable grid, one contaminant's at a
// time (ByContaminant) or every row. The caller sets the properties, calls ShowEditor (modal;
// it returns after Submit, Cancel or the close box), reads EditingWasCanceled and calls
// UnloadDataEditor. The work is done by uilogic::DataEditorSession; this window holds the
// controls and forwards to it.
class frmDataEditor : public QDialog {
    Q_OBJECT
public:
    explicit frmDataEditor(QWidget* parent = nullptr);
    ~frmDataEditor() override;

    // Submit, Check Errors, the contaminant list, the check box and Delete Record are off
    // while the user enters a new row.
    void BehaviorWhenAddingNewData(bool userIsAddingNewData);
    void SetProgressBar(QProgressBar* bar);
    void RemoveLastRowIfItsBlank() { m_session.RemoveLastRowIfItsBlank(); }
    void SetUpdateLabel(QLabel* label);
    bool ErrorsExist() const { return false; }
    bool EditingWasCanceled() const { return m_session.EditingWasCanceled; }
    void UnloadDataEditor();
    bool ByContaminant() const { return m_session.ByContaminant; }
    void SetByContaminant(bool value) { m_session.ByContaminant = value; }
    bool AutomaticErrorChecking() const { return m_session.AutomaticErrorChecking; }
    void SetAutomaticErrorChecking(bool value) { m_session.AutomaticErrorChecking = value; }
    void SetRowsOfRefusedValuesMayBeLeftOut(bool value) { m_session.RowsOfRefusedValuesMayBeLeftOut = value; }
    long NumberOfDataImportColumns() const { return m_session.NumberOfDataImportColumns; }
    void SetNumberOfDataImportColumns(long value) { m_session.NumberOfDataImportColumns = value; }
    // Rows and columns are 1-based.
    void ChangeCellColor(bool errorColor, long row, long column) { m_session.ChangeCellColor(errorColor, row, column); }
    bool CheckTheCellEntry(const QString& value, long column, long row, long field)
    {
        return m_session.CheckTheCellEntry(value, column, row, field);
    }
    void ErrorMessageLabelControl(long row, long column, QLabel* label);
    long PrimaryDataColumn(long role) const { return m_session.PrimaryDataColumn(role); }
    void SetPrimaryDataColumn(long role, long value);
    void SetFieldIndicesToSuppress(long index, long value);
    long ChemicalIdNumber() const { return m_session.ChemicalIdNumber; }
    void SetChemicalIdNumber(long value) { m_session.ChemicalIdNumber = value; }
    QString RecordSetName() const { return m_session.RecordSetName; }
    void SetRecordSetName(const QString& value) { m_session.RecordSetName = value; }
    void SetCasNumbers(long index, const QString& value);
    QString CasNumbers(long index) const;
    long DetectColumn() const { return m_detectColumn; }
    void SetDetectColumn(long value) { m_detectColumn = value; }
    long CasNumberColumn() const { return m_casNumberColumn; }
    void SetCasNumberColumn(long value) { m_casNumberColumn = value; }
    double NorthingMaximum() const { return m_northingMaximum; }
    void SetNorthingMaximum(double value) { m_northingMaximum = value; }
    double NorthingMinimum() const { return m_northingMinimum; }
    void SetNorthingMinimum(double value) { m_northingMinimum = value; }
    double EastingMinimum() const { return m_eastingMinimum; }
    void SetEastingMinimum(double value) { m_eastingMinimum = value; }
    double EastingMaximum() const { return m_eastingMaximum; }
    void SetEastingMaximum(double value) { m_eastingMaximum = value; }
    // Writes the grid back for the contaminant shown (or every row); false after its message.
    bool UpdateRecordSet();
    void SetVerticalColumn(long value) { m_verticalColumn = value; }
    void SetNorthingColumn(long value) { m_northingColumn = value; }
    void SetEastingColumn(long value) { m_eastingColumn = value; }
    void SetMediaName(const QString& value) { m_session.MediaName = value; }
    void SetMediaColumnIndex(long value) { m_mediaColumnIndex = value; }
    void SetNamesColumnIndex(long value) { m_namesColumnIndex = value; }
    void ShowEditor();
    double VerticalMinimum() const { return m_verticalMinimum; }
    void SetVerticalMinimum(double value) { m_verticalMinimum = value; }
    double VerticalMaximum() const { return m_verticalMaximum; }
    void SetVerticalMaximum(double value) { m_verticalMaximum = value; }
    void SetContaminantNames(long index, const QString& value);
    void SetChemicalIdNumbers(long index, long value);
    dao::Database PlexaFile() const { return m_session.PlexaFile; }
    void SetPlexaFile(const dao::Database& db) { m_session.PlexaFile = db; }
    // Ctrl+C: the selected block to the clipboard, TAB between cells, CR between rows.
    void CopyFromGrid();
    // Ctrl+V without the check: the clipboard's text from the current cell on.
    uilogic::DataEditorSession::PasteResult PasteContentsOfTheClipBoardToTheSGGRid();
    // Stores the error number of a cell and, for a number above 0, its message.
    static void SetTheErrorArrays(std::vector<std::vector<long>>& errorPointers, long errorId, long row, long column,
                                  runtime::Array1<QString>& errorMessages, const QString& errorMessage);
    bool CheckEntriesWithinARange(long rowStart, long rowEnd, long columnStart, long columnEnd,
                                  bool justStopIfAnErrorExists, bool showProgressForm)
    {
        return m_session.CheckEntriesWithinARange(rowStart, rowEnd, columnStart, columnEnd, justStopIfAnErrorExists,
                                                  showProgressForm);
    }
    // The 1-based row and column whose spans hold (x, y) in the grid's viewport; -1 where none.
    void CellWhereMouseClickHappened(int x, int y, long& rowId, long& columnId) const;

    // The controls, for the program's procedures and tests.
    uilogic::DataEditorSession& Session() { return m_session; }
    ui::EditableGridView* Grid() const { return m_grid; }
    QComboBox* Combo1() const { return m_combo; }
    QCheckBox* CheckBox1() const { return m_checkBox; }
    QLabel* Label1() const { return m_label; }
    QLabel* lblCAS() const { return m_lblCas; }
    QLineEdit* Text1() const { return m_text; }
    QPushButton* Command1() const { return m_submit; }
    QPushButton* cmdUpdate() const { return m_check; }
    QPushButton* Command2() const { return m_cancel; }
    QPushButton* cmdDelete() const { return m_delete; }
    QStatusBar* StatusBar1() const { return m_statusBar; }

    void Combo1_Click(int position);
    void CheckBox1_Click();
    void Command1_Click();
    void cmdUpdate_Click();
    void Command2_Click();
    void cmdDelete_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    void FillTheContaminantCombo();
    void PasteAndCheckTheClipBoard();
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void OnMouseDown(int x, int y);
    void OnMouseMove(int x, int y);

    uilogic::DataEditorSession m_session;
    std::unique_ptr<runtime::ProgressSink> m_statusSink;
    bool m_controlKeyIsDown = false;
    bool m_fillingTheCombo = false;
    bool m_revertingTheCombo = false;
    bool m_settingTheCheckBox = false;
    bool m_unloadIsAllowed = false;
    QPointer<QProgressBar> m_progressBar;
    QPointer<QLabel> m_updateLabel;
    long m_detectColumn = 0, m_casNumberColumn = 0, m_verticalColumn = 0, m_northingColumn = 0, m_eastingColumn = 0;
    long m_mediaColumnIndex = 0, m_namesColumnIndex = 0;
    double m_verticalMinimum = 0, m_verticalMaximum = 0, m_northingMaximum = 0, m_northingMinimum = 0;
    double m_eastingMinimum = 0, m_eastingMaximum = 0;

    QComboBox* m_combo;
    QCheckBox* m_checkBox;
    QLabel* m_label;
    QLabel* m_lblCas;
    QLineEdit* m_text;
    ui::EditableGridView* m_grid;
    QPushButton* m_submit;
    QPushButton* m_check;
    QPushButton* m_cancel;
    QPushButton* m_delete;
    QStatusBar* m_statusBar;
};
