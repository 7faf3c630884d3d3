#pragma once

// Copy and paste of grid cell blocks through the clipboard, and the Ctrl+C / Ctrl+V keys a
// host forwards from its grid, in the clipboard text of runtime/GridText.h: cells separated by
// tabs, every row ended by a line feed; pasted text may end its rows with CR, LF or CR LF.

#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;

namespace ui {
class EditableGrid;
}

namespace tamblor {

inline constexpr const char* kGridToClipBoardClassId = "Tamblor.GridToClipBoard";

// The key codes hosts pass, as Qt key events are mapped for these members.
inline constexpr qint32 kKeyCtrl = 17;
inline constexpr qint32 kKeyC = 67;
inline constexpr qint32 kKeyV = 86;

class GridToClipBoard : public QObject {
    Q_OBJECT
public:
    explicit GridToClipBoard(QObject* parent = nullptr);

    bool Pasted() const { return m_pasted; }
    void setPasted(bool value) { m_pasted = value; }

    void KeyUpResponse(qint32 alKeyCode);

    // Pastes the clipboard's text from the grid's current cell. Rows or columns the text needs
    // beyond the grid are added where allowed (a new last row is marked "(new)"), else the user
    // is told and nothing is pasted. The text box, when given, takes the current cell's new text.
    void PasteContentsOfTheClipBoardToTheMSFlexGrid(QObject* agrdMSFlexGrid, bool abAllowRowsToExpand,
                                                    bool abAllowColumnsToExpand, QLineEdit* atxtTextBox = nullptr);
    // The same with the text given rather than read from the clipboard.
    void PasteText(const QString& text, ui::EditableGrid& grid, bool abAllowRowsToExpand, bool abAllowColumnsToExpand,
                   QLineEdit* atxtTextBox = nullptr);

    QObject* MSFlexGrid() const;
    // Holds the grid when the object is an editable grid; any other object is ignored.
    void setMSFlexGrid(QObject* grid);

    void KeyDownResponse(qint32 alKeyCode, qint32 alRowSelectionStart, qint32 alRowSelectionEnd,
                         qint32 alColumnSelectionStart, qint32 alColumnSelectionEnd,
                         QLineEdit* atxtTextBoxSittingOnTheInitialPastePoint = nullptr);

    // The block between the two rows and the two columns (either order) to the clipboard.
    void CopyContentsOfAnMSFlexGridToTheClipboard(QObject* aMSFlexGrid, qint32 alRowStart, qint32 alRowEnd,
                                                  qint32 alColumnStart, qint32 alColumnEnd);

    // The text the copy puts on the clipboard; false with the cause when the block leaves the grid.
    static bool BlockText(const ui::EditableGrid& grid, qint32 rowStart, qint32 rowEnd, qint32 colStart,
                          qint32 colEnd, QString& text, QString& error);

private:
    bool m_pasted = false;
    bool m_ctrl = false;
    QPointer<ui::EditableGrid> m_grid;
};

} // namespace tamblor
