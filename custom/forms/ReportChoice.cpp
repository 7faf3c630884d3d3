#include "custom/forms/ReportChoice.h"

#include "components/quillet/IQuillet.h"
#include "ecological/forms/EcoSetupForms.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/UiServices.h"

#include <QWidget>

namespace ostrel {

modReportAddition::AdditionSteps WindowAdditionSteps(QWidget* window, QObject* grid)
{
    modReportAddition::AdditionSteps steps;
    steps.choose = [window](const QStringList& names, long preselected) -> std::optional<long> {
        ecological::frmHTMLOptions options(window);
        for (int i = 0; i < names.size(); ++i)
            options.setReportNames(i + 1, names[i]);
        options.ReportId = qint32(preselected);
        options.ShowHTMLOptions();
        const bool canceled = options.Canceled;
        const long chosen = options.ReportId;
        options.UnloadHTMLOptions();
        if (canceled)
            return std::nullopt;
        return chosen;
    };
    steps.write = [window, grid](const QString& file, QString& error) {
        const auto writer = com::CreateObject<quillet::IQuillet>(QString::fromLatin1(quillet::kQuilletClassId), &error);
        return writer && writer->MakeTableFromMSFlexGrid(file, window->windowTitle(), grid, &error);
    };
    steps.message = [](const QString& text) { ui::MsgBox(text); };
    return steps;
}

} // namespace ostrel
