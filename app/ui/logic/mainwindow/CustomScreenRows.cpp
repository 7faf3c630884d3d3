#include "app/ui/logic/mainwindow/CustomScreenRows.h"

#include "app/risk/modRiskFunctions.h"
#include "app/workspace/ProgramState.h"

#include <QStringList>

namespace uilogic {

namespace {

template <class T>
T EntryOr(const runtime::Array1<T>& a, long i, T otherwise)
{
    return i >= a.LBound() && i <= a.UBound() ? a(i) : otherwise;
}

} // namespace

CustomScreenSelection CustomScreenRows(ProgramState& s, bool griddedResult, qint32 statistic)
{
    CustomScreenSelection selection;
    const modRiskFunctions::SelectionConcentrations concentrations =
        modRiskFunctions::ConcentrationsOfSelection(s, griddedResult, statistic, 6);
    if (concentrations.PooledGrid) {
        selection.message = modRiskFunctions::PooledGridHasNoConcentrationText();
        selection.show = false;
        return selection;
    }
    QStringList leftOut;
    for (std::size_t k = 0; k < concentrations.Contaminants.size(); ++k) {
        const long contaminant = concentrations.Contaminants[k];
        const QString name = EntryOr(s.ContaminantNames, contaminant, QString());
        const modRiskFunctions::Representative& value = concentrations.Values[k];
        if (!value.Available()) {
            leftOut << modRiskFunctions::LeftOutEntry(name, value);
            continue;
        }
        selection.rows.push_back(CustomScreenRow{value.Value, EntryOr(s.ContaminantMatchIndices, contaminant, 0L), name});
    }
    if (!leftOut.isEmpty()) {
        selection.message = modRiskFunctions::LeftOutForWantOfConcentrationText(leftOut);
        selection.show = !selection.rows.empty();
    }
    return selection;
}

} // namespace uilogic
