#pragma once

// The user's clicks and keys as the display sends them. The test library's own clicks and keys
// are delivered at once, inside the call; these are queued on the program's connection to the X
// display like a real user's, so that they arrive only when the program next lets user input in,
// and wait while it holds it back. Each returns false where the program does not run on an X
// display (the test then has nothing to show).

#include <QPoint>

class QWindow;

namespace testsupport {

bool DisplayHasInput();
// A press or a release of the left button at `at`, in the window's own coordinates.
bool QueueButton(QWindow* window, QPoint at, bool press);
// A press or a release of the key of the X keysym given (0xff51 is the left arrow), sent to the
// window that has the keyboard.
bool QueueKey(QWindow* window, unsigned keysym, bool press);

} // namespace testsupport
