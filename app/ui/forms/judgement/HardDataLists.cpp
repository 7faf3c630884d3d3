/*
 * Keeps two linked combo boxes in step: the chosen medium decides which names are listed, and the
 * selected name decides the id reported. Filling and user clicks both go through MediaChosen,
 * which rebuilds the names.
 */
#include "app/ui/forms/judgement/HardDataLists.h"

#include "app/ui/logic/judgement/ProfessionalJudgmentRules.h"

#include <QComboBox>

#include <algorithm>

HardDataLists::HardDataLists(QComboBox* media, QComboBox* names) : m_media(media), m_names(names)
{
    // The activated signal comes only from the user, so setting the index in code does not raise
    // it and Fill calls MediaChosen itself.
    QObject::connect(m_media, qOverload<int>(&QComboBox::activated), m_media, [this](int) { MediaChosen(); });
    QObject::connect(m_names, qOverload<int>(&QComboBox::currentIndexChanged), m_names, [this](int i) {
        m_chosen = i < 0 ? 0 : m_names->itemData(i).toLongLong();
    });
}

void HardDataLists::Fill(const modProfessionalJudgmentData::HardDataChoices& choices, long chosen)
{
    m_choices = choices;
    // No medium matches -1, so the names are rebuilt even when the new choices select the same
    // medium.
    m_currentMedium = -1;
    m_chosen = chosen;
    m_media->clear();
    for (const uilogic::ListEntry& e : uilogic::HardDataMediaEntries(choices))
        m_media->addItem(e.caption, qlonglong(e.id));
    const long medium = uilogic::MediumOfHardData(choices, chosen);
    m_media->setCurrentIndex(std::max(0, m_media->findData(qlonglong(medium))));
    m_media->setEnabled(m_media->count() > 1);
    MediaChosen();
}

void HardDataLists::MediaChosen()
{
    const long medium = m_media->currentIndex() < 0 ? 0 : m_media->currentData().toLongLong();
    if (medium == m_currentMedium && medium != 0)
        return;
    m_currentMedium = medium;
    FillInContaminantNames(medium, m_chosen);
}

void HardDataLists::FillInContaminantNames(long medium, long preferred)
{
    bool enabled = false;
    const std::vector<uilogic::ListEntry> entries = uilogic::HardDataContaminantEntries(m_choices, medium, enabled);
    // Clearing and refilling would otherwise fire the index signal and overwrite m_chosen midway,
    // so it is set by hand at the end. With ids 4, 7, 9 and 7 preferred, found becomes 1; an
    // unlisted id leaves 0, the first entry.
    const QSignalBlocker block(m_names);
    m_names->clear();
    int found = 0;
    for (const uilogic::ListEntry& e : entries) {
        m_names->addItem(e.caption, qlonglong(e.id));
        if (e.id == preferred && e.id != 0)
            found = m_names->count() - 1;
    }
    m_names->setEnabled(enabled);
    m_names->setCurrentIndex(found);
    m_chosen = m_names->itemData(found).toLongLong();
}
