#include "app/ui/forms/controlpanel/frmEditDataInterval.h"

frmEditDataInterval::frmEditDataInterval(QWidget* parent) : ValueEntryDialog("Edit Data Level", "Data Level", parent) { setObjectName("frmEditDataInterval"); }

void frmEditDataInterval::ShowLevelEditor(double& value, bool& canceled) { canceled = !AskForValue(value); }
