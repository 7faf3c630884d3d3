#pragma once

// What the options window's and the control's panels' tests share.

#include <QFontMetrics>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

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

// Whether a shown box shows its whole text from the first character, as it paints it: where
// its cursor stands, the text is not scrolled (the cursor stands the width of the text before
// it from where it stands at the start), and at the end the cursor lands the text's width from
// the start, inside the box. The cursor is left at the start.
inline ::testing::AssertionResult ShowsWhole(QLineEdit& box)
{
    const std::string text = box.text().toStdString();
    const QFontMetrics metrics(box.font());
    const auto cursorAt = [&box] {
        box.repaint();
        return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int position = box.cursorPosition();
    const int shown = cursorAt();
    box.home(false);
    const int start = cursorAt();
    if (std::abs(shown - start - metrics.horizontalAdvance(box.text().left(position))) > 1)
        return ::testing::AssertionFailure() << '"' << text << "\" is shown scrolled";
    box.end(false);
    const int end = cursorAt();
    box.home(false);
    cursorAt();
    const int width = metrics.horizontalAdvance(box.text());
    if (end - start < width - 1 || end >= box.width())
        return ::testing::AssertionFailure() << '"' << text << "\" (" << width << " px) does not fit a box "
                                             << box.width() << " px wide";
    return ::testing::AssertionSuccess();
}

} // namespace optionstest
