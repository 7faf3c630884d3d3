#pragma once

// The button row the small choice dialogs share: OK and Cancel at the right (cmdOK, cmdCancel).
// Either hides the dialog; canceled says which one it was.

class QBoxLayout;
class QDialog;
class QPushButton;

struct OkCancelButtons {
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};

// canceled belongs to dialog and lives as long as it.
OkCancelButtons AddHidingOkCancelRow(QDialog& dialog, QBoxLayout& layout, bool& canceled);
