/*
 * Runs a modal table picker over a database opened from m_databaseName. LaunchDatabasePreviewForm
 * has ListTables open the source and fill the list; selecting a row then drives
 * ObtainPreviewOfRecordSet through the list's signal. SetDatabaseName has to come first, and
 * m_database must stay open while the list is in use, because each preview reads from it. The
 * choice is left in m_tableName, where an empty string means that nothing was picked.
 */
#include "app/ui/forms/dataentry/frmRecordsetSelection.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QDialogButtonBox>

#include <algorithm>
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
    connect(m_tables, &QListWidget::currentTextChanged, this, [this](const QString& table) {
        // Clearing the list can signal an empty name, and m_database is null before the first
        // successful ListTables and after UnloadTheForm; neither case has a table to preview.
        if (!table.isEmpty() && m_database) {
            bool previewed = false;
            ObtainPreviewOfRecordSet(*m_database, table, *m_preview, previewed);
        }
    });
    resize(760, 420);
}

bool frmRecordsetSelection::ListTables()
{
    // Emptied before anything can fail, so a failed listing cannot leave the name from an earlier
    // use behind.
    m_tableName.clear();
    m_tables->clear();
    try {
        m_database = dao::OpenExternalSource(m_databaseName);
    } catch (const dao::DaoError& error) {
        // The Access reader's words name the file already.
        ui::MsgBox(dao::IsAccessFile(m_databaseName)
                       ? error.description()
                       : "The database " + m_databaseName + " could not be opened: " + error.description(),
                   ui::MsgButtons::OkOnly, {}, ui::MsgIcon::Exclamation);
        hide();
        return false;
    }
    const QStringList names = m_database->TableNames();
    if (names.isEmpty()) {
        ui::MsgBox("There are no tables in this database.  Terminating import.");
        hide();
        return false;
    }
    m_label->setText("Select a table from " + m_databaseName +
                     ".  When you choose a table, Plexa will show you a preview of the table content on the right.");
    m_tables->addItems(names);
    // Selecting the first row fires currentTextChanged, which fills the preview at once;
    // m_database must therefore be set by now.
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

void frmRecordsetSelection::ObtainPreviewOfRecordSet(dao::ExternalSource& db, const QString& recordSetName,
                                                     ui::EditableGrid& grid, bool& previewSuccessful)
{
    previewSuccessful = false;
    grid.Clear();
    grid.SetRows(0);
    grid.SetCols(0);
    try {
        const dao::TableDef table = db.Table(recordSetName);
        std::vector<std::vector<dao::Value>> records;
        const std::unique_ptr<dao::ExternalRows> rows = db.Rows(recordSetName);
        std::vector<dao::Value> row;
        // The size is tested before Next, so no record beyond the limit is fetched. A table of 25
        // records and 14 fields gives 10 records and 10 fields, hence a grid of 11 rows with the
        // heading.
        while (int(records.size()) < PreviewSize && rows->Next(row))
            records.push_back(row);
        const int fields = std::min(int(table.Fields().size()), PreviewSize);
        const int shown = int(records.size());
        if (shown > 0 && fields > 0) {
            grid.SetCols(fields);
            grid.SetRows(shown + 1);
            grid.SetFixedRows(1);
            for (int f = 0; f < fields; ++f)
                grid.SetTextMatrix(0, f, table.Fields()[std::size_t(f)].Name());
            // Grid row r shows record r - 1 because row 0 holds the headings. A record with fewer
            // values than the table has fields leaves its last cells unfilled.
            for (int r = 1; r <= shown; ++r)
                for (int f = 0; f < fields && f < int(records[std::size_t(r - 1)].size()); ++f)
                    grid.SetTextMatrix(r, f, records[std::size_t(r - 1)][std::size_t(f)].toString());
        }
        // Also reached for a table without records: success means that it could be read.
        previewSuccessful = true;
    } catch (const std::exception&) {
        // Reading may fail after the grid was partly set up, so it is emptied again.
        grid.Clear();
        grid.SetRows(0);
        grid.SetCols(0);
    }
}

void frmRecordsetSelection::OK_Click()
{
    m_tableName = m_tables->currentItem() ? m_tables->currentItem()->text() : QString();
    done(QDialog::Accepted);
}

void frmRecordsetSelection::Cancel_Click()
{
    m_tableName.clear();
    // Calls done and not reject, since reject is overridden to come back here and would recurse
    // without end.
    done(QDialog::Rejected);
}

void frmRecordsetSelection::closeEvent(QCloseEvent* event)
{
    if (!m_unloadPermitted)
        event->ignore();
}

void frmRecordsetSelection::UnloadTheForm()
{
    // Must be set before close, or closeEvent would refuse it. It stays set afterwards.
    m_unloadPermitted = true;
    m_database.reset();
    close();
}
