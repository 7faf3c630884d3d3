/*
 * Keeps names, media and keep flags in three parallel vectors and shows them as two lists that are
 * rebuilt from the flags. The arrow buttons change flags and then refill the lists. "Next >>" ends
 * the dialog as accepted, while Cancel, Escape and the close box ask for confirmation in
 * QuitConversion first. m_askOnClose tells a user's close from the caller's UnloadTheForm.
 */
#include "app/ui/forms/dialogs/frmChemicalSelectionForm.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

frmChemicalSelectionForm::frmChemicalSelectionForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmChemicalSelectionForm");
    setWindowTitle("Contaminant Selection");
    auto* layout = new QGridLayout(this);
    auto* instruction = new QLabel("Select which contaminants you would like to remove from further analysis.");
    auto* warning = new QLabel("WARNING:  If you remove a contaminant now, it cannot be accessed again from this Plexa "
                               "file. If you think you might need to include it later, keep it now and you will have "
                               "the option to remove it on a temporary basis later.");
    warning->setWordWrap(true);
    layout->addWidget(instruction, 0, 0, 1, 3);
    layout->addWidget(warning, 1, 0, 1, 3);
    layout->addWidget(new QLabel("Keep"), 2, 0);
    layout->addWidget(new QLabel("Remove"), 2, 2);
    m_keep = new QListWidget;
    m_remove = new QListWidget;
    m_keep->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_remove->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_keep, 3, 0, 2, 1);
    layout->addWidget(m_remove, 3, 2, 2, 1);
    auto* toRemove = new QPushButton(">>");
    auto* toKeep = new QPushButton("<<");
    // Both lists span grid rows 3 and 4. One arrow sits at the bottom of row 3 and the other at
    // the top of row 4, so they meet halfway down.
    layout->addWidget(toRemove, 3, 1, Qt::AlignBottom);
    layout->addWidget(toKeep, 4, 1, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton("Cancel");
    auto* next = new QPushButton("Next >>");
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(next);
    layout->addLayout(buttons, 5, 0, 1, 3);
    connect(toRemove, &QPushButton::clicked, this, [this] { Command2_Click(0); });
    connect(toKeep, &QPushButton::clicked, this, [this] { Command2_Click(1); });
    connect(next, &QPushButton::clicked, this, [this] { Command5_Click(0); });
    connect(cancel, &QPushButton::clicked, this, [this] { Command5_Click(1); });
    resize(560, 420);
    modMiscellaneousCode::CenterTheForm(this);
}

void frmChemicalSelectionForm::SetNumberOfContaminants(long n)
{
    // A negative count becomes 0. The three vectors must keep the same length, since one index
    // addresses all of them.
    const std::size_t size = std::size_t(std::max(0L, n));
    m_names.resize(size);
    m_media.resize(size);
    m_retained.resize(size, false);
}

void frmChemicalSelectionForm::UpdateTheListBoxes()
{
    m_keep->clear();
    m_remove->clear();
    for (std::size_t i = 0; i < m_names.size(); ++i)
        (m_retained[i] ? m_keep : m_remove)->addItem(m_names[i] + m_media[i]);
}

void frmChemicalSelectionForm::showEvent(QShowEvent* event)
{
    // The setters change only the vectors, so the lists are filled here, when the dialog appears.
    UpdateTheListBoxes();
    QDialog::showEvent(event);
}

void frmChemicalSelectionForm::Command2_Click(int index)
{
    // The n-th item of a list is the n-th contaminant on that side, in contaminant order.
    const bool fromKeep = index == 0;
    QListWidget* list = fromKeep ? m_keep : m_remove;
    std::vector<std::size_t> side;
    // With flags kept, removed, kept, kept, the Keep side is contaminants 0, 2, 3 (from 0).
    // Selecting its second row and pressing ">>" therefore clears the flag of contaminant 2. The
    // side is collected before any flag changes, so the row numbers stay valid during the move.
    for (std::size_t i = 0; i < m_retained.size(); ++i)
        if (m_retained[i] == fromKeep)
            side.push_back(i);
    for (int p = 0; p < list->count() && std::size_t(p) < side.size(); ++p)
        if (list->item(p)->isSelected())
            m_retained[side[std::size_t(p)]] = !fromKeep;
    UpdateTheListBoxes();
}

void frmChemicalSelectionForm::Command5_Click(int index)
{
    if (index == 1) {
        QuitConversion();
        return;
    }
    // The list's row count stands for the number of kept contaminants, which holds as long as the
    // lists are refilled after each flag change.
    if (m_keep->count() == 0) {
        ui::MsgBox("You must include at least one contaminant.");
        return;
    }
    m_askOnClose = false;
    m_canceled = false;
    done(QDialog::Accepted);
}

bool frmChemicalSelectionForm::QuitConversion()
{
    if (ui::MsgBox("Are you sure you want to terminate the conversion process now?  All completed conversion "
                   "processes will be lost.",
                   ui::MsgButtons::YesNo) != ui::MsgResult::Yes)
        return false;
    // Reached only after Yes. Any other answer returns above with the flags untouched and the
    // dialog still open.
    m_askOnClose = false;
    m_canceled = true;
    done(QDialog::Rejected);
    return true;
}

void frmChemicalSelectionForm::UnloadTheForm()
{
    m_askOnClose = false;
    close();
}

void frmChemicalSelectionForm::closeEvent(QCloseEvent* event)
{
    if (m_askOnClose) {
        // The close is refused first; if the user confirms, QuitConversion hides the dialog
        // through done().
        event->ignore();
        QuitConversion();
        return;
    }
    QDialog::closeEvent(event);
}
