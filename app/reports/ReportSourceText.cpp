/*
 * Turns a report file into the source box's document and back into bytes, hiding from the file the
 * paragraph structure that keeps the box quick. Reading and pasting gather characters into runs
 * and put a marked paragraph end wherever a paragraph grows too long; copying drops those ends
 * again, and a save can do so by passing PieceBreaks to ReportTextBytes as the positions to omit.
 * The mark sits in the character format of the paragraph after the end, so text is inserted with
 * an explicit plain format to keep the mark from spreading. The layout depends on each paragraph's
 * user state holding its line count.
 */
#include "app/reports/ReportSourceText.h"

#include "app/reports/ReportPageForDisplay.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace reports {

namespace {

// The box's layout, which knows how many lines a paragraph shows before laying it out: the box
// counts an unlaid paragraph as one line, and each change of its width makes every paragraph
// unlaid again, so that its scroll bar would cover a sixty-fourth of the source.
class SourceBoxLayout final : public QPlainTextDocumentLayout {
public:
    explicit SourceBoxLayout(QTextDocument* document) : QPlainTextDocumentLayout(document)
    {
        // Every pass that makes the paragraphs unlaid ends in an update.
        connect(this, &QAbstractTextDocumentLayout::update, this, [this] { KeepLineCounts(); });
    }

    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        // The base class goes first, since it resets what it knows of the changed paragraphs; the
        // counts set below would otherwise be lost.
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        const QTextDocument* doc = document();
        // The last changed character decides where to stop: 5 characters added at 10 end at 14.
        // The floor of 0 covers a change that adds nothing at the very start.
        const QTextBlock last = doc->findBlock(std::max(0, from + charsAdded - 1));
        for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
            const int lines = SourceLinesOf(block.text());
            // The count is stored with the paragraph, so that KeepLineCounts can put it back after
            // a width change without going through the text again.
            block.setUserState(lines);
            if (block.lineCount() != lines)
                block.setLineCount(lines);
            if (block == last)
                break;
        }
    }

private:
    void KeepLineCounts()
    {
        // A paragraph whose user state was not set yet has -1 there and is passed over.
        for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
            if (block.userState() > 0 && block.lineCount() != block.userState())
                block.setLineCount(block.userState());
    }
};

// The character-format property of a paragraph end the box made.
constexpr int kPieceBreakProperty = QTextFormat::UserProperty + 0x5ce;

QTextCharFormat PieceBreakFormat()
{
    QTextCharFormat format;
    format.setProperty(kPieceBreakProperty, true);
    return format;
}

// The text gathered goes in at cursor, and the next piece of its line starts after a paragraph
// end the box makes.
void BreakThePiece(QTextCursor& cursor, QString& gathered)
{
    cursor.insertText(gathered, QTextCharFormat());
    gathered.resize(0);
    // The format goes to the new paragraph, not to the one just filled, which is why
    // FollowsPieceBreak looks at the paragraph after the end.
    cursor.insertBlock(QTextBlockFormat(), PieceBreakFormat());
}

} // namespace

bool FollowsPieceBreak(const QTextBlock& block)
{
    return block.previous().isValid() && block.charFormat().hasProperty(kPieceBreakProperty);
}

std::vector<qsizetype> PieceBreaks(const QTextDocument& document)
{
    std::vector<qsizetype> breaks;
    // The first paragraph has no end before it. A paragraph end stands one position before the
    // next paragraph: with 4096 characters in the first piece, the second starts at 4097 and the
    // position noted is 4096.
    for (QTextBlock block = document.firstBlock().next(); block.isValid(); block = block.next())
        if (FollowsPieceBreak(block))
            breaks.push_back(block.position() - 1);
    return breaks;
}

SourceBoxEdit::SourceBoxEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        QTextCharFormat format = currentCharFormat();
        if (!format.hasProperty(kPieceBreakProperty))
            return;
        format.clearProperty(kPieceBreakProperty);
        setCurrentCharFormat(format);
    });
}

QMimeData* SourceBoxEdit::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    auto* data = new QMimeData;
    // Only plain text is offered, so the box's own paragraph ends cannot reach another program
    // through a richer format.
    data->setText(SourceTextBetween(*document(), selection.selectionStart(), selection.selectionEnd()));
    return data;
}

void SourceBoxEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText() || isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    InsertSourceText(cursor, source->text());
    // textCursor() gives a copy, so the box's own cursor moves to the end of the paste only when
    // the copy is set back.
    setTextCursor(cursor);
    ensureCursorVisible();
}

QString SourceTextBetween(const QTextDocument& document, int from, int to)
{
    // A cursor wants a document it may change, but this one only selects.
    QTextCursor selection(const_cast<QTextDocument*>(&document));
    selection.setPosition(from);
    selection.setPosition(to, QTextCursor::KeepAnchor);
    // The raw text keeps one character for each document position, so a position less from is an
    // index into it: with from at 100, a box's end at 4096 is character 3996.
    const QString raw = selection.selection().toRawText();
    std::vector<qsizetype> breaks;
    for (QTextBlock block = document.findBlock(from).next(); block.isValid() && block.position() - 1 < to;
         block = block.next())
        if (FollowsPieceBreak(block) && block.position() - 1 >= from)
            breaks.push_back(block.position() - 1 - from);
    QString text;
    text.reserve(raw.size());
    auto next = breaks.begin();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (next != breaks.end() && *next == i) {
            ++next;
            continue;
        }
        const QChar c = raw[i];
        text += c == QChar::ParagraphSeparator || c == QChar::LineSeparator ? QChar(u'\n') : c;
    }
    return text;
}

void InsertSourceText(QTextCursor& cursor, QStringView text)
{
    const QTextCharFormat plain;
    cursor.beginEditBlock();
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    // The line the text goes into has this much before it in its paragraph already.
    int lineChars = cursor.positionInBlock();
    QString run;
    // The length is tested before a character is added, so a line of exactly 4096 gets no break. A
    // line of 10000 pasted into an empty paragraph is parted after 4096 and 8192, and 1808
    // characters remain.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            run += QChar(QChar::ParagraphSeparator);
            lineChars = 0;
            continue;
        }
        if (lineChars >= kSourcePieceChars) {
            BreakThePiece(cursor, run);
            lineChars = 0;
        }
        run += c;
        ++lineChars;
    }
    cursor.insertText(run, plain);
    cursor.endEditBlock();
}

// An empty paragraph still counts as one line; three separators make four.
int SourceLinesOf(QStringView paragraph) { return int(paragraph.count(QChar(QChar::LineSeparator))) + 1; }

namespace {

std::unique_ptr<QTextDocument> DocumentWithoutLayout(const SourceBoxLook& look)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(look.font);
    document->setDefaultTextOption(look.option);
    return document;
}

} // namespace

std::unique_ptr<QTextDocument> NewSourceDocument(const SourceBoxLook& look)
{
    std::unique_ptr<QTextDocument> document = DocumentWithoutLayout(look);
    // The box needs a plain-text layout on its document, and the document owns the layout it is
    // given.
    document->setDocumentLayout(new SourceBoxLayout(document.get()));
    return document;
}

bool ReadSourceText(const QString& path, const SourceBoxLook& look, SourceText& source, QString* cause,
                    const std::function<void(qint64 read)>& progress)
{
    // The layout comes once the text is in: a layout lays out at once, and keeps, every paragraph
    // that one insertion falls into whole, as each piece of a long line does.
    std::unique_ptr<QTextDocument> document = DocumentWithoutLayout(look);
    // With undo on, the document would keep a record of the whole reading as well as the text.
    document->setUndoRedoEnabled(false);
    QTextCursor end(document.get());
    bool crlf = false;
    // The piece before ended in CR: an LF first in this one belongs to that line end.
    bool afterCr = false;
    int paragraphLines = 1;
    int paragraphChars = 0;
    const QTextCharFormat plain;
    QString text;
    const bool read = ReadReportInPieces(path, cause, [&](const QByteArray& piece, qint64 done, qint64) {
        text.resize(0);
        text.reserve(piece.size());
        for (const char byte : piece) {
            const uchar c = uchar(byte);
            // The CR has already written the line end, so the LF adds nothing but the knowledge
            // that the file uses CR LF. One such pair is enough to set it.
            if (c == '\n' && afterCr) {
                crlf = true;
                afterCr = false;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\n' || c == '\r') {
                // As the box reads a text: CR LF, LF and CR alone each end a line.
                if (paragraphLines >= kSourceLinesPerParagraph || paragraphChars >= kSourcePieceChars / 2) {
                    text += QChar(QChar::ParagraphSeparator);
                    paragraphLines = 1;
                    paragraphChars = 0;
                } else {
                    text += QChar(QChar::LineSeparator);
                    ++paragraphLines;
                }
                continue;
            }
            // The count includes earlier lines of the paragraph: a line of 3000 characters that
            // begins after 2000 others is parted after 2096 of its own.
            if (paragraphChars >= kSourcePieceChars) {
                BreakThePiece(end, text);
                paragraphLines = 1;
                paragraphChars = 0;
            }
            text += QChar(c);
            ++paragraphChars;
        }
        end.insertText(text, plain);
        if (progress)
            progress(done);
    });
    if (!read)
        return false;
    document->setDocumentLayout(new SourceBoxLayout(document.get()));
    document->setUndoRedoEnabled(true);
    // The insertions above marked the document as modified, though the user has changed nothing.
    document->setModified(false);
    // An object can only be moved away by the thread it belongs to, so this happens here, before
    // the document is handed over. Source is untouched if the reading failed.
    if (QCoreApplication* app = QCoreApplication::instance(); app && document->thread() != app->thread())
        document->moveToThread(app->thread());
    source.document = std::move(document);
    source.crlf = crlf;
    return true;
}

bool ReportTextBytes(QStringView text, std::optional<bool> crlf,
                     const std::function<bool(const QByteArray& piece)>& consume, qsizetype pieceBytes,
                     std::span<const qsizetype> omitted)
{
    auto nextOmitted = omitted.begin();
    const QByteArray lineEnd = crlf && *crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray bytes;
    bytes.reserve(pieceBytes + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only the next omitted position is compared, so the positions must rise; one out of order
        // would hold back those after it.
        if (nextOmitted != omitted.end() && *nextOmitted == i) {
            ++nextOmitted;
            continue;
        }
        const char16_t u = text[i].unicode();
        // Without crlf a paragraph separator is an ordinary character beyond 0xFF and becomes
        // "&#8233;". In either case an e with an acute accent stays the one byte E9, and the euro
        // sign becomes "&#8364;".
        if (crlf && (u == u'\n' || u == QChar::ParagraphSeparator || u == QChar::LineSeparator))
            bytes += lineEnd;
        else if (u <= 0xFF)
            bytes += char(u);
        else
            bytes += "&#" + QByteArray::number(u) + ';';
        // The last item may carry a piece up to 7 bytes past pieceBytes, which the 16 spare bytes
        // reserved above take in.
        if (bytes.size() >= pieceBytes) {
            if (!consume(bytes))
                return false;
            bytes.resize(0);
        }
    }
    // What is left goes out as a shorter last piece. An empty text succeeds without a call to
    // consume.
    return bytes.isEmpty() || consume(bytes);
}

} // namespace reports
