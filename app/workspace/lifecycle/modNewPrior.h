#pragma once

#include "app/workspace/ProgramState.h"
#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"

#include <QString>

// "Add As New Prior": the Bayesian probability map now shown becomes a professional-judgement
// data set of its own, with the current data set's grid, threshold and hard data, so that the
// posterior can serve as the prior of the next update.
namespace modNewPrior {

inline constexpr qint32 kMaximumNameLength = 40;

// Why the name typed into "New Prior Name" cannot be taken (the empty text when it can).
QString CheckNewPriorName(const QString& name);

// The dialog of the command.
class NewPriorDialogs {
public:
    virtual ~NewPriorDialogs() = default;
    // "New Prior Name", fresh and empty each time: the accepted name; false when cancelled.
    virtual bool AskNewPriorName(QString& name) = 0;
    // A message with an OK button.
    virtual void Tell(const QString& text) = 0;
};

// The command for the current item. A name used by another professional-judgement data set
// (any letter case) is told and asked again. The tables are written as one transaction and
// memory changes only once they hold the data set; a failure rolls them back, leaves memory
// as it was and is told. Then the control panel is set up, the current item's data retrieved
// again and the data map pressed. Returns whether a data set was added.
bool AddAsNewPrior(NewPriorDialogs& dialogs, modProfessionalJudgmentData::JudgementWindowCalls& windows,
                   ProgramState& state = State());

}  // namespace modNewPrior
