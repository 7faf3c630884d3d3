/*
 * Shows the progress of long work in a small window whose life is tied to a sink. Open creates and
 * shows the window and returns the sink; the worker reports through it, and destroying it unloads
 * the window. Until then the form ignores attempts to close it.
 */
#include "app/ui/forms/dataentry/frmDataEditorProgressForm.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/ui/EventsWithinWork.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

namespace {

class ProgressWindowSink final : public runtime::ProgressSink {
public:
    explicit ProgressWindowSink(frmDataEditorProgressForm* form) : m_form(form) {}
    // The window may already be gone with its parent, so the pointer is tested first.
    ~ProgressWindowSink() override
    {
        if (m_form) {
            m_form->hide();
            m_form->UnloadTheForm();
        }
    }
    void SetStatusText(const QString& text, int) override
    {
        if (!m_form)
            return;
        m_form->lblMessage()->setText(text);
        m_form->lblMessage()->repaint();
        // The work holds the event loop, so events are handled here to keep the window painted.
        ui::HandleEventsWithinWork();
    }
    void SetPercent(double percent) override
    {
        if (m_form)
            m_form->Progress()->setValue(int(runtime::HeldPercent(percent)));
    }
    // Nothing to do: the window leaves with the sink, not at the end of a stage.
    void EndProgress() override {}
    void KeepPainting() override { ui::HandleEventsWithinWork(); }

private:
    // Becomes null by itself when the form is deleted elsewhere.
    QPointer<frmDataEditorProgressForm> m_form;
};

} // namespace

frmDataEditorProgressForm::frmDataEditorProgressForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmDataEditorProgressForm");
    // Gives a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(439, 65);
    m_message = new QLabel(this);
    m_message->setObjectName("lblMessage");
    m_message->setGeometry(24, 8, 169, 25);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName("Progress");
    m_progress->setGeometry(24, 32, 393, 17);
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
}

void frmDataEditorProgressForm::UnloadTheForm()
{
    // Has to come before close(), whose event is ignored otherwise.
    m_unloadIsAllowed = true;
    close();
    // Deletion waits for the event loop, so the running call can still finish on the object.
    deleteLater();
}

void frmDataEditorProgressForm::closeEvent(QCloseEvent* event)
{
    if (!m_unloadIsAllowed)
        event->ignore();
}

std::unique_ptr<runtime::ProgressSink> frmDataEditorProgressForm::Open(const QString& caption, QWidget* parent)
{
    auto* form = new frmDataEditorProgressForm(parent);
    form->setWindowTitle(caption);
    form->lblMessage()->setText("0%");
    form->Progress()->setValue(0);
    modMiscellaneousCode::CenterTheForm(form);
    form->show();
    form->lblMessage()->repaint();
    return std::make_unique<ProgressWindowSink>(form);
}
