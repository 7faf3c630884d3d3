#include "ecological/forms/BrowseForms.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/forms/modFormUtilities.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ecological {

namespace {

const char* MediumButtonName(qint32 mediaType)
{
    switch (mediaType) {
    case SurfaceWater: return "optSurfaceWaterSelect";
    case Sediment: return "optSedimentSelect";
    case Soil: return "optSoilSelect";
    default: return "optBiotaSelect";
    }
}

}  // namespace

BrowseForm::BrowseForm(BrowseChoice& choice, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_choice(choice)
{
    setWindowTitle(choice.Caption());
    auto* layout = new QVBoxLayout(this);
    m_description = new QLabel(choice.Description(), this);
    m_description->setObjectName(QStringLiteral("lblDescription"));
    m_description->setWordWrap(true);
    layout->addWidget(m_description);

    auto* frame = new QGroupBox(QStringLiteral("Media"), this);
    frame->setObjectName(QStringLiteral("fraMedia"));
    auto* buttons = new QVBoxLayout(frame);
    for (const qint32 medium : choice.MediaOffered()) {
        auto* button = new QRadioButton(BrowseChoice::MediumCaption(medium), frame);
        button->setObjectName(QString::fromLatin1(MediumButtonName(medium)));
        buttons->addWidget(button);
        m_media.insert(medium, button);
        connect(button, &QRadioButton::clicked, this, [this, medium] {
            m_choice.SelectMedium(medium);
            ShowChoice();
        });
    }
    layout->addWidget(frame);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstAnalyteList"));
    m_list->setSelectionMode(choice.MultipleSelection() ? QAbstractItemView::ExtendedSelection
                                                        : QAbstractItemView::SingleSelection);
    m_list->setMinimumHeight(180);
    layout->addWidget(m_list, 1);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_showing)
            return;
        for (int i = 0; i < m_list->count(); ++i)
            m_choice.SetSelected(i, m_list->item(i)->isSelected());
    });

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    layout->addLayout(row);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_choice.Ok();
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &BrowseForm::reject);
    resize(380, 460);
}

void BrowseForm::showEvent(QShowEvent* event)
{
    m_choice.Load();
    ShowChoice();
    QDialog::showEvent(event);
    CenterFormOnScreen(this);
}

void BrowseForm::ShowChoice()
{
    m_showing = true;
    if (QRadioButton* button = m_media.value(m_choice.MediaType())) {
        const QSignalBlocker blocker(button);
        button->setChecked(true);
    }
    m_list->clear();
    m_list->addItems(m_choice.Analytes());
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSelected(m_choice.IsSelected(i));
    const QList<int> selected = m_choice.SelectedIndexes();
    if (!selected.isEmpty())
        m_list->setCurrentRow(selected.first(), QItemSelectionModel::NoUpdate);
    m_ok->setEnabled(m_choice.OkEnabled());
    m_showing = false;
}

void BrowseForm::reject()
{
    m_choice.Cancel();
    QDialog::reject();
}

void ShowBrowseForm(BrowseChoice& choice)
{
    QWidget* parent =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    switch (choice.Kind()) {
    case BrowseKind::Tables: {
        frmBrowseTables form(choice, parent);
        form.exec();
        break;
    }
    case BrowseKind::Histograms: {
        frmBrowseHistograms form(choice, parent);
        form.exec();
        break;
    }
    case BrowseKind::BenchmarkTables: {
        frmBrowseBenchmarkTables form(choice, parent);
        form.exec();
        break;
    }
    }
}

}  // namespace ecological
