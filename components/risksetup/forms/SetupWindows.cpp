#include "components/risksetup/forms/SetupWindows.h"

#include <QLayout>

namespace risksetup {

void FixedWindow(QDialog* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace risksetup
