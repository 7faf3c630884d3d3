#pragma once

// What the options window's tests share.

#include <QString>
#include <QTest>
#include <QWidget>

namespace optionstest {

// Keeps a picture of the window in the folder PLEXA_KEEP_SCREENSHOTS names, when set.
inline void KeepWindow(QWidget& window, const QString& name)
{
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        window.grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
}

// Makes the window the active one, so that focus moves between its controls; other windows
// on the same display may take the activation back, so it asks again.
inline bool MakeActive(QWidget& window)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        window.raise();
        window.activateWindow();
        if (QTest::qWaitForWindowActive(&window, 1000))
            return true;
    }
    return false;
}

} // namespace optionstest
