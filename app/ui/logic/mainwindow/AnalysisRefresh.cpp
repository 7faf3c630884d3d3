#include "app/ui/logic/mainwindow/AnalysisRefresh.h"

#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"

namespace uilogic {

void RefreshAfterAnalysisChange(MainWindowSelectors& main, const AnalysisRefreshCalls& calls, ProgramState& s)
{
    if (s.AnalysisTypes) {
        const TableStatus loaded = modDatabaseOperations::LoadAnalysisTypeTable(s.WorkspaceDatabase, *s.AnalysisTypes);
        if (!loaded.ok() && calls.tell && !loaded.message().isEmpty())
            calls.tell(loaded.message());
        // The criterion column remembered per analysis starts again: the numbers may have moved.
        for (qint32 a = 0; a <= s.AnalysisTypes->Number(); ++a)
            s.AnalysisTypes->setSelectedCriteria(a, 0);
    }

    SelectorList& analytes = main.AnalyteComboBox();
    FillInTheAnalyteCombobox(analytes, s);
    if (!analytes.Items.isEmpty()) {
        analytes.ListIndex = 0;
        main.AnalyteComboBox_Click();
    }

    SelectorList& labels = main.LabelCombo();
    const QString notedLabel = labels.Text();
    FillInTheLabelComboBox(labels, s);

    const QString current = s.CurrentContaminantIndex > s.NumberOfContaminants
                                ? QStringLiteral("Pooled Data")
                                : (s.ContaminantNames.IsAllocated() && s.CurrentContaminantIndex >= s.ContaminantNames.LBound()
                                           && s.CurrentContaminantIndex <= s.ContaminantNames.UBound()
                                       ? s.ContaminantNames(s.CurrentContaminantIndex)
                                       : QString());
    const int shown = analytes.Items.indexOf(current);
    if (shown >= 0)
        analytes.ListIndex = shown;

    if (notedLabel == QLatin1String("(None)"))
        s.DataLabelChoice = labels.Items.size() - 1;
    if (s.DataLabelChoice >= 0 && s.DataLabelChoice < labels.Items.size())
        labels.ListIndex = static_cast<int>(s.DataLabelChoice);

    if (calls.applyRules)
        calls.applyRules();
    if (calls.redraw)
        calls.redraw();
}

} // namespace uilogic
