#include "app/ui/forms/dataentry/frmContaminantInclusionForm.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/query/modNameSorting.h"
#include "platform/ui/UiServices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

frmContaminantInclusionForm::frmContaminantInclusionForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmContaminantInclusionForm");
    setWindowTitle("Contaminant Manager");
    auto* layout = new QGridLayout(this);
    m_media = new QComboBox;
    m_media->setObjectName("cmbMediaTypes");
    layout->addWidget(m_media, 0, 0, 1, 3);
    QFont bold = font();
    bold.setBold(true);
    auto* includedLabel = new QLabel("Contaminant Is Included");
    auto* excludedLabel = new QLabel("Contaminant Is Excluded");
    includedLabel->setFont(bold);
    excludedLabel->setFont(bold);
    layout->addWidget(includedLabel, 1, 0);
    layout->addWidget(excludedLabel, 1, 2);
    m_included = new QListWidget;
    m_included->setObjectName("ListOfIncludedContaminants");
    m_included->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_excluded = new QListWidget;
    m_excluded->setObjectName("ListOfUnincludedContaminants");
    m_excluded->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_included, 2, 0, 2, 1);
    layout->addWidget(m_excluded, 2, 2, 2, 1);
    auto* exclude = new QPushButton(">>");
    auto* include = new QPushButton("<<");
    layout->addWidget(exclude, 2, 1, Qt::AlignBottom);
    layout->addWidget(include, 3, 1, Qt::AlignTop);
    auto* ok = new QPushButton("OK");
    layout->addWidget(ok, 4, 2, Qt::AlignRight);
    connect(exclude, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(include, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(ok, &QPushButton::clicked, this, &frmContaminantInclusionForm::Command2_Click);
    resize(520, 380);

    LoadMediaComboBox();
    connect(m_media, &QComboBox::currentIndexChanged, this, [this] { UpdateInclusionBoxes(SelectedMedium()); });
    modMiscellaneousCode::CenterTheForm(this);
}

long frmContaminantInclusionForm::SelectedMedium() const
{
    const int position = m_media->currentIndex();
    return position < 0 ? 0 : m_mediaIdIndex(position);
}

void frmContaminantInclusionForm::LoadMediaComboBox()
{
    const ProgramState& state = State();
    m_mediaIdIndex.ReDim(0, 9);
    // The list is being filled, not chosen from: the boxes follow once, at the end.
    const QSignalBlocker filling(m_media);
    m_media->clear();
    if (!state.MediaData)
        return;
    long position = 0;
    for (qint32 id = 1; id <= 9; ++id)
        if (state.MediaData->MediaIsAvailable(id)) {
            m_mediaIdIndex(position++) = id;
            m_media->addItem(state.MediaData->FullMediaName(id));
        }
    if (m_media->count() > 0) {
        m_media->setCurrentIndex(0);
        UpdateInclusionBoxes(m_mediaIdIndex(0));
    }
}

void frmContaminantInclusionForm::UpdateInclusionBoxes(long medium)
{
    ProgramState& state = State();
    if (medium < 1 || medium > 9)
        return;
    const int includedFocus = m_included->currentRow();
    const int excludedFocus = m_excluded->currentRow();
    const int includedTop = m_included->verticalScrollBar()->value();
    const int excludedTop = m_excluded->verticalScrollBar()->value();

    const long inMedium = state.NumberOfMediaContaminants(medium);
    runtime::Array1<QString> includedNames(0, 0), excludedNames(0, 0);
    runtime::Array1<long> includedIds(0, 0), excludedIds(0, 0);
    for (long k = 1; k <= inMedium; ++k) {
        const long c = state.MediaTypeContaminantArray(k, medium);
        const bool mayBeIncluded = state.ContaminantMayBeIncluded(c);
        (mayBeIncluded ? includedNames : excludedNames).Append(state.ContaminantNames(c));
        (mayBeIncluded ? includedIds : excludedIds).Append(c);
    }
    m_includedCount = includedNames.UBound();
    m_excludedCount = excludedNames.UBound();
    if (m_includedCount > 0)
        modNameSorting::SortNamesAlphabetically(state.WorkspaceDatabase, includedNames, includedIds, m_includedNames,
                                                m_includedIds);
    if (m_excludedCount > 0)
        modNameSorting::SortNamesAlphabetically(state.WorkspaceDatabase, excludedNames, excludedIds, m_excludedNames,
                                                m_excludedIds);

    m_included->clear();
    m_excluded->clear();
    state.NumberOfIncludedMediaContaminants(medium) = m_includedCount;
    for (long i = 1; i <= m_includedCount; ++i)
        m_included->addItem(m_includedNames(i));
    for (long i = 1; i <= m_excludedCount; ++i)
        m_excluded->addItem(m_excludedNames(i));

    m_included->verticalScrollBar()->setValue(includedTop);
    m_excluded->verticalScrollBar()->setValue(excludedTop);
    if (includedFocus >= 0 && includedFocus < m_included->count())
        m_included->setCurrentRow(includedFocus);
    if (excludedFocus >= 0 && excludedFocus < m_excluded->count())
        m_excluded->setCurrentRow(excludedFocus);
}

void frmContaminantInclusionForm::Command1_Click(int index)
{
    ProgramState& state = State();
    if (index == 0) {
        const int selected = int(m_included->selectedItems().size());
        if (selected == m_included->count()) {
            ui::MsgBox("You must have at least one contaminant per media type.");
            return;
        }
        for (int p = 0; p < m_included->count(); ++p)
            if (m_included->item(p)->isSelected())
                state.ContaminantMayBeIncluded(m_includedIds(p + 1)) = false;
    } else {
        for (int p = 0; p < m_excluded->count(); ++p)
            if (m_excluded->item(p)->isSelected())
                state.ContaminantMayBeIncluded(m_excludedIds(p + 1)) = true;
    }
    UpdateInclusionBoxes(SelectedMedium());
}
