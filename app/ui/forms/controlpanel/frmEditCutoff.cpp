#include "app/ui/forms/controlpanel/frmEditCutoff.h"

frmEditCutoff::frmEditCutoff(QWidget* parent) : ValueEntryDialog("Edit Cutoff", "Cutoff Value", parent) { setObjectName("frmEditCutoff"); }

void frmEditCutoff::ShowCutoffEditor(double& value, bool& canceled) { canceled = !AskForValue(value); }
