#pragma once

// What long work on a report page tells the user: a page of hundreds of megabytes takes seconds
// to write, read or copy, and the status bar says meanwhile what is done and how far it has got.

#include "platform/runtime/Progress.h"

#include <QString>

#include <atomic>

namespace quillet {

// Work on a page that may take long. Once it has gone on for a pulse, the status bar's main
// text says what it does and how far it has got ("Writing the report . . . 37%") and follows it
// at every pulse; work that ends before a pulse shows nothing. The work tells how far it is from
// any thread (work that runs beside the user-interface thread too); the text changes on the
// user-interface thread, in its pulses.
class PageProgress {
public:
    // total: the amount of the whole work (rows, bytes); 0 or less shows the phrase alone.
    PageProgress(QString phrase, qint64 total);
    PageProgress(const PageProgress&) = delete;
    PageProgress& operator=(const PageProgress&) = delete;

    void Reached(qint64 done) { m_done.store(done, std::memory_order_relaxed); }

    // How often page work has changed the status text in this process.
    static quint64 TextsShown();

private:
    void Show();

    const QString m_phrase;
    const qint64 m_total;
    std::atomic<qint64> m_done{0};
    QString m_shown;
    // Last, so that it goes first: no pulse runs Show on a half-destroyed object.
    runtime::ScopedPulseAction m_pulse{[this] { Show(); }};
};

// A report command of the user's. Page work that has told of itself in the status bar while the
// command ran leaves it there: at the command's end the status bar shows endText (the program's
// ready text). Commands run within commands leave that to the outermost.
class PageCommand {
public:
    explicit PageCommand(QString endText);
    ~PageCommand();
    PageCommand(const PageCommand&) = delete;
    PageCommand& operator=(const PageCommand&) = delete;

private:
    const QString m_endText;
    const quint64 m_shownBefore;
    const bool m_outermost;
};

} // namespace quillet
