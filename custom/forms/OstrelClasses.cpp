#include "custom/forms/OstrelClasses.h"

#include "custom/forms/CustomScreen.h"
#include "custom/forms/OstrelForms.h"
#include "custom/forms/SingleCustomValue.h"
#include "custom/forms/ViewCustomValues.h"
#include "custom/setup/DeleteAnalysis.h"
#include "custom/setup/SetupOstrel.h"
#include "components/risksetup/forms/frmContaminantMatching.h"
#include "ecological/setup/RegistrationRules.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QApplication>

namespace ostrel {

namespace {

QWidget* Owner()
{
    return QApplication::activeWindow();
}

risksetup::MatchingWindowLook MatchingLook()
{
    risksetup::MatchingWindowLook look;
    look.title = QStringLiteral("Contaminant Identification Results");
    look.introduction =
        QStringLiteral("Plexa has attempted to match your contaminants with contaminants found in source file by "
                       "Name and/or CAS number.  Accept (register) or modify the results below as needed");
    look.introductionMinimumWidth = 600;
    look.centred = true;
    return look;
}

} // namespace

bool WindowPages::Startup()
{
    frmOstrelStartup page(Owner());
    page.ShowPage();
    return !page.Canceled;
}

std::optional<SourceChoice> WindowPages::ChooseSource(const TablePicker& picker)
{
    frmOstrelFileName page(picker, Owner());
    page.ShowPage();
    if (page.Canceled)
        return std::nullopt;
    return SourceChoice{page.DataFileName, page.FileType, page.ImportTableName, page.AnalysisName};
}

std::optional<QString> WindowPages::OtherName(const QString& refusedName)
{
    frmOstrelNameAlreadyExists page(Owner());
    page.AnalysisName = refusedName;
    page.InitializeForm();
    page.ShowPage();
    if (page.Canceled)
        return std::nullopt;
    return page.AnalysisName;
}

std::optional<ColumnChoice> WindowPages::ChooseColumns(const QStringList& columnNames)
{
    frmColumnDefinitionsForOstrel page(Owner());
    page.SetColumnFields(columnNames);
    page.ShowPage();
    if (page.Canceled)
        return std::nullopt;
    return ColumnChoice{page.NamesColumnIndex(), page.CasNumbersColumnIndex()};
}

bool WindowPages::MatchUp(std::vector<ecosetup::DistinctContaminant>& contaminants,
                          const std::vector<ecosetup::AnalyteChoice>& choices)
{
    ecosetup::RegistrationRules rules(contaminants, choices);
    risksetup::frmContaminantMatching window(rules, MatchingLook(), Owner());
    if (!window.ShowReview())
        return false;
    const std::vector<ecosetup::DistinctContaminant>& decided = rules.Contaminants();
    for (std::size_t i = 0; i < contaminants.size() && i < decided.size(); ++i) {
        contaminants[i].registered = decided[i].registered;
        contaminants[i].chosen = decided[i].chosen;
    }
    return true;
}

void WindowPages::ShowMessage(const QString& text)
{
    ui::MsgBox(text);
}

void RegisterOstrelClasses()
{
    com::Registry& registry = com::Registry::Instance();
    registry.Register(QString::fromLatin1(kSetupOstrelClassId), [] {
        return std::shared_ptr<QObject>(std::make_shared<SetupOstrel>(std::make_shared<WindowPages>()));
    });
    registry.RegisterType<DeleteAnalysis>(QString::fromLatin1(kDeleteAnalysisClassId));
    registry.RegisterType<SingleCustomValue>(QString::fromLatin1(kSingleCustomValueClassId));
    registry.RegisterType<ViewCustomValues>(QString::fromLatin1(kViewCustomValuesClassId));
    registry.RegisterType<CustomScreen>(QString::fromLatin1(kCustomScreenClassId));
}

} // namespace ostrel
