#pragma once

// The layout the one-name prompts share: a caption above a text box, OK and Cancel below it,
// a fixed size, centred on the screen.

#include <QString>

class QDialog;
class QLineEdit;
class QPushButton;

struct NamePromptControls {
    QLineEdit* Text = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};

// Lays the prompt out on dialog; the buttons carry the given object names.
NamePromptControls LayOutNamePrompt(QDialog& dialog, const QString& caption, const char* okName,
                                    const char* cancelName);
