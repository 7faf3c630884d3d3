/*
 * Builds the data editor's window and passes what the user does to the session, which holds the
 * grid model and does the loading, checking and storing. The grid view counts rows and columns
 * from 0 and the session from 1, so the handlers add 1 on the way in. Text still being typed into
 * a cell is committed before the session submits, checks, deletes or changes contaminant.
 * ShowEditor blocks in exec() until a handler hides the window; the object then stays readable
 * until UnloadDataEditor lets it really close.
 */
#include "app/ui/forms/dataentry/frmDataEditor.h"

#include "platform/ui/WindowPlacement.h"

#include "app/ui/forms/dataentry/frmDataEditorProgressForm.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/ui/EditableGridView.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WidgetProgressSink.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

// The two constants are declared in separate classes, so without this line a change to one alone
// would still compile.
static_assert(uilogic::DataEditorGridModel::NewRowRole == ui::EditableGridView::NewRowRole,
              "the grid view and the editor's cells must agree on the new-row line");

namespace {

using ui::Twips;

// In pixels, while the buttons' x and width are divided from twips in place: 1410 / 15 gives 94.
constexpr int kButtonHeight = 24;

// Stores a value at any index from the lower bound up, so a caller can fill a list without sizing
// it first. An index below the lower bound is dropped silently.
template <class T>
void LetGrowing(runtime::Array1<T>& array, long index, const T& value)
{
    if (index < array.LBound())
        return;
    // Only the upper bound moves: an array ending at 3 that is written at 5 is extended to 5 in
    // one step, and the values already held stay.
    if (index > array.UBound())
        array.ReDimPreserve(index);
    array(index) = value;
}

} // namespace

// Sets up in three stages: the controls, the callbacks through which the session reaches the
// window, then the signals. The geometry given here is only a start, because resizeEvent places
// the grid, the button row and the status bar.
frmDataEditor::frmDataEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmDataEditor");
    setWindowTitle("Data Editor");
    // 810 by 561 pixels, at 15 twips to the pixel.
    resize(12150 / 15, 8415 / 15);

    m_combo = new QComboBox(this);
    m_combo->setObjectName("Combo1");
    m_combo->setGeometry(Twips(120, 120, 3675, 315));
    m_checkBox = new QCheckBox("Automatic Error Checking", this);
    m_checkBox->setObjectName("CheckBox1");
    // Puts the box to the right of its caption.
    m_checkBox->setLayoutDirection(Qt::RightToLeft);
    m_checkBox->setGeometry(Twips(3840, 120, 2295, 315));
    // The caption in this font is wider than the box was drawn.
    m_checkBox->resize(std::max(m_checkBox->width(), m_checkBox->sizeHint().width()), m_checkBox->height());
    m_label = new QLabel("(none)", this);
    m_label->setObjectName("Label1");
    m_label->setWordWrap(true);
    // A label does not paint its own background by default, so the yellow set below would not show
    // without this.
    m_label->setAutoFillBackground(true);
    QPalette yellow = m_label->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    m_label->setPalette(yellow);
    m_label->setGeometry(Twips(120, 480, 3675, 405));
    m_lblCas = new QLabel("CAS Number", this);
    m_lblCas->setObjectName("lblCAS");
    m_lblCas->setGeometry(Twips(3840, 480, 1075, 285));
    m_text = new QLineEdit(this);
    m_text->setObjectName("Text1");
    m_text->setGeometry(Twips(4920, 480, 1215, 315));
    // The caption in this font may be wider than the label was drawn, as the check box's is;
    // the CAS box keeps its gap to it.
    const int casGap = m_text->x() - m_lblCas->geometry().right();
    // The gap has to be measured before this resize, since widening the label moves its right
    // edge.
    m_lblCas->resize(std::max(m_lblCas->width(), m_lblCas->sizeHint().width()), m_lblCas->height());
    // The box is only ever pushed to the right; if the caption fits, it stays where it was drawn.
    m_text->move(std::max(m_text->x(), m_lblCas->geometry().right() + casGap), m_text->y());
    m_grid = new ui::EditableGridView(this);
    m_grid->setObjectName("Grid");
    // The model belongs to the session and not to the view, which is why the destructor detaches
    // it.
    m_grid->setModel(&m_session.Grid());
    m_session.Grid().SetAllowAddNew(true);
    m_submit = new QPushButton("Submit", this);
    m_submit->setObjectName("Command1");
    m_check = new QPushButton("Check Errors", this);
    m_check->setObjectName("cmdUpdate");
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("Command2");
    m_delete = new QPushButton("Delete Record", this);
    m_delete->setObjectName("cmdDelete");
    // The y of 0 is provisional: resizeEvent moves the four buttons below the grid and keeps their
    // x and width.
    m_submit->setGeometry(360 / 15, 0, 1410 / 15, kButtonHeight);
    m_check->setGeometry(2040 / 15, 0, 1410 / 15, kButtonHeight);
    m_cancel->setGeometry(3840 / 15, 0, 1410 / 15, kButtonHeight);
    m_delete->setGeometry(6720 / 15, 0, 1455 / 15, kButtonHeight);
    // Push buttons in a dialog are auto-default, so Enter in the CAS box could otherwise press one
    // of them.
    for (QPushButton* button : {m_submit, m_check, m_cancel, m_delete})
        button->setAutoDefault(false);
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName("StatusBar1");
    m_statusBar->setSizeGripEnabled(false);
    m_statusSink = std::make_unique<ui::WidgetProgressSink>(m_statusBar);

    // The session knows no widgets; it asks, reports and repaints through these callbacks.
    uilogic::DataEditorSession::Host& host = m_session.WindowHost();
    host.Message = [](const QString& text) { ui::MsgBox(text); };
    host.Confirm = [](const QString& text) { return ui::MsgBox(text, ui::MsgButtons::YesNo) == ui::MsgResult::Yes; };
    // The session receives the sink that owns the progress window, so letting go of the sink is
    // what closes that window.
    host.OpenProgressWindow = [this](const QString& caption) {
        return frmDataEditorProgressForm::Open(caption, this);
    };
    // Only borrowed by the session; m_statusSink keeps the ownership.
    host.StatusBar = m_statusSink.get();
    // Still false while ShowEditor loads the rows, because the window appears only with the exec()
    // after it.
    host.IsShown = [this] { return isVisible(); };
    host.Redraw = [this] { m_grid->viewport()->update(); };

    // This signal also comes when code changes the index, hence the flags raised around such
    // changes.
    connect(m_combo, &QComboBox::currentIndexChanged, this, &frmDataEditor::Combo1_Click);
    connect(m_checkBox, &QCheckBox::clicked, this, &frmDataEditor::CheckBox1_Click);
    connect(m_submit, &QPushButton::clicked, this, &frmDataEditor::Command1_Click);
    connect(m_check, &QPushButton::clicked, this, &frmDataEditor::cmdUpdate_Click);
    connect(m_cancel, &QPushButton::clicked, this, &frmDataEditor::Command2_Click);
    connect(m_delete, &QPushButton::clicked, this, &frmDataEditor::cmdDelete_Click);
    connect(m_grid, &ui::EditableGridView::CellEdited, this,
            [this](int row, int col) { m_session.CellEditEnded(row + 1, col + 1); });
    // The session hears of the new row before the controls go off; at the end the order is
    // reversed.
    connect(m_grid, &ui::EditableGridView::NewRowEntryStarted, this, [this] {
        m_session.NewRowEntryStarted();
        BehaviorWhenAddingNewData(true);
    });
    connect(m_grid, &ui::EditableGridView::NewRowEntryEnded, this, [this](bool added) {
        BehaviorWhenAddingNewData(false);
        m_session.NewRowEntryEnded(added);
    });
    connect(m_grid, &ui::EditableGridView::KeyDown, this, &frmDataEditor::OnKeyDown);
    connect(m_grid, &ui::EditableGridView::KeyUp, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Control)
            m_controlKeyIsDown = false;
    });
    connect(m_grid, &ui::EditableGridView::MouseDown, this, &frmDataEditor::OnMouseDown);
    connect(m_grid, &ui::EditableGridView::MouseMove, this, &frmDataEditor::OnMouseMove);
    modMiscellaneousCode::CenterTheForm(this);
}

frmDataEditor::~frmDataEditor()
{
    // The session, and the model in it, is destroyed before the base class deletes the child
    // widgets, so the view must let go of the model first.
    m_grid->setModel(nullptr);
}

// Cancel is not in the list, so the user can still leave in the middle of a new row.
void frmDataEditor::BehaviorWhenAddingNewData(bool userIsAddingNewData)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_submit, m_check, m_combo, m_checkBox, m_delete})
        control->setEnabled(!userIsAddingNewData);
    // By whole table the list stays off whatever happens.
    if (!m_session.ByContaminant)
        m_combo->setEnabled(false);
}

void frmDataEditor::SetProgressBar(QProgressBar* bar)
{
    m_progressBar = bar;
}

void frmDataEditor::SetUpdateLabel(QLabel* label)
{
    m_updateLabel = label;
}

void frmDataEditor::UnloadDataEditor()
{
    // Must be set before close(), which runs closeEvent at once and would otherwise only hide the
    // window as a cancel.
    m_unloadIsAllowed = true;
    close();
}

void frmDataEditor::ErrorMessageLabelControl(long row, long column, QLabel* label)
{
    // When the session has no answer for the cell, the label keeps its previous text.
    if (const std::optional<QString> text = m_session.ErrorMessageFor(row, column); text && label)
        label->setText(*text);
}

void frmDataEditor::SetPrimaryDataColumn(long role, long value)
{
    LetGrowing(m_session.PrimaryDataColumn, role, value);
}

void frmDataEditor::SetFieldIndicesToSuppress(long index, long value)
{
    LetGrowing(m_session.FieldIndicesToSuppress, index, value);
}

void frmDataEditor::SetCasNumbers(long index, const QString& value)
{
    LetGrowing(m_session.CasNumbers, index, value);
}

// Gives an empty string outside the list, so UpdateRecordSet can ask for a contaminant for which
// no CAS number was set.
QString frmDataEditor::CasNumbers(long index) const
{
    const runtime::Array1<QString>& cas = m_session.CasNumbers;
    return index >= cas.LBound() && index <= cas.UBound() ? cas(index) : QString();
}

void frmDataEditor::SetContaminantNames(long index, const QString& value)
{
    LetGrowing(m_session.ContaminantNames, index, value);
}

void frmDataEditor::SetChemicalIdNumbers(long index, long value)
{
    LetGrowing(m_session.ChemicalIdNumbers, index, value);
}

bool frmDataEditor::UpdateRecordSet()
{
    // Text still in the cell editor is not yet in the model and would be missing from what is
    // written.
    m_grid->CommitPendingEdit();
    // The position counts from 0 as the combo does, while the lists are read from 1: position 2
    // uses ContaminantNames(3).
    const long position = m_session.CurrentContaminantPosition + 1;
    // The whole table has no contaminant, so this returns before the name list is indexed.
    if (!m_session.ByContaminant)
        return m_session.UpdateRecordSet(0, QString(), QString(), QString());
    return m_session.UpdateRecordSet(m_session.ChemicalIdNumber, m_session.ContaminantNames(position),
                                     CasNumbers(position), m_session.MediaName);
}

void frmDataEditor::FillTheContaminantCombo()
{
    // Clearing the combo and adding its first item both change the current index and run
    // Combo1_Click at once; the flag keeps that from reaching the session as a choice.
    m_fillingTheCombo = true;
    m_combo->clear();
    for (long i = m_session.ContaminantNames.LBound(); i <= m_session.ContaminantNames.UBound(); ++i)
        m_combo->addItem(m_session.ContaminantNames(i));
    m_combo->setCurrentIndex(0);
    m_fillingTheCombo = false;
}

// Returns without showing anything if the session refuses the lists. Otherwise the controls are
// set for the mode first, then the rows are loaded, and only then does the window open.
void frmDataEditor::ShowEditor()
{
    if (!m_session.CheckTheLists())
        return;
    if (m_session.ByContaminant) {
        FillTheContaminantCombo();
        m_combo->setEnabled(true);
        m_lblCas->show();
        m_text->show();
    } else {
        // The single "All" entry would also run Combo1_Click when it is added.
        m_fillingTheCombo = true;
        m_combo->clear();
        m_combo->addItem("All");
        m_combo->setEnabled(false);
        m_fillingTheCombo = false;
        m_text->hide();
        m_lblCas->hide();
    }
    m_settingTheCheckBox = true;
    m_checkBox->setChecked(m_session.AutomaticErrorChecking);
    m_settingTheCheckBox = false;
    m_session.LoadForShowing();
    if (m_session.ByContaminant)
        m_text->setText(m_session.CurrentCasNumber());
    // Removes any text the loading left in the status bar before the user sees it.
    m_statusBar->clearMessage();
    // Blocks until hide() is called by Submit, Cancel, Esc or the close box.
    exec();
    // The hidden window lives on after this call, so the session's database handle is dropped here
    // and PlexaFile() gives an empty one from now on.
    m_session.PlexaFile = dao::Database();
}

void frmDataEditor::Combo1_Click(int position)
{
    // Position -1 comes from clearing the combo, and the current position means nothing has
    // changed.
    if (position < 0 || position == m_session.CurrentContaminantPosition || m_fillingTheCombo || m_revertingTheCombo)
        return;
    m_grid->CommitPendingEdit();
    // The CAS box still shows the number of the contaminant being left, so that is the text handed
    // over. A result of true means the change did not go through: going from 0 to 2, the combo is
    // put back to 0.
    if (m_session.ChooseContaminant(position, m_text->text())) {
        // Setting the index back runs this handler again, and the flag ends that inner call.
        m_revertingTheCombo = true;
        m_combo->setCurrentIndex(int(m_session.CurrentContaminantPosition));
        m_revertingTheCombo = false;
        return;
    }
    m_text->setText(m_session.CurrentCasNumber());
}

void frmDataEditor::CheckBox1_Click()
{
    if (m_settingTheCheckBox)
        return;
    m_session.AutomaticErrorChecking = m_checkBox->isChecked();
    // Switching on checks the whole grid at once; switching off runs nothing and leaves the grid
    // as it is.
    if (m_session.AutomaticErrorChecking) {
        m_grid->CommitPendingEdit();
        m_session.CheckTheWholeGrid(true, true, false);
    }
}

void frmDataEditor::Command1_Click()
{
    m_grid->CommitPendingEdit();
    // A failed submit leaves the window open with its contents, and ShowEditor does not return
    // yet.
    if (m_session.Submit(m_text->text()))
        hide();
}

void frmDataEditor::cmdUpdate_Click()
{
    m_grid->CommitPendingEdit();
    // The same check as the check box starts, but the automatic setting stays as it is.
    m_session.CheckTheWholeGrid(true, true, false);
}

void frmDataEditor::Command2_Click()
{
    // The cell being typed in is not committed here, unlike in the other button handlers.
    m_session.Cancel();
    hide();
}

void frmDataEditor::cmdDelete_Click()
{
    m_grid->CommitPendingEdit();
    const int row = m_grid->Row();
    // The row is negative when the grid has no current cell, and then nothing is deleted. Grid row
    // 0 is the session's record 1.
    if (row >= 0)
        m_session.DeleteRecord(row + 1);
}

// Esc in a dialog ends here, so it counts as Cancel and the session learns of it.
void frmDataEditor::reject()
{
    Command2_Click();
}

void frmDataEditor::closeEvent(QCloseEvent* event)
{
    if (m_unloadIsAllowed) {
        event->accept();
        return;
    }
    // The close box is Cancel: the window only hides, so the caller can still read it.
    event->ignore();
    Command2_Click();
}

// Lays out from the combo's place and height. With the combo at y 8 and 21 high, a window 561 high
// and a status bar of 20, the grid starts at 8 + 84 = 92 and is 561 - 8 - 126 - 20 = 407 high.
// That leaves 42 pixels for the buttons between grid and status bar.
void frmDataEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isMinimized())
        return;
    const int comboTop = m_combo->y();
    const int comboHeight = m_combo->height();
    const int statusHeight = m_statusBar->sizeHint().height();
    const int gridTop = comboTop + 4 * comboHeight;
    // A very low window would give a negative height, so it stops at 0.
    const int gridHeight = std::max(0, height() - comboTop - 6 * comboHeight - statusHeight);
    m_grid->setGeometry(0, gridTop, width(), gridHeight);
    for (QPushButton* button : {m_submit, m_check, m_cancel, m_delete})
        button->move(button->x(), gridTop + gridHeight + 50 / 15);
    m_statusBar->setGeometry(0, height() - statusHeight, width(), statusHeight);
}

void frmDataEditor::CopyFromGrid()
{
    const ui::EditableGridView::CellRange block = m_grid->Selection();
    // With nothing selected the clipboard keeps what it held.
    if (block.IsEmpty())
        return;
    const QString text =
        m_session.CopyFromGrid(block.firstRow + 1, block.firstCol + 1, block.lastRow + 1, block.lastCol + 1);
    if (QClipboard* clipboard = QApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}

uilogic::DataEditorSession::PasteResult frmDataEditor::PasteContentsOfTheClipBoardToTheSGGRid()
{
    QClipboard* clipboard = QApplication::clipboard();
    // Needs a current cell within the model's own rows; otherwise an empty result is returned and
    // nothing is pasted.
    if (!clipboard || m_grid->Row() < 0 || m_grid->Col() < 0 || m_grid->Row() >= m_session.Grid().Rows())
        return {};
    return m_session.PasteContentsOfTheClipBoardToTheSGGRid(clipboard->text(), m_grid->Row() + 1, m_grid->Col() + 1);
}

void frmDataEditor::PasteAndCheckTheClipBoard()
{
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard || m_grid->Row() < 0 || m_grid->Col() < 0 || m_grid->Row() >= m_session.Grid().Rows())
        return;
    // The cell is remembered so that it can be made current again after the paste and its check,
    // whatever they do to the grid.
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    m_session.PasteAndCheckTheClipBoard(clipboard->text(), row + 1, col + 1);
    m_grid->SetCurrentCell(row, col);
}

// Row and column index the vectors directly, from 0. With error 4 at row 2, column 3, the text
// goes to errorMessages(4) and the cell holds 4. A number of 0 or less changes only the cell and
// leaves the messages alone.
void frmDataEditor::SetTheErrorArrays(std::vector<std::vector<long>>& errorPointers, long errorId, long row,
                                      long column, runtime::Array1<QString>& errorMessages,
                                      const QString& errorMessage)
{
    if (errorId != 0 && errorId > 0) {
        if (errorId > errorMessages.UBound())
            errorMessages.ReDimPreserve(errorId);
        if (errorId >= errorMessages.LBound())
            errorMessages(errorId) = errorMessage;
    }
    // A cell outside the vectors is skipped, though its message has been stored by then.
    if (row >= 0 && std::size_t(row) < errorPointers.size() && column >= 0 &&
        std::size_t(column) < errorPointers[std::size_t(row)].size())
        errorPointers[std::size_t(row)][std::size_t(column)] = errorId;
}

// Both outputs stay -1 on a miss. The spans include both ends, so on a shared border the earlier
// one wins: with rows at 0 and 20, each 20 high, y = 20 gives row 1.
void frmDataEditor::CellWhereMouseClickHappened(int x, int y, long& rowId, long& columnId) const
{
    rowId = -1;
    columnId = -1;
    for (int r = 0; r < m_grid->Rows(); ++r) {
        const int top = m_grid->RowPos(r);
        if (y < top || y > top + m_grid->RowHeight(r))
            continue;
        for (int c = 0; c < m_grid->Cols(); ++c) {
            const int left = m_grid->ColPos(c);
            if (x >= left && x <= left + m_grid->ColWidth(c)) {
                rowId = r + 1;
                columnId = c + 1;
                return;
            }
        }
    }
}

void frmDataEditor::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Control) {
        m_controlKeyIsDown = true;
        return;
    }
    // Control counts if its own key press was seen or if the event carries it as a modifier.
    const bool control = m_controlKeyIsDown || modifiers.testFlag(Qt::ControlModifier);
    if (key == Qt::Key_C && control)
        CopyFromGrid();
    else if (key == Qt::Key_V && control)
        PasteAndCheckTheClipBoard();
}

void frmDataEditor::OnMouseDown(int x, int y)
{
    if (m_grid->HitTest(x, y) == ui::EditableGridView::HitNothing)
        return;
    int row = -1;
    int col = -1;
    m_grid->CellAt(x, y, row, col);
    // A hit on a row but on no column makes the first column current.
    if (row >= 0)
        m_grid->SetCurrentCell(row, std::max(0, col));
}

void frmDataEditor::OnMouseMove(int x, int y)
{
    // While a new row is being entered the message label is left alone.
    if (m_grid->HitTest(x, y) != ui::EditableGridView::HitCell || m_session.AddingANewRow)
        return;
    int row = -1;
    int col = -1;
    m_grid->CellAt(x, y, row, col);
    // Rows beyond those of the model have no messages to look up.
    if (row < m_session.Grid().Rows())
        ErrorMessageLabelControl(row + 1, col + 1, m_label);
}
