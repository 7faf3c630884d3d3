#pragma once

// The report viewer's HTML source box: the text it holds, made from the report file beside the
// user-interface thread, and the limit of what it holds.
//
// The box lays out one paragraph at a time, and a paragraph costs it a layout object of its own
// whenever the box changes width, however short the paragraph is: a page of two million lines
// took a gigabyte and many seconds that way. So the file's lines go into the box's document in
// paragraphs of many lines, the lines of a paragraph parted by line separators (which the box
// shows as line ends, and which the save writes as the file's line ends, as it writes paragraph
// ends): the box then holds little more than the text itself.
//
// A paragraph's layout costs in proportion to its length, and a page may be one line of a hundred
// megabytes: a line longer than a piece is parted into paragraphs of a piece each. The paragraph
// ends the box makes are not in the file: they carry a mark of their own in their character
// format, which moves with them through every edit and its undo, and the save joins the
// paragraphs they part. A paragraph end the user types carries no mark, wherever it is typed.

#include <QFont>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCharFormat>
#include <QTextOption>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QMimeData;
class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace reports {

// The largest report file the source box takes: its text takes two bytes a character in the
// box, and saving an edit takes a copy of it, so that a page of this size already needs more
// than half a gigabyte; beyond it the user is told to use a text editor.
constexpr qint64 kSourceBoxLimitBytes = 100'000'000;

// The file's lines to a paragraph of the box.
constexpr int kSourceLinesPerParagraph = 64;

// The characters of a paragraph of the box at most: a longer line goes on in the next one. Short
// lines share a paragraph while it holds fewer than half as many.
constexpr int kSourcePieceChars = 4096;

// How the box shows its text: its document's default font and text option.
struct SourceBoxLook {
    QFont font;
    QTextOption option;
};

// The source of a report as the box holds it.
struct SourceText {
    std::unique_ptr<QTextDocument> document;
    // The file's lines end in CR LF: so do the lines the save writes.
    bool crlf = false;
};

// An empty document for the box, with its look and its layout.
std::unique_ptr<QTextDocument> NewSourceDocument(const SourceBoxLook& look);

// The report file's text (its bytes as ISO-8859-1) as a document for the source box, read in
// pieces; progress is told the bytes read. Made on any thread (beside the user-interface thread,
// which pulses meanwhile), the document belongs to the application's thread once it is made.
// False, with the cause, when the file cannot be read.
bool ReadSourceText(const QString& path, const SourceBoxLook& look, SourceText& source, QString* cause = nullptr,
                    const std::function<void(qint64 read)>& progress = {});

// The paragraph end before block is one the box made in a long line, not one of the file's.
bool FollowsPieceBreak(const QTextBlock& block);

// The positions in the document's raw text of the paragraph ends the box made, in order: the save
// leaves them out.
std::vector<qsizetype> PieceBreaks(const QTextDocument& document);

// The source box. What the user types goes in without the mark of a paragraph end the box made:
// in an empty paragraph after one, the box would type with its format, and a paragraph end typed
// there would be taken for the box's and joined at the save. A copy holds the text as the file
// has it, without the box's paragraph ends; a paste parts its long lines into pieces as the
// reading does, so that a line cut and pasted back is saved as it was, and a long line pasted
// costs the box no more than one read.
class SourceBoxEdit : public QPlainTextEdit {
public:
    explicit SourceBoxEdit(QWidget* parent = nullptr);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// The document's text from position from to position to as the file holds it: the paragraph ends
// the box made left out, every other one and every line separator an LF.
QString SourceTextBetween(const QTextDocument& document, int from, int to);

// Inserts text (lines ending in LF, CR LF or CR) at cursor as one edit, a line longer than a piece
// parted as the reading parts it.
void InsertSourceText(QTextCursor& cursor, QStringView text);

// A text in the report's encoding: the characters of ISO-8859-1 as themselves, every other one
// as a character reference. With crlf given, the text is the box's and its lines are written as
// the save writes them: every paragraph end and line separator becomes the line end (CR LF when
// *crlf, else LF), as does an LF. One pass, piece by piece: consume is handed each piece of
// about pieceBytes bytes, and stops the pass by returning false. The characters at the positions
// omitted (in order) are left out.
bool ReportTextBytes(QStringView text, std::optional<bool> crlf,
                     const std::function<bool(const QByteArray& piece)>& consume, qsizetype pieceBytes = 1 << 20,
                     std::span<const qsizetype> omitted = {});

// The number of lines the box shows for a paragraph of its document (its line separators and
// one), which it knows before it lays the paragraph out.
int SourceLinesOf(QStringView paragraph);

} // namespace reports
