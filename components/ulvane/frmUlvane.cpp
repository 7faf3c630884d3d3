#include "components/ulvane/frmUlvane.h"

#include "platform/dao/Database.h"
#include "platform/ui/UiServices.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <optional>

namespace ulvane {

namespace {

// Item data: the record's TableIndexer, its name and its CAS number as listed.
constexpr int kIndexRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kCasRole = Qt::UserRole + 2;

const QString kSeparator = QStringLiteral("   -   ");

// Positions of the form's controls, in the twips the window was laid out in.
QRect Twips(int left, int top, int width, int height)
{
    auto px = [](int twips) { return (twips + 7) / 15; };
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace

frmUlvane::frmUlvane(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    setFixedSize(Twips(0, 0, 4560, 4980).size());
    m_label = new QLabel(this);
    m_label->setGeometry(Twips(120, 105, 4245, 435));
    m_label->setWordWrap(true);
    m_label->setText(QStringLiteral("To change the analyte double click on the appropriate chemical name."));
    m_text = new QLineEdit(this);
    m_text->setGeometry(Twips(180, 585, 4215, 360));
    m_list = new QListWidget(this);
    m_list->setGeometry(Twips(195, 945, 4215, 3180));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_select = new QPushButton(QStringLiteral("Select"), this);
    m_select->setGeometry(Twips(720, 4200, 1215, 315));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setGeometry(Twips(2520, 4200, 1215, 315));
    setTabOrder(m_list, m_select);
    setTabOrder(m_select, m_cancel);
    setTabOrder(m_cancel, m_text);
    m_select->setAutoDefault(false);
    m_cancel->setAutoDefault(false);

    connect(m_text, &QLineEdit::textChanged, this, &frmUlvane::AdvanceTextWithListBoxOptions);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &frmUlvane::ListSelectionChanged);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmUlvane::Select);
    connect(m_select, &QPushButton::clicked, this, &frmUlvane::Select);
    connect(m_cancel, &QPushButton::clicked, this, &frmUlvane::Cancel);
}

void frmUlvane::showEvent(QShowEvent* event)
{
    // Centred on the screen, as the window has always opened.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(std::max(area.left(), area.left() + (area.width() - width()) / 2),
             std::max(area.top(), area.top() + (area.height() - height()) / 2));
    }
    QDialog::showEvent(event);
}

bool frmUlvane::FillList()
{
    setWindowTitle(QStringLiteral("Chemicals from ") + SourceDatabaseName + QStringLiteral("."));
    m_list->clear();
    try {
        dao::Database db = dao::DbEngine::OpenDatabase(SourceDatabaseName, true);
        dao::Recordset table = [&] {
            try {
                return db.OpenRecordset(SourceRecordSetName, dao::RecordsetType::Table);
            } catch (const dao::DaoError&) {
                ui::MsgBox(QStringLiteral("Plexa could not open the toxicological table within the database."));
                throw;
            }
        }();
        try {
            table.SetIndex(QStringLiteral("TableIndexer"));
        } catch (const dao::DaoError&) {
            ui::MsgBox(QStringLiteral("Plexa could not set the index for the toxicological table."));
            throw;
        }
        const bool withCas = FieldWhereMatchingCasNumberMayBeFound >= 0;
        for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
            // A record whose item cannot be built is left out; the others keep their own keys.
            try {
                const dao::Value key = table.Fields(QStringLiteral("TableIndexer")).Value();
                const dao::Value name = table.Fields(FieldWhereMatchingNamesMayBeFound).Value();
                std::optional<QString> cas;
                if (withCas) {
                    const dao::Value value = table.Fields(FieldWhereMatchingCasNumberMayBeFound).Value();
                    if (!value.isNull())
                        cas = value.toString();
                }
                const QString nameText = name.isNull() ? QString() : name.toString();
                auto* item = new QListWidgetItem(cas ? nameText + kSeparator + *cas : nameText);
                item->setData(kIndexRole, key.toLong());
                item->setData(kNameRole, nameText);
                item->setData(kCasRole, cas.value_or(QString()));
                m_list->addItem(item);
            } catch (const dao::DaoError&) {
            }
        }
    } catch (const dao::DaoError&) {
        m_list->clear();
        Cancel();
        return false;
    }
    m_list->clearSelection();
    m_list->setCurrentRow(-1);
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->text().compare(ChemicalName, Qt::CaseInsensitive) == 0)
            m_list->setCurrentRow(i);
    m_text->setText(ChemicalName);
    // setText does not signal a text that is already there.
    AdvanceTextWithListBoxOptions();
    return true;
}

void frmUlvane::LaunchRelink()
{
    if (!FillList())
        return;
    exec();
}

void frmUlvane::AdvanceTextWithListBoxOptions()
{
    const QListWidgetItem* selected = m_list->currentItem() && m_list->currentItem()->isSelected()
                                          ? m_list->currentItem()
                                          : nullptr;
    QString shown = selected ? selected->text() : QString();
    while (!shown.isEmpty() && shown.front() == ' ')
        shown.remove(0, 1);
    const QString typed = m_text->text();
    if (shown.compare(typed, Qt::CaseInsensitive) == 0)
        return;
    m_advancing = true;
    int found = -1;
    for (int i = 0; i < m_list->count() && found < 0; ++i)
        if (m_list->item(i)->text().startsWith(typed, Qt::CaseInsensitive))
            found = i;
    if (found >= 0) {
        m_list->setCurrentRow(found);
        m_list->scrollToItem(m_list->item(found));
    } else {
        m_list->clearSelection();
        m_list->setCurrentRow(-1);
    }
    m_advancing = false;
}

void frmUlvane::ListSelectionChanged()
{
    if (m_advancing)
        return;
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (!selected.isEmpty())
        m_text->setText(selected.first()->text());
}

void frmUlvane::Select()
{
    ReplacementCasNumber.clear();
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const QListWidgetItem* item = selected.first();
    ReplacementIndex = item->data(kIndexRole).toInt();
    ReplacementName = item->data(kNameRole).toString();
    ReplacementCasNumber = item->data(kCasRole).toString();
    ReplacementWasSelected = true;
    hide();
    done(QDialog::Accepted);
}

void frmUlvane::Cancel()
{
    ReplacementIndex = 0;
    ReplacementName.clear();
    ReplacementCasNumber.clear();
    ReplacementWasSelected = false;
    hide();
    done(QDialog::Rejected);
}

void frmUlvane::reject() { Cancel(); }

} // namespace ulvane
