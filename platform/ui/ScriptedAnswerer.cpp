#include "platform/ui/ScriptedAnswerer.h"

#include <utility>

namespace ui {

namespace {

QString ResultName(MsgResult r)
{
    switch (r) {
    case MsgResult::Ok: return QStringLiteral("OK");
    case MsgResult::Cancel: return QStringLiteral("Cancel");
    case MsgResult::Abort: return QStringLiteral("Abort");
    case MsgResult::Retry: return QStringLiteral("Retry");
    case MsgResult::Ignore: return QStringLiteral("Ignore");
    case MsgResult::Yes: return QStringLiteral("Yes");
    case MsgResult::No: return QStringLiteral("No");
    }
    return {};
}

MsgResult DeclinedAnswer(MsgButtons buttons)
{
    const QList<MsgResult> offered = ButtonsOf(buttons);
    return offered.contains(MsgResult::Cancel) ? MsgResult::Cancel : offered.back();
}

FileDialogResult CancelledFile(const FileDialogRequest& request)
{
    FileDialogResult result;
    result.filterIndex = request.filterIndex;
    return result;
}

} // namespace

QString QuestionKindName(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::MessageBox: return QStringLiteral("message box");
    case QuestionKind::InputBox: return QStringLiteral("input box");
    case QuestionKind::OpenFile: return QStringLiteral("open-file dialog");
    case QuestionKind::SaveFile: return QStringLiteral("save-file dialog");
    case QuestionKind::Color: return QStringLiteral("colour dialog");
    case QuestionKind::Font: return QStringLiteral("font dialog");
    case QuestionKind::Print: return QStringLiteral("print dialog");
    case QuestionKind::OpenDocument: return QStringLiteral("document opening");
    case QuestionKind::Folder: return QStringLiteral("folder dialog");
    }
    return {};
}

ScriptedAnswerer& ScriptedAnswerer::Queue(QuestionKind kind, Value value)
{
    m_answers.push_back({kind, std::move(value)});
    return *this;
}

ScriptedAnswerer& ScriptedAnswerer::AnswerMessage(MsgResult button, const QString& expectedText)
{
    return Queue(QuestionKind::MessageBox, MessageAnswer{button, expectedText});
}

ScriptedAnswerer& ScriptedAnswerer::AnswerInput(const QString& text)
{
    return Queue(QuestionKind::InputBox, std::optional<QString>(text));
}

ScriptedAnswerer& ScriptedAnswerer::CancelInput() { return Queue(QuestionKind::InputBox, std::optional<QString>()); }

ScriptedAnswerer& ScriptedAnswerer::AnswerOpenFile(const QString& path, int filterIndex)
{
    return Queue(QuestionKind::OpenFile, FileDialogResult{false, path, filterIndex});
}

ScriptedAnswerer& ScriptedAnswerer::AnswerSaveFile(const QString& path, int filterIndex)
{
    return Queue(QuestionKind::SaveFile, FileDialogResult{false, path, filterIndex});
}

ScriptedAnswerer& ScriptedAnswerer::CancelOpenFile() { return Queue(QuestionKind::OpenFile, FileDialogResult{}); }

ScriptedAnswerer& ScriptedAnswerer::CancelSaveFile() { return Queue(QuestionKind::SaveFile, FileDialogResult{}); }

ScriptedAnswerer& ScriptedAnswerer::AnswerFolder(const QString& folder)
{
    return Queue(QuestionKind::Folder, std::optional<QString>(folder));
}

ScriptedAnswerer& ScriptedAnswerer::CancelFolder() { return Queue(QuestionKind::Folder, std::optional<QString>()); }

ScriptedAnswerer& ScriptedAnswerer::AnswerColor(const QColor& color)
{
    return Queue(QuestionKind::Color, std::optional<QColor>(color));
}

ScriptedAnswerer& ScriptedAnswerer::CancelColor() { return Queue(QuestionKind::Color, std::optional<QColor>()); }

ScriptedAnswerer& ScriptedAnswerer::AnswerFont(const FontChoice& font)
{
    return Queue(QuestionKind::Font, std::optional<FontChoice>(font));
}

ScriptedAnswerer& ScriptedAnswerer::CancelFont() { return Queue(QuestionKind::Font, std::optional<FontChoice>()); }

ScriptedAnswerer& ScriptedAnswerer::AnswerPrint(const PrintDialogResult& choice)
{
    PrintDialogResult accepted = choice;
    accepted.cancelled = false;
    return Queue(QuestionKind::Print, accepted);
}

ScriptedAnswerer& ScriptedAnswerer::CancelPrint() { return Queue(QuestionKind::Print, PrintDialogResult{}); }

ScriptedAnswerer& ScriptedAnswerer::AnswerOpenDocument(bool opened) { return Queue(QuestionKind::OpenDocument, opened); }

void ScriptedAnswerer::Fail(const QString& message)
{
    m_failures << message;
    if (!m_decline)
        throw UnexpectedQuestion(message.toStdString());
}

const ScriptedAnswerer::Value* ScriptedAnswerer::Take(const Question& question)
{
    m_questions.push_back(question);
    if (m_answers.empty() || m_answers.front().kind != question.kind) {
        QString message = QStringLiteral("Unexpected %1 \"%2\"").arg(QuestionKindName(question.kind), question.text);
        if (!question.title.isEmpty())
            message += QStringLiteral(" titled \"%1\"").arg(question.title);
        message += m_answers.empty() ? QStringLiteral(": no answer is left")
                                     : QStringLiteral(": the next answer is for a %1")
                                           .arg(QuestionKindName(m_answers.front().kind));
        Fail(message);
        return nullptr;
    }
    m_current = std::move(m_answers.front());
    m_answers.pop_front();
    return &m_current.value;
}

MsgResult ScriptedAnswerer::MessageBox(const MessageBoxRequest& request)
{
    Question q;
    q.kind = QuestionKind::MessageBox;
    q.text = request.text;
    q.title = request.title;
    q.buttons = request.buttons;
    q.icon = request.icon;
    q.defaultButton = request.defaultButton;
    const Value* value = Take(q);
    if (!value)
        return DeclinedAnswer(request.buttons);
    const auto& answer = std::get<MessageAnswer>(*value);
    if (!ButtonsOf(request.buttons).contains(answer.button)) {
        Fail(QStringLiteral("Message box \"%1\" offers no %2 button").arg(request.text, ResultName(answer.button)));
        return DeclinedAnswer(request.buttons);
    }
    if (!request.text.contains(answer.expectedText)) {
        Fail(QStringLiteral("Message box \"%1\" was asked where \"%2\" was expected")
                 .arg(request.text, answer.expectedText));
        return DeclinedAnswer(request.buttons);
    }
    return answer.button;
}

std::optional<QString> ScriptedAnswerer::InputBox(const InputBoxRequest& request)
{
    Question q;
    q.kind = QuestionKind::InputBox;
    q.text = request.prompt;
    q.title = request.title;
    q.defaultText = request.defaultText;
    const Value* value = Take(q);
    if (!value)
        return std::nullopt;
    return std::get<std::optional<QString>>(*value);
}

FileDialogResult ScriptedAnswerer::FileQuestion(QuestionKind kind, const FileDialogRequest& request)
{
    Question q;
    q.kind = kind;
    q.title = request.title;
    q.defaultText = request.defaultName;
    q.initialFolder = request.initialFolder;
    q.filter = request.filter;
    q.filterIndex = request.filterIndex;
    const Value* value = Take(q);
    if (!value)
        return CancelledFile(request);
    FileDialogResult result = std::get<FileDialogResult>(*value);
    if (result.cancelled)
        result.filterIndex = request.filterIndex;
    return result;
}

FileDialogResult ScriptedAnswerer::OpenFile(const FileDialogRequest& request)
{
    return FileQuestion(QuestionKind::OpenFile, request);
}

FileDialogResult ScriptedAnswerer::SaveFile(const FileDialogRequest& request)
{
    return FileQuestion(QuestionKind::SaveFile, request);
}

std::optional<QString> ScriptedAnswerer::ChooseFolder(const FolderDialogRequest& request)
{
    Question q;
    q.kind = QuestionKind::Folder;
    q.title = request.title;
    q.defaultText = request.initialFolder;
    const Value* value = Take(q);
    if (!value)
        return std::nullopt;
    return std::get<std::optional<QString>>(*value);
}

std::optional<QColor> ScriptedAnswerer::ChooseColor(const ColorDialogRequest& request)
{
    Question q;
    q.kind = QuestionKind::Color;
    q.title = request.title;
    q.defaultText = request.initial.name();
    const Value* value = Take(q);
    if (!value)
        return std::nullopt;
    return std::get<std::optional<QColor>>(*value);
}

std::optional<FontChoice> ScriptedAnswerer::ChooseFont(const FontDialogRequest& request)
{
    Question q;
    q.kind = QuestionKind::Font;
    q.title = request.title;
    q.defaultText = request.initial.name;
    const Value* value = Take(q);
    if (!value)
        return std::nullopt;
    return std::get<std::optional<FontChoice>>(*value);
}

PrintDialogResult ScriptedAnswerer::ChoosePrinter(const PrintDialogRequest& request)
{
    Question q;
    q.kind = QuestionKind::Print;
    q.title = request.setupOnly ? QStringLiteral("Print Setup") : QString();
    q.printerName = request.printerName;
    q.landscape = request.landscape;
    q.defaultText = request.proposedFile;
    const Value* value = Take(q);
    if (!value)
        return PrintDialogResult{};
    return std::get<PrintDialogResult>(*value);
}

bool ScriptedAnswerer::OpenDocument(const QUrl& url)
{
    Question q;
    q.kind = QuestionKind::OpenDocument;
    q.text = url.toString();
    const Value* value = Take(q);
    if (!value)
        return false;
    return std::get<bool>(*value);
}

} // namespace ui
