#pragma once

// The custom-screening component's classes as the program creates them: the set-up shows the
// wizard's pages and the matching window, and its messages go to the program's message box.

#include "custom/setup/OstrelPages.h"

namespace ostrel {

// The pages as windows.
class WindowPages : public OstrelPages {
public:
    bool Startup() override;
    std::optional<SourceChoice> ChooseSource(const TablePicker& picker) override;
    std::optional<QString> OtherName(const QString& refusedName) override;
    std::optional<ColumnChoice> ChooseColumns(const QStringList& columnNames) override;
    bool MatchUp(std::vector<ecosetup::DistinctContaminant>& contaminants,
                 const std::vector<ecosetup::AnalyteChoice>& choices) override;
    void ShowMessage(const QString& text) override;
};

// Registers "Ostrel.SetupOstrel", "Ostrel.DeleteAnalysis" and "Ostrel.SingleCustomValue"; the program calls it once at
// start-up (a second call changes nothing).
void RegisterOstrelClasses();

} // namespace ostrel
