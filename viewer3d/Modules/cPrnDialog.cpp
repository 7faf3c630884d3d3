#include "viewer3d/Modules/cPrnDialog.h"

namespace viewer3d {

namespace {

// Empty until the viewer's dialog chose one.
QString& ChosenPrinter()
{
    static QString name;
    return name;
}

} // namespace

QString cPrnDialog::CurrentPrinterName()
{
    return ChosenPrinter().isEmpty() ? ui::ProgramPrinterName() : ChosenPrinter();
}

bool cPrnDialog::ShowPrinterDialog(const QString& proposedFile)
{
    ui::PrintDialogRequest request;
    request.printerName = CurrentPrinterName();
    request.proposedFile = proposedFile;
    m_choice = ui::CurrentServices().ChoosePrinter(request);
    if (m_choice.cancelled)
        return false;
    if (!m_choice.printerName.isEmpty())
        ChosenPrinter() = m_choice.printerName;
    return true;
}

} // namespace viewer3d
