/*
 * Lets the user pick one table of a database with a live preview beside the list. Listing opens
 * the database and keeps it open in the form, because each change of the selected table reads its
 * preview rows from it. The buttons leave the outcome in the table name, which stays readable
 * after the modal loop ends. Unloading closes the database, so it comes after the last preview.
 */
#include "app/ui/forms/frmRecordsetSelection.h"

#include "app/ui/forms/modMiscellaneousCode.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

frmRecordsetSelection::frmRecordsetSelection(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmRecordsetSelection");
    setWindowTitle("Select a Recordset");
    auto* layout = new QGridLayout(this);
    m_label = new QLabel;
    m_label->setWordWrap(true);
    layout->addWidget(m_label, 0, 0, 1, 2);
    m_tables = new QListWidget;
    m_tables->setObjectName("TableList");
    layout->addWidget(m_tables, 1, 0);
    m_preview = new ui::EditableGrid;
    m_preview->setObjectName("PreviewGrid");
    layout->addWidget(m_preview, 1, 1);
    layout->setColumnStretch(1, 3);
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, &frmRecordsetSelection::OK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmRecordsetSelection::Cancel_Click);
    layout->addWidget(buttons, 2, 0, 1, 2);
    // Clearing the list can report an empty text; without this test the preview would try to open
    // a table with no name.
    connect(m_tables, &QListWidget::currentTextChanged, this, [this](const QString& table) {
        if (!table.isEmpty())
            PreviewTable(table);
    });
    resize(760, 420);
}

bool frmRecordsetSelection::ListTables()
{
    m_tableName.clear();
    m_tables->clear();
    m_database = dao::DbEngine::OpenDatabase(m_databaseName, true);
    QStringList names;
    const dao::TableDefs tables = m_database.TableDefs();
    // Names starting with MSys, in any letter case, are the database engine's own system tables
    // and are not offered.
    for (const QString& name : tables.Names())
        if (!name.startsWith("MSys", Qt::CaseInsensitive))
            names << name;
    if (names.isEmpty()) {
        ui::MsgBox("There are no tables in this database.  Terminating import.");
        hide();
        return false;
    }
    m_label->setText("Select a table from " + m_databaseName +
                     ".  When you choose a table, Plexa will show you a preview of the table content on the right.");
    m_tables->addItems(names);
    // Selecting the first row fires the list's text signal, which fills the first preview, so the
    // database must already be open here.
    m_tables->setCurrentRow(0);
    return true;
}

void frmRecordsetSelection::LaunchDatabasePreviewForm()
{
    if (!ListTables())
        return;
    modMiscellaneousCode::CenterTheForm(this);
    exec();
}

void frmRecordsetSelection::PreviewTable(const QString& table)
{
    m_preview->Clear();
    m_preview->SetRows(0);
    dao::Recordset rows = m_database.OpenRecordset(table, dao::RecordsetType::Dynaset);
    const int fields = rows.FieldCount();
    m_preview->SetCols(fields);
    m_preview->SetRows(1);
    m_preview->SetFixedRows(1);
    for (int f = 0; f < fields; ++f)
        m_preview->SetTextMatrix(0, f, rows.Fields(f).Name());
    // MoveFirst throws on an empty recordset. The headings are written before it so that an empty
    // table still shows its columns.
    try {
        rows.MoveFirst();
    } catch (const dao::DaoError&) {
        return; // no rows: the headings alone
    }
    // Row 0 holds the headings, so records start at row 1: a table of 250 records stops after 100
    // and leaves a grid of 101 rows.
    for (int shown = 0; !rows.IsEOF() && shown < PreviewRows; rows.MoveNext(), ++shown) {
        const int row = m_preview->Rows();
        m_preview->SetRows(row + 1);
        for (int f = 0; f < fields; ++f)
            m_preview->SetTextMatrix(row, f, rows.Fields(f).Value().toString());
    }
}

void frmRecordsetSelection::OK_Click()
{
    // With no current item the name stays empty, the same result as Cancel.
    m_tableName = m_tables->currentItem() ? m_tables->currentItem()->text() : QString();
    done(QDialog::Accepted);
}

void frmRecordsetSelection::Cancel_Click()
{
    m_tableName.clear();
    done(QDialog::Rejected);
}

void frmRecordsetSelection::UnloadTheForm()
{
    if (m_database.IsOpen())
        m_database.Close();
    close();
}
