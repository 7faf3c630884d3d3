#pragma once

#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"

class QComboBox;

// The "Media" and "Name" lists of the hard-data frame both judgement dialogs share: choosing a
// medium lists its included contaminants and selects the preferred one or the first;
// "None Yet" shows "Not Used", disabled, and no hard data.
class HardDataLists {
public:
    HardDataLists(QComboBox* media, QComboBox* names);

    // Fills the media list from the choices and selects the medium holding chosen.
    void Fill(const modProfessionalJudgmentData::HardDataChoices& choices, long chosen);
    // The click of the media list: refills the names when the medium changed.
    void MediaChosen();
    // The contaminant behind the selected name; 0 for "Not Used".
    long Chosen() const { return m_chosen; }
    long CurrentMedium() const { return m_currentMedium; }

private:
    void FillInContaminantNames(long medium, long preferred);

    QComboBox* m_media;
    QComboBox* m_names;
    modProfessionalJudgmentData::HardDataChoices m_choices;
    long m_currentMedium = -1;
    long m_chosen = 0;
};
