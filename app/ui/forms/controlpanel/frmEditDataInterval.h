#pragma once

#include "app/ui/forms/dialogs/ValueEntryDialog.h"

// "Edit Data Level": one number for the data-level list.
class frmEditDataInterval : public ValueEntryDialog {
    Q_OBJECT
public:
    explicit frmEditDataInterval(QWidget* parent = nullptr);
    // value in and out (-1E+20 asks for a new one); canceled out.
    void ShowLevelEditor(double& value, bool& canceled);
};
