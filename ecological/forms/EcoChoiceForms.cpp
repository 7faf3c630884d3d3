#include "ecological/forms/EcoChoiceForms.h"

#include "ecological/forms/BrowseForms.h"
#include "ecological/forms/modFormUtilities.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ecological {

namespace {

constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QLabel* Wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

void ShowItems(QListWidget* list, const QStringList& items, int selected)
{
    list->clear();
    list->addItems(items);
    list->setCurrentRow(selected);
    if (selected < 0)
        list->clearSelection();
}

QWidget* ActiveParent()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

}  // namespace

// ---- SourceChoiceForm ----

SourceChoiceForm::SourceChoiceForm(SourceChoice& choice, EcoChoiceDialogs& dialogs, QWidget* parent)
    : QDialog(parent, kFixedDialog), m_choice(choice), m_dialogs(dialogs)
{
    const bool trv = choice.Kind() == SourceKind::TRV;
    setWindowTitle(trv ? QStringLiteral("Ecological TRV Selection") : QStringLiteral("Ecological Benchmark Screening"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Wrapped(trv ? QStringLiteral("Select one of the following TRV choices before proceeding with "
                                                   "the ecological risk assessment.")
                                  : QStringLiteral("Select one of the following choices for conducting an ecological "
                                                   "benchmark screening:"),
                              this));
    auto* frame = new QGroupBox(trv ? QStringLiteral("Toxicity Reference Value &Choices:")
                                    : QStringLiteral("Benchmark Screening &Choices:"),
                                this);
    auto* inner = new QVBoxLayout(frame);
    m_oneSource = new QRadioButton(trv ? QStringLiteral("Screen Using O&ne TRV Source")
                                       : QStringLiteral("Screen Using O&ne Benchmark Source"),
                                   frame);
    m_choices = new QComboBox(frame);
    m_list = new QRadioButton(trv ? QStringLiteral("Screen Using a Priorititized &List of TRV Sources")
                                  : QStringLiteral("Screen Using a Priorititized &List of Benchmark Sources"),
                              frame);
    inner->addWidget(m_oneSource);
    auto* indented = new QHBoxLayout;
    indented->addSpacing(20);
    indented->addWidget(m_choices, 1);
    inner->addLayout(indented);
    inner->addWidget(m_list);
    layout->addWidget(frame, 1);
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    setFixedSize(415, 298);

    m_choices->addItems(choice.Choices());
    m_choices->setCurrentIndex(choice.ChoiceIndex());
    (choice.PrioritisedList() ? m_list : m_oneSource)->setChecked(true);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &SourceChoiceForm::Ok);
    connect(m_cancel, &QPushButton::clicked, this, &SourceChoiceForm::reject);
}

void SourceChoiceForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CenterFormOnScreen(this);
}

void SourceChoiceForm::Ok()
{
    m_choice.SelectChoice(m_choices->currentIndex());
    m_choice.SetPrioritisedList(m_list->isChecked());
    m_choice.Ok(m_dialogs);
    accept();
}

void SourceChoiceForm::reject()
{
    m_choice.Cancel();
    QDialog::reject();
}

// ---- OrderChoiceForm ----

OrderChoiceForm::OrderChoiceForm(OrderChoice& choice, QWidget* parent) : QDialog(parent, kFixedDialog), m_choice(choice)
{
    const bool trv = choice.Kind() == SourceKind::TRV;
    setWindowTitle(trv ? QStringLiteral("Establish TRV Hierarchy") : QStringLiteral("Establish Benchmark Hierarchy"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(
        Wrapped(trv ? QStringLiteral("Select TRV data sources from the list on the left and add them to the list of "
                                     "TRVs to be used.  Make sure that the list is in the order that you want them to "
                                     "be accessed.  The first available TRV (value > 0) from the list on the right "
                                     "will be used.")
                    : QStringLiteral("Select benchmark data sources from the list on the left and add them to the "
                                     "list of benchmarks to be screened.  Make sure that the list is in the order "
                                     "that you want them to be accessed.  The first available benchmark (value > 0) "
                                     "from the list on the right will be used."),
                this),
        0, 0, 1, 4);
    layout->addWidget(new QLabel(trv ? QStringLiteral("Source TRVs") : QStringLiteral("Source Benchmarks"), this), 1,
                      0);
    layout->addWidget(
        new QLabel(trv ? QStringLiteral("TRVs to be Used") : QStringLiteral("Benchmarks to be Screened"), this), 1, 2);
    m_source = new QListWidget(this);
    m_ordered = new QListWidget(this);
    layout->addWidget(m_source, 2, 0);
    layout->addWidget(m_ordered, 2, 2);
    auto* moves = new QVBoxLayout;
    m_add = new QPushButton(QStringLiteral(">>"), this);
    m_remove = new QPushButton(QStringLiteral("<<"), this);
    moves->addStretch();
    moves->addWidget(m_add);
    moves->addWidget(m_remove);
    moves->addStretch();
    layout->addLayout(moves, 2, 1);
    auto* order = new QVBoxLayout;
    m_up = new QPushButton(QStringLiteral("Up"), this);
    m_down = new QPushButton(QStringLiteral("Down"), this);
    order->addStretch();
    order->addWidget(m_up);
    order->addWidget(m_down);
    order->addStretch();
    layout->addLayout(order, 2, 3);
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    layout->addLayout(buttons, 3, 0, 1, 4);
    setFixedSize(573, 411);

    ShowLists();
    connect(m_add, &QPushButton::clicked, this, [this] { Press(&OrderChoice::MoveRight); });
    connect(m_remove, &QPushButton::clicked, this, [this] { Press(&OrderChoice::MoveLeft); });
    connect(m_up, &QPushButton::clicked, this, [this] { Press(&OrderChoice::MoveUp); });
    connect(m_down, &QPushButton::clicked, this, [this] { Press(&OrderChoice::MoveDown); });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_choice.Ok();
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &OrderChoiceForm::reject);
}

void OrderChoiceForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CenterFormOnScreen(this);
}

void OrderChoiceForm::Press(void (OrderChoice::*button)())
{
    m_choice.SelectSource(m_source->selectedItems().isEmpty() ? -1 : m_source->currentRow());
    m_choice.SelectOrdered(m_ordered->selectedItems().isEmpty() ? -1 : m_ordered->currentRow());
    (m_choice.*button)();
    ShowLists();
}

void OrderChoiceForm::ShowLists()
{
    ShowItems(m_source, m_choice.SourceList(), m_choice.SourceSelection());
    ShowItems(m_ordered, m_choice.OrderedList(), m_choice.OrderedSelection());
}

void OrderChoiceForm::reject()
{
    m_choice.Cancel();
    QDialog::reject();
}

// ---- frmSelectTerrestrialPathways ----

frmSelectTerrestrialPathways::frmSelectTerrestrialPathways(PathwayChoice& choice, QWidget* parent)
    : QDialog(parent, kFixedDialog), m_choice(choice)
{
    setWindowTitle(QStringLiteral("Terrestrial Dose Calculation"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Wrapped(
        QStringLiteral("Select a species and a set of exposure assumptions for terrestrial dose calculation."), this));
    auto* receptor = new QGroupBox(QStringLiteral("Receptor"), this);
    auto* receptorLayout = new QGridLayout(receptor);
    m_species = new QComboBox(receptor);
    m_sexAge = new QComboBox(receptor);
    receptorLayout->addWidget(new QLabel(QStringLiteral("Species"), receptor), 0, 0);
    receptorLayout->addWidget(m_species, 0, 1);
    receptorLayout->addWidget(new QLabel(QStringLiteral("Exposure Type"), receptor), 1, 0);
    receptorLayout->addWidget(m_sexAge, 1, 1);
    receptorLayout->setColumnStretch(1, 1);
    layout->addWidget(receptor);
    layout->addWidget(
        Wrapped(QStringLiteral("Check the exposure pathways that are to be summed for terrestrial exposure."), this));
    auto* pathways = new QGroupBox(QStringLiteral("Exposure Pathways"), this);
    auto* pathwayLayout = new QGridLayout(pathways);
    const char* captions[] = {"Food Ingestion", "Soil Ingestion", "Dermal Contact", "Inhalation"};
    const char* tips[] = {"Food ingestion", "Soil ingestion", "Dermal contact", "Inhalation"};
    for (int p = 0; p < 4; ++p) {
        auto* box = new QCheckBox(QString::fromLatin1(captions[p]), pathways);
        box->setToolTip(QString::fromLatin1(tips[p]));
        box->setChecked(choice.Ticked(p));
        pathwayLayout->addWidget(box, p / 2, p % 2);
        m_pathways.at(std::size_t(p)) = box;
    }
    layout->addWidget(pathways);
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    setFixedSize(430, 330);

    m_species->addItems(choice.SpeciesChoices());
    m_species->setCurrentIndex(choice.SpeciesIndex());
    m_sexAge->addItems(choice.SexAgeChoices());
    m_sexAge->setCurrentIndex(choice.SexAgeIndex());
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_choice.SelectSpecies(m_species->currentIndex());
        m_choice.SelectSexAge(m_sexAge->currentIndex());
        for (int p = 0; p < 4; ++p)
            m_choice.SetTicked(p, m_pathways.at(std::size_t(p))->isChecked());
        m_choice.Ok();
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &frmSelectTerrestrialPathways::reject);
}

void frmSelectTerrestrialPathways::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CenterFormOnScreen(this);
}

void frmSelectTerrestrialPathways::reject()
{
    m_choice.Cancel();
    QDialog::reject();
}

// ---- on screen ----

void EcoChoiceDialogsOnScreen::ShowSourceChoice(SourceChoice& choice)
{
    if (choice.Kind() == SourceKind::TRV) {
        frmTRVSelection form(choice, *this, ActiveParent());
        form.exec();
    } else {
        frmBenchmarkScreening form(choice, *this, ActiveParent());
        form.exec();
    }
}

void EcoChoiceDialogsOnScreen::ShowOrderChoice(OrderChoice& choice)
{
    if (choice.Kind() == SourceKind::TRV) {
        frmTRVHierarchy form(choice, ActiveParent());
        form.exec();
    } else {
        frmBenchmarkHierarchy form(choice, ActiveParent());
        form.exec();
    }
}

void EcoChoiceDialogsOnScreen::ShowPathwayChoice(PathwayChoice& choice)
{
    frmSelectTerrestrialPathways form(choice, ActiveParent());
    form.exec();
}

void EcoChoiceDialogsOnScreen::ShowBrowseChoice(BrowseChoice& choice)
{
    ShowBrowseForm(choice);
}

}  // namespace ecological
