#pragma once

#include <functional>

#include "app/workspace/ProgramState.h"
#include "app/workspace/tables/modDatabaseOperations_PriorStorage.h"
#include "app/workspace/query/clsDataSpatialExtent.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"

#include <QString>

// The commands around professional-judgement data sets (medium 8): creating one, choosing the
// hard data that supports it, and preparing its painting window. They run over the program
// state; their dialogs and the windows they end in are reached through the two interfaces
// below, so tests answer the dialogs and record the window calls.
namespace modProfessionalJudgmentData {

inline constexpr long kProfessionalJudgmentMedium = 8;
inline constexpr double kUnpainted = -1E+20;

// What the new-data-set dialog shows and, unless cancelled, hands back.
struct NewDataSetEntries {
    QString Name;
    double Threshold = 0;
    clsDataSpatialExtent Extent;
    qint32 EastingResolution = 50;
    qint32 NorthingResolution = 50;
    qint32 DepthResolution = 1;
    long HardDataChemicalId = 0;
};

// The lists the hard-data choices are made from (contaminants 1..N, media 0..9).
struct HardDataChoices {
    const clsMediaData* Media = nullptr;
    const runtime::Array1<QString>* ContaminantNames = nullptr;
    const MediaContaminantArray* MediaTypeContaminantArray = nullptr;
    const runtime::Array1<long>* NumberOfMediaContaminants = nullptr;
    const runtime::Array1<bool>* ContaminantIsIncluded = nullptr;
};

// The view a painting window opens on: the grid of the definition, its layers, the stored
// values and the extent the grid covers.
struct ProfessionalJudgmentView {
    QString Name;
    clsGeospatialParameters Grid;
    runtime::Array1<double> LayerValues;  // 1..NZ, the lower edge of each layer
    PriorBlockGrid Probabilities;
    PriorBlockGrid StandardDeviations;
    clsDataSpatialExtent Extent;
};

// The dialogs of these commands. Each returns false when the user cancelled.
class JudgementDialogs {
public:
    virtual ~JudgementDialogs() = default;
    // "New Professional Judgment Data": shown with entries, writes them back unless cancelled.
    virtual bool GetAProfessionalJudgmentName(NewDataSetEntries& entries, const HardDataChoices& choices) = 0;
    // "Hard Data Support": threshold and link in and, unless cancelled, out.
    virtual bool ShowChangeSoftModelForm(double& threshold, long& hardDataChemicalId,
                                         const HardDataChoices& choices) = 0;
    // A message with an OK button.
    virtual void Tell(const QString& text) = 0;
};

// The windows the commands end in.
class JudgementWindowCalls {
public:
    virtual ~JudgementWindowCalls() = default;
    virtual void SetupAnalyzeForm() = 0;
    virtual void ControlMenuAndToolBarPropertiesOfMainForm() = 0;
    virtual void TheMainToolBar_ButtonClick(const QString& key) = 0;
};

// The end of a command that made a new data set current: the panel set up afresh, its data
// retrieved again and its data map drawn. A failed retrieval is told through tell.
void ShowTheNewDataSet(JudgementWindowCalls& windows, const std::function<void(const QString&)>& tell,
                       ProgramState& s);

// The choices of the state (every list of the open workspace).
HardDataChoices HardDataChoicesOf(const ProgramState& state);

// Adds a judgement item of the professional-judgement medium to the program's lists, linked
// to the hard-data contaminant link, with ordinary kriging as its scheme; the message of what
// refused it (the lists as they were), or empty.
QString AddJudgementItemToState(const QString& name, long link, ProgramState& state);

// The "Add Professional Judgment Data" command. The data set is registered in the tables as
// one transaction and in memory only once that has been committed; a failure rolls every
// table back, leaves memory as it was and is told through dialogs. Returns whether a data
// set was created.
bool AddNewProfessionalJudgmentData(JudgementDialogs& dialogs, JudgementWindowCalls& windows,
                                    ProgramState& state = State());

// The hard-data dialog for item chemicalId: threshold and link in and out; unless cancelled
// the threshold is written into the item's definition. Returns false when cancelled (then
// neither changed).
bool ChangeSoftModel(JudgementDialogs& dialogs, double& threshold, long& softDataSupportIndex, long chemicalId,
                     ProgramState& state = State());

// The "Change Hard Data" command for the current item: the dialog over the state's threshold
// and link, then the prior mean map ("PriorMu"). Returns false when cancelled.
bool ChangeHardData(JudgementDialogs& dialogs, JudgementWindowCalls& windows, ProgramState& state = State());

// The view of the named data set: its grid from the definition (raised when there is none),
// its layers, and its stored values, every block unpainted when the storage cannot be read.
ProfessionalJudgmentView PrepareProfessionalJudgmentView(dao::Database& db, const QString& name);

} // namespace modProfessionalJudgmentData
