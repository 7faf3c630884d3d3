#pragma once

#include "platform/ui/UiServices.h"

#include <QStringList>

#include <deque>
#include <stdexcept>
#include <variant>
#include <vector>

namespace ui {

enum class QuestionKind { MessageBox, InputBox, OpenFile, SaveFile, Color, Font, Print, OpenDocument, Folder };

QString QuestionKindName(QuestionKind kind);

// One question as it was asked.
struct Question {
    QuestionKind kind = QuestionKind::MessageBox;
    QString text;            // message, prompt, or the URL of a document
    QString title;
    MsgButtons buttons = MsgButtons::OkOnly;
    MsgIcon icon = MsgIcon::None;
    MsgDefault defaultButton = MsgDefault::First;
    QString defaultText;     // input box default, a file dialog's default name, a folder dialog's first folder,
                             // a print dialog's proposed file
    QString initialFolder;   // the folder a file dialog starts in
    QString filter;          // file dialogs
    int filterIndex = 1;     // file dialogs
    QString printerName;     // the printer a print dialog starts on
    bool landscape = false;  // the orientation a print dialog starts with
};

// Thrown (after the failure has been recorded) when a question comes that the script does
// not answer, so that the code under test stops there instead of waiting for a person.
class UnexpectedQuestion : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A stand-in for the user: answers each question with the next scripted answer, which
// must be of the question's kind, and records every question. A question without a
// fitting answer is recorded as a failure and then either throws UnexpectedQuestion
// (the default) or is declined (Cancel where offered, else the last button; a cancelled
// dialog; an empty input), as chosen with DeclineUnexpected.
//
// ScriptedAnswererGuard.h turns the recorded failures and unused answers into test
// failures.
class ScriptedAnswerer final : public Services {
public:
    // Message box: the button to press; the text must contain expectedText when given,
    // and the button must be one the box offers.
    ScriptedAnswerer& AnswerMessage(MsgResult button, const QString& expectedText = {});
    // Input box: the text to type, or a cancel.
    ScriptedAnswerer& AnswerInput(const QString& text);
    ScriptedAnswerer& CancelInput();
    // File dialogs: the file chosen (and the filter pair in use), or a cancel.
    ScriptedAnswerer& AnswerOpenFile(const QString& path, int filterIndex = 1);
    ScriptedAnswerer& AnswerSaveFile(const QString& path, int filterIndex = 1);
    ScriptedAnswerer& CancelOpenFile();
    ScriptedAnswerer& CancelSaveFile();
    // Folder dialog: the folder chosen, or a cancel.
    ScriptedAnswerer& AnswerFolder(const QString& folder);
    ScriptedAnswerer& CancelFolder();
    ScriptedAnswerer& AnswerColor(const QColor& color);
    ScriptedAnswerer& CancelColor();
    ScriptedAnswerer& AnswerFont(const FontChoice& font);
    ScriptedAnswerer& CancelFont();
    ScriptedAnswerer& AnswerPrint(const PrintDialogResult& choice);
    ScriptedAnswerer& CancelPrint();
    // Opening a document: whether it succeeds.
    ScriptedAnswerer& AnswerOpenDocument(bool opened = true);

    // Unexpected questions are declined instead of throwing.
    void DeclineUnexpected(bool decline = true) { m_decline = decline; }

    const std::vector<Question>& Questions() const { return m_questions; }
    // What went wrong: unexpected questions, answers that do not fit.
    const QStringList& Failures() const { return m_failures; }
    // Scripted answers no question has used yet.
    int PendingAnswers() const { return int(m_answers.size()); }

    MsgResult MessageBox(const MessageBoxRequest& request) override;
    std::optional<QString> InputBox(const InputBoxRequest& request) override;
    FileDialogResult OpenFile(const FileDialogRequest& request) override;
    FileDialogResult SaveFile(const FileDialogRequest& request) override;
    std::optional<QString> ChooseFolder(const FolderDialogRequest& request) override;
    std::optional<QColor> ChooseColor(const ColorDialogRequest& request) override;
    std::optional<FontChoice> ChooseFont(const FontDialogRequest& request) override;
    PrintDialogResult ChoosePrinter(const PrintDialogRequest& request) override;
    bool OpenDocument(const QUrl& url) override;

private:
    struct MessageAnswer {
        MsgResult button;
        QString expectedText;
    };
    using Value = std::variant<MessageAnswer, std::optional<QString>, FileDialogResult, std::optional<QColor>,
                               std::optional<FontChoice>, PrintDialogResult, bool>;
    struct Answer {
        QuestionKind kind;
        Value value;
    };

    ScriptedAnswerer& Queue(QuestionKind kind, Value value);
    // Records the question and takes the next answer when it is of the question's kind.
    const Value* Take(const Question& question);
    void Fail(const QString& message);
    FileDialogResult FileQuestion(QuestionKind kind, const FileDialogRequest& request);

    std::deque<Answer> m_answers;
    Answer m_current{QuestionKind::MessageBox, false};
    std::vector<Question> m_questions;
    QStringList m_failures;
    bool m_decline = false;
};

} // namespace ui
