#pragma once

// An addition of several writes to one report page that goes in whole or not at all. A report
// page is an ordinary file appended to call by call; a write that fails part-way (a full disk)
// would leave a table cut in the middle of a cell, and the next call would write on after it.

#include <QString>

namespace quillet {

// While it lives, the first failure of the writing (a line, a table or a picture of any writer
// of this process) is kept here instead of being told, and Finish puts the page back as it was
// when the addition began. On the user-interface thread, where the reports are written.
class PageAddition {
public:
    explicit PageAddition(QString page);
    ~PageAddition();
    PageAddition(const PageAddition&) = delete;
    PageAddition& operator=(const PageAddition&) = delete;

    // True when everything went in. Else the page is cut back to its length before the addition
    // and cause says why (the system's words: "No space left on device").
    bool Finish(QString* cause);

    // Keeps cause in the addition under way (the first only) and returns true; false when none
    // is under way, and the caller tells the failure itself.
    static bool Keep(const QString& cause);

private:
    const QString m_page;
    qint64 m_length = -1;
    QString m_cause;
    bool m_failed = false;
    PageAddition* const m_outer;
};

} // namespace quillet
