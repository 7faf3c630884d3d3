#include "components/risksetup/forms/frmContaminantMatching.h"

#include "components/risksetup/forms/SetupWindows.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace risksetup {

namespace {

void FillCombo(QComboBox* combo, const QStringList& entries, int current)
{
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(entries.isEmpty() ? -1 : current);
    combo->setEnabled(!entries.isEmpty());
}

} // namespace

frmContaminantMatching::frmContaminantMatching(IContaminantReview& review, const MatchingWindowLook& look,
                                               QWidget* parent)
    : QDialog(parent), m_review(review), m_look(look), m_completed(look.completedUnlessCancelled)
{
    setWindowTitle(look.title);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(look.introduction);
    intro->setWordWrap(true);
    if (look.introductionMinimumWidth > 0)
        intro->setMinimumWidth(look.introductionMinimumWidth);
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    QFont bold = font();
    bold.setBold(true);
    auto* yours = new QLabel(QStringLiteral("Your Contaminants"));
    auto* match = new QLabel(QStringLiteral("Match"));
    yours->setFont(bold);
    match->setFont(bold);
    grid->addWidget(yours, 0, 2);
    grid->addWidget(match, 0, 3);
    const char* captions[3] = {"No Match", "Partial Match", "Matched"};
    int row = 1;
    for (int category : {2, 1, 0}) {
        m_marker[category] = new QLabel(QStringLiteral("\u25B6"));
        m_caption[category] = new QLabel(QString::fromLatin1(captions[category]));
        m_caption[category]->installEventFilter(this);
        m_contaminants[category] = new QComboBox;
        m_records[category] = new QComboBox;
        m_contaminants[category]->setMinimumWidth(260);
        m_records[category]->setMinimumWidth(300);
        m_contaminants[category]->installEventFilter(this);
        m_records[category]->installEventFilter(this);
        grid->addWidget(m_marker[category], row, 0);
        grid->addWidget(m_caption[category], row, 1);
        grid->addWidget(m_contaminants[category], row, 2);
        grid->addWidget(m_records[category], row, 3);
        connect(m_contaminants[category], &QComboBox::activated, this, [this, category](int index) {
            m_review.SelectContaminant(category, index);
            Refresh();
        });
        connect(m_records[category], &QComboBox::activated, this, [this, category](int index) {
            m_review.SelectRecord(category, index);
            Refresh();
        });
        ++row;
    }
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("Registered Contaminants")));
    m_registered = new QListWidget;
    m_registered->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_registered->setMinimumHeight(140);
    layout->addWidget(m_registered);
    auto* buttons = new QHBoxLayout;
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_unregister = new QPushButton(QStringLiteral("Unregister"));
    m_register = new QPushButton(QStringLiteral("Register"));
    m_registerAll = new QPushButton(QStringLiteral("Register All"));
    m_next = new QPushButton(QStringLiteral("Next >>"));
    for (QPushButton* b : {m_cancel, m_unregister, m_register, m_registerAll, m_next})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    FixedWindow(this);
    connect(m_cancel, &QPushButton::clicked, this, &frmContaminantMatching::QuitConversion);
    connect(m_unregister, &QPushButton::clicked, this, &frmContaminantMatching::Unregister);
    connect(m_register, &QPushButton::clicked, this, &frmContaminantMatching::Register);
    connect(m_registerAll, &QPushButton::clicked, this, &frmContaminantMatching::RegisterAll);
    connect(m_next, &QPushButton::clicked, this, &frmContaminantMatching::Finish);
    Refresh();
}

bool frmContaminantMatching::ShowReview()
{
    if (m_look.centred)
        ui::CenterTheForm(this);
    exec();
    return m_completed;
}

void frmContaminantMatching::Refresh()
{
    m_refreshing = true;
    const int active = m_review.ActiveCategory();
    for (int category : {0, 1, 2}) {
        FillCombo(m_contaminants[category], m_review.CategoryEntries(category), m_review.SelectedContaminantRow(category));
        FillCombo(m_records[category], m_review.RecordEntries(category), m_review.SelectedRecord(category));
        const QString colour = category == active ? QStringLiteral("color: rgb(0, 0, 255);") : QStringLiteral("color: black;");
        m_caption[category]->setStyleSheet(colour);
        m_contaminants[category]->setStyleSheet(colour);
        m_records[category]->setStyleSheet(colour);
        m_marker[category]->setVisible(category == active);
    }
    m_registered->clear();
    m_registered->addItems(m_review.RegisteredEntries());
    m_register->setEnabled(m_review.RegisterEnabled());
    m_registerAll->setEnabled(m_review.RegisterAllEnabled());
    m_refreshing = false;
}

bool frmContaminantMatching::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_refreshing && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn))
        for (int category : {0, 1, 2})
            if (watched == m_caption[category] || watched == m_records[category]
                || (m_look.contaminantBoxActivates && watched == m_contaminants[category]
                    && event->type() == QEvent::MouseButtonPress)) {
                if (m_review.ActiveCategory() != category
                    && (m_look.emptiedRowsActivate || m_records[category]->isEnabled())) {
                    m_review.Activate(category);
                    Refresh();
                }
                break;
            }
    return QDialog::eventFilter(watched, event);
}

void frmContaminantMatching::Register()
{
    m_review.Register();
    Refresh();
}

void frmContaminantMatching::RegisterAll()
{
    m_review.RegisterAll();
    Refresh();
}

void frmContaminantMatching::Unregister()
{
    std::vector<int> rows;
    for (int i = 0; i < m_registered->count(); ++i)
        if (m_registered->item(i)->isSelected())
            rows.push_back(i);
    m_review.Unregister(rows);
    Refresh();
}

void frmContaminantMatching::Finish()
{
    if (!m_review.CanFinish()) {
        ui::MsgBox(QStringLiteral("You must register at least one contaminant."));
        return;
    }
    m_askOnClose = false;
    m_completed = true;
    hide();
}

void frmContaminantMatching::QuitConversion()
{
    if (ui::MsgBox(QStringLiteral("Are you sure you want to terminate matching operations now?"), ui::MsgButtons::YesNo)
        != ui::MsgResult::Yes)
        return;
    m_completed = false;
    m_askOnClose = false;
    hide();
}

void frmContaminantMatching::reject()
{
    if (m_askOnClose)
        QuitConversion();
    else
        QDialog::reject();
}

} // namespace risksetup
