#include "app/ui/logic/mainwindow/ContextSelectors.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/ui/logic/mainwindow/EnablementRules.h"
#include "app/workspace/clsMediaData.h"

namespace uilogic {

namespace {

constexpr qint32 ProfessionalJudgment = 8;

template <class A>
bool Has(const A& array, long i)
{
    return array.IsAllocated() && i >= array.LBound() && i <= array.UBound();
}

// Sets a list's position without leaving it past its end.
void Select(SelectorList& list, int index)
{
    list.ListIndex = index >= 0 && index < list.Items.size() ? index : (list.Items.isEmpty() ? -1 : 0);
}

} // namespace

std::vector<qint32> ListedAnalyses(const clsAnalysisTypes& types, const clsMediaData& media)
{
    std::vector<qint32> listed;
    for (qint32 a = 1; a <= types.Number(); ++a) {
        if (!types.Setup(a))
            continue;
        if (a == 2 && !media.MediaAreAvailableForHumanHealth())
            continue;
        if (a == 3 && !media.MediaAreAvailableForEcological())
            continue;
        listed.push_back(a);
    }
    return listed;
}

long ComboBoxIndexFromMediaId(const clsMediaData& media)
{
    const qint32 current = media.MediaID();
    if (current < 1 || current > 9 || !media.MediaIsAvailable(current))
        return -1;
    long count = 0;
    for (qint32 m = 1; m <= current; ++m)
        count += media.MediaIsAvailable(m) ? 1 : 0;
    return count - 1;
}

qint32 MediaIdFromComboBoxIndex(int listIndex, const clsMediaData& media)
{
    int position = -1;
    for (qint32 m = 1; m <= 9; ++m) {
        if (!media.MediaIsAvailable(m))
            continue;
        if (++position == listIndex)
            return m;
    }
    return 0;
}

void SetTheAnalysisTypeFromTheComboBox(clsAnalysisTypes& types, const clsMediaData& media, int listIndex)
{
    const std::vector<qint32> listed = ListedAnalyses(types, media);
    if (listIndex >= 0 && listIndex < int(listed.size()))
        types.setSelectedAnalysis(listed[std::size_t(listIndex)]);
}

QString LayeringRefusalText()
{
    return QStringLiteral("When a space definition is being applied, you may not select another contaminant unless that "
                          "contaminant has the same block or data layering as the current selection.");
}

ContextSelectors::ContextSelectors(SelectorList& analysisTypes, SelectorList& media, SelectorList& analytes,
                                   SelectorCalls& calls, ProgramState& s)
    : m_analysisTypes(analysisTypes), m_media(media), m_analytes(analytes), m_calls(calls), m_s(s)
{
}

qint32 ContextSelectors::Medium() const { return m_s.MediaData ? m_s.MediaData->MediaID() : 0; }

SwitchOutcome ContextSelectors::FillInTheAnalysisTypeComboBox()
{
    m_analysisTypes.Clear();
    if (!m_s.AnalysisTypes || !m_s.MediaData)
        return SwitchOutcome::Unchanged;
    int selected = 0;
    for (const qint32 a : ListedAnalyses(*m_s.AnalysisTypes, *m_s.MediaData)) {
        if (a == m_s.AnalysisTypes->SelectedAnalysis())
            selected = int(m_analysisTypes.Items.size());
        m_analysisTypes.Items << m_s.AnalysisTypes->Name(a);
    }
    if (m_analysisTypes.Items.isEmpty())
        return SwitchOutcome::Unchanged;
    m_analysisTypes.ListIndex = selected;
    return cmbAnalysisType_Click();
}

SwitchOutcome ContextSelectors::cmbAnalysisType_Click()
{
    if (!m_s.AnalysisTypes || !m_s.MediaData)
        return SwitchOutcome::Unchanged;
    const qint32 before = m_s.AnalysisTypes->SelectedAnalysis();
    SetTheAnalysisTypeFromTheComboBox(*m_s.AnalysisTypes, *m_s.MediaData, m_analysisTypes.ListIndex);
    if (m_s.AnalysisTypes->SelectedAnalysis() == before)
        return SwitchOutcome::Unchanged;
    // No check here: the contaminant switch below checks the panel's entries.
    m_calls.ChangeTheAnalysisType(m_analytes);
    SwitchOutcome outcome = SwitchOutcome::Unchanged;
    if (!m_analytes.Items.isEmpty()) {
        m_analytes.ListIndex = 0;
        outcome = AnalyteComboBox_Click();
    }
    m_calls.ApplyRules();
    m_calls.PressToolbarKey(Medium() == ProfessionalJudgment ? QStringLiteral("PriorMu") : QStringLiteral("DataTool"));
    return outcome == SwitchOutcome::Unchanged ? SwitchOutcome::Switched : outcome;
}

SwitchOutcome ContextSelectors::cmbMedia_Click()
{
    if (!m_s.MediaData)
        return SwitchOutcome::Unchanged;
    const qint32 m = MediaIdFromComboBoxIndex(m_media.ListIndex, *m_s.MediaData);
    if (m == 0 || m == Medium()) {
        // A position that shows no medium changes nothing; the list shows the current one.
        if (m == 0)
            m_media.ListIndex = int(ComboBoxIndexFromMediaId(*m_s.MediaData));
        return SwitchOutcome::Unchanged;
    }
    bool allowed = m_s.ForcedContaminantSwitch;
    if (!allowed) {
        m_calls.HalfwayCheck();
        allowed = m_s.LastCheckPassed;
    }
    if (!allowed) {
        m_media.ListIndex = int(ComboBoxIndexFromMediaId(*m_s.MediaData));
        return SwitchOutcome::RefusedByCheck;
    }
    return ChangeTheMedia(m);
}

SwitchOutcome ContextSelectors::ChangeTheMedia(qint32 mediaId)
{
    if (!m_s.MediaData)
        return SwitchOutcome::Unchanged;
    PreviousMediaId = Medium();
    m_s.MediaData->setMediaID(mediaId);
    if (m_s.PolygonIsFinished)
        m_calls.UnloadPolygonLineControls();
    m_calls.FillInTheAnalyteCombobox(m_analytes);
    // The medium list follows a change made from outside the list as well.
    m_media.ListIndex = int(ComboBoxIndexFromMediaId(*m_s.MediaData));
    SwitchOutcome outcome = SwitchOutcome::Unchanged;
    if (!m_analytes.Items.isEmpty()) {
        m_analytes.ListIndex = 0;
        outcome = AnalyteComboBox_Click();
    }
    PreviousMediaId = Medium();
    return outcome;
}

void ContextSelectors::PutListsBack()
{
    if (m_s.MediaData && Medium() != PreviousMediaId) {
        // The analyte list was refilled for the refused medium: it is refilled for the
        // former one, so its positions name the former medium's items again.
        m_s.MediaData->setMediaID(PreviousMediaId);
        m_media.ListIndex = int(ComboBoxIndexFromMediaId(*m_s.MediaData));
        m_calls.FillInTheAnalyteCombobox(m_analytes);
    }
    Select(m_analytes, LastGoodAnalyteListIndex);
}

void ContextSelectors::RedrawUnderPolygons()
{
    m_calls.ConfigureSpatialInclusions();
    if (Medium() == ProfessionalJudgment)
        m_calls.PressToolbarKey(QStringLiteral("PriorMu"));
    else
        m_calls.Redraw();
}

SwitchOutcome ContextSelectors::AnalyteComboBox_Click()
{
    if (SuppressAnalyteClick)
        return SwitchOutcome::Unchanged;
    const int p = m_analytes.ListIndex;
    const auto& listed = m_s.TableIndexersCorrespondingToAlphabetizedNames;
    // The list's entries stand for the items the state lists in the same order, the pooled
    // entry for the current medium's own pooled item.
    if (p < 0 || p >= m_analytes.Items.size() || !Has(listed, p + 1))
        return SwitchOutcome::Unchanged;
    const long c = listed(p + 1);
    const bool forced = m_s.ForcedContaminantSwitch;

    if (m_s.PolygonIsFinished && !forced) {
        const qint32 picture = m_s.PictureContent;
        if (picture == 1 || picture == 18 || picture == 19 || picture == 20)
            m_s.LastXYLevel = m_s.CurrentXYDataLevel;
        else if (Has(m_s.CurrentZLayerIndex, m_s.CurrentContaminantIndex))
            m_s.LastXYLevel = m_s.CurrentZLayerIndex(m_s.CurrentContaminantIndex);
    }
    if (c == m_s.LastLoadedContaminantIndex)
        return SwitchOutcome::Unchanged;

    m_calls.SetBusyPointer(true);
    struct Pointer {
        SelectorCalls& calls;
        ~Pointer() { calls.SetBusyPointer(false); }
    } pointer{m_calls};

    m_calls.ClearPointInformationGrid();
    if (forced)
        m_s.LastCheckPassed = true;
    else
        m_calls.HalfwayCheck();
    if (!m_s.LastCheckPassed) {
        ScopedFlag suppress(SuppressAnalyteClick);
        PutListsBack();
        return SwitchOutcome::RefusedByCheck;
    }

    // Only a choice that passed the check changes what the picture code says is shown; the
    // panel's set-up below draws by it.
    m_s.PictureContent = Medium() == ProfessionalJudgment ? 30 : 1;
    SuppressAnalyteClick = false;
    if (!forced)
        m_calls.HalfwayLoad();
    m_s.CurrentContaminantIndex = c;
    m_s.LastLoadedContaminantIndex = c;
    m_calls.RetrieveDataArraysForAnalysis();
    if (m_s.NumberOfData >= 1) {
        if (!Has(m_s.DataIsIncluded, m_s.NumberOfData) || m_s.DataIsIncluded.LBound() > 1)
            m_s.DataIsIncluded.ReDim(0, m_s.NumberOfData);
        for (long i = 1; i <= m_s.NumberOfData; ++i)
            m_s.DataIsIncluded(i) = true;
    }

    const bool polygonTool = m_s.SelectToolOn || m_s.SpaceDefinitionToolOn;
    if (m_s.PolygonIsFinished) {
        m_calls.CheckSpaceDefinitionLayering();
        // A switch back is never refused again: the former item had the layering in force.
        if (m_s.SpaceDefinitionLayeringMismatch && !forced) {
            m_calls.Tell(LayeringRefusalText());
            m_s.ForcedContaminantSwitch = true;
            // After a medium change the former item stands in the former medium's list.
            PutListsBack();
            AnalyteComboBox_Click();
            m_s.ForcedContaminantSwitch = false;
            if (polygonTool)
                RedrawUnderPolygons();
            return SwitchOutcome::RefusedByLayering;
        }
        if (polygonTool) {
            // A switch the panel's set-up follows is drawn by that set-up, after the data map
            // has made the new item's posted values: drawn here, the new item's samples would
            // be posted with the former item's values, and a larger item runs past them.
            if (forced)
                RedrawUnderPolygons();
            else
                m_calls.ConfigureSpatialInclusions();
            m_calls.PositionPolygonLineControls();
        }
    }

    if (!forced) {
        m_calls.ResetupTheAnalyzeForm();
        if (c > m_s.NumberOfContaminants) {
            std::vector<long> contaminants;
            for (long i = 1; i < listed.UBound(); ++i)
                contaminants.push_back(listed(i));
            m_calls.ShowMultipleModelGrid(contaminants);
        } else {
            m_calls.HideMultipleModelGrid();
        }
    }
    m_s.ForcedContaminantSwitch = false;
    LastGoodAnalyteListIndex = m_analytes.ListIndex;
    return SwitchOutcome::Switched;
}

} // namespace uilogic
