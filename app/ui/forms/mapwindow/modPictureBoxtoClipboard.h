#pragma once

class QWidget;

namespace modPictureBoxtoClipboard {

// Puts the window's image, as the screen shows it, on the clipboard as a bitmap: its client
// area when abClientAreaOnly, else the whole window from its outer corner, cut to the client
// area's size. Nothing is reported.
void CopyPictureBoxToClipboard(QWidget* aobjPictureBox, bool abClientAreaOnly);

} // namespace modPictureBoxtoClipboard
