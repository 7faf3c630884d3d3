#include "custom/forms/OstrelForms.h"

#include "custom/setup/modOstrelPages.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace ostrel {

namespace {

QLabel* WrappedText(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QLabel* Picture(QStyle::StandardPixmap which, QWidget* page)
{
    auto* picture = new QLabel;
    picture->setPixmap(page->style()->standardIcon(which).pixmap(32, 32));
    picture->setFixedSize(40, 40);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

void Message(const QString& text)
{
    ui::MsgBox(text);
}

} // namespace

OstrelPage::OstrelPage(QWidget* parent) : QDialog(parent)
{
    setModal(true);
}

void OstrelPage::ShowPage()
{
    adjustSize();
    ui::CenterTheForm(this);
    exec();
}

void OstrelPage::reject()
{
    Leave(true);
}

void OstrelPage::Leave(bool canceled)
{
    Canceled = canceled;
    if (canceled)
        QDialog::reject();
    else
        accept();
}

frmOstrelStartup::frmOstrelStartup(QWidget* parent) : OstrelPage(parent)
{
    setWindowTitle(QStringLiteral("Custom Analysis Wizard"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = WrappedText(QStringLiteral(
        "The custom analysis allows you to import external information into your Plexa file.  The function of this "
        "analysis is to allow you to compare your sampled values against a set of guidelines that alternative to the "
        "human health or ecological risk results."));
    intro->setMinimumWidth(420);
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    const QStyle::StandardPixmap pictures[3] = {QStyle::SP_DialogOpenButton, QStyle::SP_FileDialogContentsView,
                                                QStyle::SP_FileDialogDetailedView};
    const char* captions[3] = {"Import external values", "Screen data against these values",
                               "Basis for developing decision maps, cost benefit analysis, and secondary sampling "
                               "designs."};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(Picture(pictures[i], this), i, 0);
        grid->addWidget(WrappedText(QString::fromLatin1(captions[i])), i, 1);
    }
    layout->addLayout(grid);
    m_next = new QPushButton(QStringLiteral("Next >>"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_next->setDefault(true);
    layout->addLayout(ButtonRow({m_next, m_cancel}));
    connect(m_next, &QPushButton::clicked, this, [this] { Leave(false); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { Leave(true); });
}

frmOstrelFileName::frmOstrelFileName(TablePicker picker, QWidget* parent) : OstrelPage(parent), m_picker(std::move(picker))
{
    setWindowTitle(QStringLiteral("Custom Analysis Setup"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = WrappedText(QStringLiteral("Please specify the comma delimited file or Microsoft Access 97 database "
                                             "that contains the information you want to import."));
    intro->setMinimumWidth(460);
    layout->addWidget(intro);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("The filename is . . .")));
    m_fileName = new QLineEdit;
    m_fileName->setMinimumWidth(300);
    row->addWidget(m_fileName, 1);
    m_browse = new QPushButton(QStringLiteral("Browse"));
    row->addWidget(m_browse);
    layout->addLayout(row);
    m_next = new QPushButton(QStringLiteral("Next >"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_next->setDefault(true);
    layout->addLayout(ButtonRow({m_next, m_cancel}));
    connect(m_browse, &QPushButton::clicked, this, &frmOstrelFileName::Browse);
    connect(m_next, &QPushButton::clicked, this, &frmOstrelFileName::Next);
    connect(m_cancel, &QPushButton::clicked, this, [this] { Leave(true); });
}

void frmOstrelFileName::Browse()
{
    ui::FileDialogRequest request;
    request.filter = modOstrelPages::SourceFileFilter();
    request.filterIndex = 1;
    request.defaultName = modOstrelPages::BrowseStartName(m_fileName->text());
    const ui::FileDialogResult chosen = ui::CurrentServices().OpenFile(request);
    if (!chosen.cancelled)
        m_fileName->setText(chosen.fileName);
}

void frmOstrelFileName::Next()
{
    const std::optional<SourceChoice> choice = modOstrelPages::FilePageNext(m_fileName->text(), m_picker, Message);
    if (!choice)
        return;
    AnalysisName = choice->analysisName;
    DataFileName = choice->dataFileName;
    FileType = choice->fileType;
    ImportTableName = choice->importTableName;
    Leave(false);
}

frmOstrelNameAlreadyExists::frmOstrelNameAlreadyExists(QWidget* parent) : OstrelPage(parent)
{
    setWindowTitle(QStringLiteral("Custom Analysis - Name already exists"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(Picture(QStyle::SP_MessageBoxWarning, this));
    auto* text = WrappedText(
        QStringLiteral("An analysis with this name already exists.  Please choose another name here."));
    text->setMinimumWidth(320);
    row->addWidget(text, 1);
    layout->addLayout(row);
    m_name = new QLineEdit;
    m_name->setMaxLength(64);
    layout->addWidget(m_name);
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_ok->setDefault(true);
    layout->addLayout(ButtonRow({m_ok, m_cancel}));
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_name->text().isEmpty())
            return;
        AnalysisName = m_name->text();
        Leave(false);
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] { Leave(true); });
}

void frmOstrelNameAlreadyExists::InitializeForm()
{
    m_name->clear();
}

frmColumnDefinitionsForOstrel::frmColumnDefinitionsForOstrel(QWidget* parent) : OstrelPage(parent)
{
    setWindowTitle(QStringLiteral("Custom Analysis Field Definitions"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = WrappedText(QStringLiteral(
        "Plexa now needs a way to match your contaminants with contaminants in your external data.  To do this, you "
        "now need specify which field contains the contaminant names and which field contains CAS numbers (if any)."));
    intro->setMinimumWidth(420);
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    m_names = new QComboBox;
    m_casNumbers = new QComboBox;
    grid->addWidget(new QLabel(QStringLiteral("Contaminant Names")), 0, 0);
    grid->addWidget(m_names, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("CAS Numbers")), 1, 0);
    grid->addWidget(m_casNumbers, 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    m_next = new QPushButton(QStringLiteral("Next >"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_next->setDefault(true);
    layout->addLayout(ButtonRow({m_next, m_cancel}));
    connect(m_names, &QComboBox::activated, this,
            [this](int position) { m_namesIndex = modOstrelPages::NamesColumnIndexAt(position); });
    connect(m_casNumbers, &QComboBox::activated, this, [this](int position) {
        m_casIndex = modOstrelPages::CasNumbersColumnIndexAt(position, qint32(m_columnNames.size()));
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        m_namesIndex = modOstrelPages::NamesColumnIndexAt(m_names->currentIndex());
        m_casIndex = modOstrelPages::CasNumbersColumnIndexAt(m_casNumbers->currentIndex(), qint32(m_columnNames.size()));
        Leave(false);
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] { Leave(true); });
}

void frmColumnDefinitionsForOstrel::SetColumnFields(const QStringList& columnNames)
{
    m_columnNames = columnNames;
    m_names->clear();
    m_casNumbers->clear();
    m_names->addItems(modOstrelPages::NameEntries(columnNames));
    m_casNumbers->addItems(modOstrelPages::CasEntries(columnNames));
    m_names->setCurrentIndex(0);
    m_casNumbers->setCurrentIndex(0);
}

frmOstrelProgressForm::frmOstrelProgressForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Importing information . . ."));
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel;
    m_bar = new QProgressBar;
    m_bar->setRange(0, 100);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    setMinimumWidth(360);
}

} // namespace ostrel
