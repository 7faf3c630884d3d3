#include "app/risk/ProgramRiskBridge.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/workspace/ProgramState.h"
#include "custom/OstrelComponent.h"
#include "platform/com/ComRegistry.h"

ProgramState& ProgramRiskBridge::S() const
{
    return m_state ? *m_state : State();
}

bool ProgramRiskBridge::IsSetUp() const
{
    const ProgramState& s = S();
    if (!s.AnalysisTypes)
        return false;
    const qint32 analysis = s.AnalysisTypes->SelectedAnalysis();
    return analysis >= 4 && analysis <= s.AnalysisTypes->Number() && s.AnalysisTypes->Setup(analysis);
}

bool ProgramRiskBridge::RetrieveCustomCriterionValue(qint32 contaminantIndex, qint32& selectedField, double& value,
                                                     QString& fieldName)
{
    value = -1E+20;
    if (!IsSetUp())
        return false;
    ProgramState& s = S();
    const runtime::Array1<long>& keys = s.ContaminantMatchIndices;
    if (contaminantIndex < keys.LBound() || contaminantIndex > keys.UBound())
        return false;
    const auto single = com::CreateObject<ostrel::ISingleCustomValue>(QString::fromLatin1(ostrel::kSingleCustomValueClassId));
    if (!single)
        return false;
    clsAnalysisTypes& types = *s.AnalysisTypes;
    const qint32 analysis = types.SelectedAnalysis();
    bool ok = false;
    single->GetCustomCriteria(s.WorkspaceDatabase, qint32(keys(contaminantIndex)), types.Name(analysis),
                              types.NamesFieldIndex(analysis), types.CasNumberFieldIndex(analysis), selectedField,
                              value, fieldName, ok);
    if (ok)
        types.setSelectedCriteria(analysis, selectedField);
    return ok;
}
