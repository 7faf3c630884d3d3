#pragma once

#include "app/ui/forms/dialogs/ValueEntryDialog.h"

// "Edit Cutoff": one number for the indicator cut-off editor.
class frmEditCutoff : public ValueEntryDialog {
    Q_OBJECT
public:
    explicit frmEditCutoff(QWidget* parent = nullptr);
    // value in and out (-1E+20 asks for a new one); canceled out.
    void ShowCutoffEditor(double& value, bool& canceled);
};
