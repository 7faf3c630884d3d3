#include "components/spreadsheet/SpreadSheetEditor.h"

#include "app/workspace/tables/modCommonDatabase.h"
#include "components/spreadsheet/modSupportingCode.h"
#include "components/tamblor/GridToClipBoard.h"
#include "components/tamblor/Tamblor.h"
#include "platform/com/ComRegistry.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace spreadsheet {

namespace {

constexpr qint32 kHidden = -1;
// The edit box's designed height: 285 twips.
constexpr int kBoxHeight = 19;

// The key codes the clipboard object knows: letters and digits as their characters, Ctrl 17.
qint32 KeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Control)
        return tamblor::kKeyCtrl;
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    return 0;
}

} // namespace

SpreadSheetEditor::SpreadSheetEditor(QWidget* parent)
    : QWidget(parent), m_grid(new ui::EditableGrid(this)), m_text(new QLineEdit(this)),
      m_clipboard(std::make_unique<tamblor::GridToClipBoard>())
{
    // A new grid as it was designed: two rows and two columns, the first of each fixed.
    m_grid->SetCols(2);
    m_grid->SetRows(2);
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(1);
    m_grid->setGeometry(rect());
    m_text->setGeometry(0, 0, 80, kBoxHeight);
    m_text->setFrame(false);
    m_text->raise();
    m_text->hide();
    m_clipboard->setMSFlexGrid(m_grid);

    connect(m_grid, &ui::EditableGrid::currentCellChanged, this, &SpreadSheetEditor::CurrentCellChanged);
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &SpreadSheetEditor::Scrolled);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &SpreadSheetEditor::Scrolled);
    connect(m_text, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    m_grid->installEventFilter(this);
}

SpreadSheetEditor::~SpreadSheetEditor() = default;

void SpreadSheetEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PlaceTextBoxOverTheCurrentCell();
}

void SpreadSheetEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_grid->setGeometry(rect());
    PlaceTextBoxOverTheCurrentCell();
}

std::optional<QString> SpreadSheetEditor::CellValue(qint32 alRow, qint32 alColumn) const
{
    if (alRow < 0 || alColumn < 0 || alRow >= m_grid->Rows() || alColumn >= m_grid->Cols())
        return std::nullopt;
    return m_grid->TextMatrix(alRow, alColumn);
}

void SpreadSheetEditor::setCellValue(qint32 alRow, qint32 alColumn, const QString& avCellValue)
{
    if (alRow < 0 || alColumn < 0)
        return;
    if (alRow >= m_grid->Rows())
        m_grid->SetRows(alRow + 1);
    if (alColumn >= m_grid->Cols())
        m_grid->SetCols(alColumn + 1);
    m_grid->SetTextMatrix(alRow, alColumn, avCellValue);
    // The box shows the cell it lies over, unless the user has typed there.
    if (alRow == m_boxRow && alColumn == m_boxCol && !m_typed)
        m_text->setText(avCellValue);
}

void SpreadSheetEditor::Clear()
{
    m_grid->Clear();
    if (!m_typed)
        m_text->clear();
}

void SpreadSheetEditor::CopyToClipboard(qint32 alRowStart, qint32 alRowEnd, qint32 alColumnStart, qint32 alColumnEnd)
{
    m_clipboard->CopyContentsOfAnMSFlexGridToTheClipboard(m_grid, alRowStart, alRowEnd, alColumnStart, alColumnEnd);
}

void SpreadSheetEditor::CopyGridContentsToFile()
{
    CommitEditBox();
    tamblor::Tamblor().WriteGridResultsToFile(m_grid);
}

void SpreadSheetEditor::ExportGridToExcel(qint32 alRowStart, qint32 alRowEnd, qint32 alColStart, qint32 alColEnd)
{
    const auto inRows = [this](qint32 r) { return r >= 0 && r <= m_grid->Rows() - 1; };
    const auto inCols = [this](qint32 c) { return c >= 0 && c <= m_grid->Cols() - 1; };
    if (!inRows(alRowStart) || !inRows(alRowEnd) || !inCols(alColStart) || !inCols(alColEnd))
        return;
    CommitEditBox();
    tamblor::Tamblor().ExportGridToExcel(m_grid, alRowStart, alRowEnd, alColStart, alColEnd);
}

qint32 SpreadSheetEditor::FixedCols() const { return m_grid->FixedCols(); }

void SpreadSheetEditor::setFixedCols(qint32 value)
{
    if (value >= 0 && value < m_grid->Cols())
        m_grid->SetFixedCols(value);
}

qint32 SpreadSheetEditor::FixedRows() const { return m_grid->FixedRows(); }

void SpreadSheetEditor::setFixedRows(qint32 value)
{
    if (value >= 0 && value < m_grid->Rows())
        m_grid->SetFixedRows(value);
}

void SpreadSheetEditor::PrintGrid(bool landscape)
{
    CommitEditBox();
    tamblor::Tamblor().WriteGridResultsToPrinter(m_grid, landscape);
}

void SpreadSheetEditor::setReadOnly(bool value)
{
    m_readOnly = value;
    m_text->setVisible(!value);
}

qint32 SpreadSheetEditor::Rows() const { return m_grid->Rows(); }

void SpreadSheetEditor::setRows(qint32 value)
{
    if (value < 1)
        return;
    if (m_grid->FixedRows() >= value)
        m_grid->SetFixedRows(value - 1);
    m_grid->SetRows(value);
}

qint32 SpreadSheetEditor::Cols() const { return m_grid->Cols(); }

void SpreadSheetEditor::setCols(qint32 value)
{
    if (value < 1)
        return;
    if (m_grid->FixedCols() >= value)
        m_grid->SetFixedCols(value - 1);
    m_grid->SetCols(value);
}

qint32 SpreadSheetEditor::Col() const { return m_grid->Col(); }

void SpreadSheetEditor::setCol(qint32 value)
{
    if (value < 0)
        return;
    if (value >= m_grid->Cols())
        m_grid->SetCols(value + 1);
    m_grid->SetCurrentCell(std::max(0, m_grid->Row()), value);
}

qint32 SpreadSheetEditor::Row() const { return m_grid->Row(); }

void SpreadSheetEditor::setRow(qint32 value)
{
    if (value < 0)
        return;
    if (value >= m_grid->Rows())
        m_grid->SetRows(value + 1);
    m_grid->SetCurrentCell(value, std::max(0, m_grid->Col()));
}

void SpreadSheetEditor::UpdateRecordSetNow()
{
    if (m_readOnly) {
        ui::MsgBox(QStringLiteral("Data is read only."));
        return;
    }
    // What the user typed last is part of the grid being written.
    CommitEditBox();
    bool ok = false;
    tamblor::Tamblor().UpdateRecordSetWithMSFLexGrid(m_grid, m_recordset, m_columnToField, ok);
}

void SpreadSheetEditor::ViewTheRecordSet(dao::Recordset* RecordsetToShow, const std::vector<qint32>& FieldsToBeFixedColumns,
                                         const std::vector<qint32>& FieldsToSuppress, qint32 mlNumberOfFixedRows)
{
    m_text->setVisible(!m_readOnly);
    if (!RecordsetToShow || !RecordsetToShow->IsOpen()) {
        ui::MsgBox(QStringLiteral("The recordset has not been set. You must pass a non-empty recordset to the spreadsheet."));
        return;
    }
    const qint32 count =
        modCommonDatabase::SureWayOfGettingRecordCountButTheRecordPointerIsPlacedAtTheFirstRecord(RecordsetToShow);
    if (count == 0) {
        ui::MsgBox(QStringLiteral("The recordset has no records. You must pass a non-empty recordset to the spreadsheet."));
        return;
    }
    if (count < 0) {
        ui::MsgBox(QStringLiteral("An error (the records could not be read) has occured while setting up the recordset "
                                  "editor.  Terminating."));
        return;
    }
    const qint32 fixedCount = FieldsToBeFixedColumns.size() > 1 ? qint32(FieldsToBeFixedColumns.size()) - 1 : 0;
    std::vector<qint32> fieldToColumn, columnToField;
    if (!SetUpFieldAndColumnMappings(RecordsetToShow->FieldCount(), FieldsToBeFixedColumns, FieldsToSuppress, kHidden,
                                     fieldToColumn, columnToField))
        return;
    m_recordset = RecordsetToShow;
    m_fixedFields = FieldsToBeFixedColumns.size() > 1 ? FieldsToBeFixedColumns : std::vector<qint32>{};
    m_suppressedFields = FieldsToSuppress.size() > 1 ? FieldsToSuppress : std::vector<qint32>{};
    m_fieldToColumn = fieldToColumn;
    m_columnToField = columnToField;

    // A new recordset: nothing typed for the old one carries over.
    m_boxRow = m_boxCol = -1;
    m_typed = false;
    bool ok = false;
    const QSignalBlocker quiet(m_grid);
    tamblor::Tamblor().PlaceRecordSetIntoAnMSFlexGrid(m_grid, m_recordset, mlNumberOfFixedRows, fixedCount,
                                                      m_fieldToColumn, kHidden, ok);
    for (int r = 0; r < m_grid->Rows(); ++r)
        m_grid->SetRowHeight(r, m_text->height());
    if (m_grid->FixedRows() < m_grid->Rows() && m_grid->FixedCols() < m_grid->Cols())
        m_grid->SetCurrentCell(m_grid->FixedRows(), m_grid->FixedCols());
    if (m_grid->Row() >= 0 && m_grid->Col() >= 0)
        m_text->setText(m_grid->TextMatrix(m_grid->Row(), m_grid->Col()));
    if (!m_readOnly)
        PlaceTextBoxOverTheCurrentCell();
}

void SpreadSheetEditor::CommitEditBox()
{
    if (m_readOnly || !m_typed)
        return;
    m_typed = false;
    if (m_boxRow < m_grid->FixedRows() || m_boxCol < m_grid->FixedCols() || m_boxRow >= m_grid->Rows() ||
        m_boxCol >= m_grid->Cols())
        return;
    m_grid->SetTextMatrix(m_boxRow, m_boxCol, m_text->text());
}

void SpreadSheetEditor::CurrentCellChanged(int, int, int, int)
{
    if (m_readOnly)
        return;
    CommitEditBox();
    PlaceTextBoxOverTheCurrentCell();
}

void SpreadSheetEditor::Scrolled()
{
    if (m_readOnly)
        return;
    CommitEditBox();
    PlaceTextBoxOverTheCurrentCell();
}

void SpreadSheetEditor::PlaceTextBoxOverTheCurrentCell()
{
    QWidget* viewport = m_grid->viewport();
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    if (row >= m_grid->FixedRows() && col >= m_grid->FixedCols() && row >= 0 && col >= 0) {
        const QPoint topLeft = viewport->mapTo(this, QPoint(m_grid->ColPos(col), m_grid->RowPos(row)));
        m_text->setGeometry(QRect(topLeft, QSize(m_grid->ColWidth(col), m_grid->RowHeight(row))));
        m_text->setText(m_grid->TextMatrix(row, col));
        m_typed = false;
        m_boxRow = row;
        m_boxCol = col;
    }
    // Hidden where its cell lies under the fixed rows or columns, or outside the grid's view.
    const int fixedRows = m_grid->FixedRows();
    const int fixedCols = m_grid->FixedCols();
    const QPoint origin = viewport->mapTo(this, QPoint(0, 0));
    const int right = fixedCols > 0 ? viewport->mapTo(this, QPoint(m_grid->ColPos(fixedCols - 1) +
                                                                        m_grid->ColWidth(fixedCols - 1), 0)).x()
                                    : origin.x();
    const int bottom = fixedRows > 0 ? viewport->mapTo(this, QPoint(0, m_grid->RowPos(fixedRows - 1) +
                                                                           m_grid->RowHeight(fixedRows - 1))).y()
                                     : origin.y();
    const QRect view(origin, viewport->size());
    const QRect box = m_text->geometry();
    m_text->setVisible(!m_readOnly && m_boxRow >= 0 && box.left() >= right && box.top() >= bottom &&
                       view.contains(box.topLeft()));
}

bool SpreadSheetEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const qint32 code = KeyCode(*key);
        if (event->type() == QEvent::KeyRelease) {
            m_clipboard->KeyUpResponse(code);
            return false;
        }
        const int row = m_grid->Row(), col = m_grid->Col();
        const int rowSel = m_grid->RowSel(), colSel = m_grid->ColSel();
        if (row == rowSel && col == colSel)
            m_clipboard->KeyDownResponse(code, 0, m_grid->Rows() - 1, 0, m_grid->Cols() - 1, m_text);
        else
            m_clipboard->KeyDownResponse(code, row, rowSel, col, colSel, m_text);
        // Ctrl+C and Ctrl+V are the clipboard object's: the grid does not copy a second time.
        if ((code == tamblor::kKeyC || code == tamblor::kKeyV) && (key->modifiers() & Qt::ControlModifier))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RegisterSpreadSheetClasses()
{
    com::Registry::Instance().RegisterType<SpreadSheetEditor>(QString::fromLatin1(kSpreadSheetEditorClassId));
}

} // namespace spreadsheet
