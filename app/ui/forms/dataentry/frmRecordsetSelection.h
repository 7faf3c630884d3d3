#pragma once

#include "platform/dao/ExternalSource.h"

#include <QDialog>

#include <memory>

class QCloseEvent;
class QLabel;
class QListWidget;
namespace ui {
class EditableGrid;
}

// "Select a Recordset": lists the tables of a database (one of this program's or a Microsoft
// Access file), previews the one selected and lets the user pick it.
class frmRecordsetSelection : public QDialog {
    Q_OBJECT
public:
    explicit frmRecordsetSelection(QWidget* parent = nullptr);

    void SetDatabaseName(const QString& path) { m_databaseName = path; }
    QString DatabaseName() const { return m_databaseName; }
    // The table chosen; "" after Cancel or when the database has no tables.
    QString TableName() const { return m_tableName; }

    // Lists the tables and, when there are any, shows the window modally until the user
    // confirms or cancels. A database without tables, or one that cannot be opened, is
    // reported and nothing is shown.
    void LaunchDatabasePreviewForm();
    // The listing step alone: false (after the message) when there are no tables.
    bool ListTables();
    void UnloadTheForm();

    QListWidget* TableList() const { return m_tables; }
    ui::EditableGrid* PreviewGrid() const { return m_preview; }
    QLabel* Instructions() const { return m_label; }
    void OK_Click();
    void Cancel_Click();

    // Fills the grid with a heading row of field names and the first records, at most
    // PreviewSize records of the first PreviewSize fields; an empty table leaves the grid
    // empty. A table that cannot be read leaves it empty too, with previewSuccessful false.
    static void ObtainPreviewOfRecordSet(dao::ExternalSource& db, const QString& recordSetName, ui::EditableGrid& grid,
                                         bool& previewSuccessful);

    static constexpr int PreviewSize = 10;

protected:
    // The frame's close box is refused: the user leaves with OK or Cancel.
    void closeEvent(QCloseEvent* event) override;
    void reject() override { Cancel_Click(); }

private:
    bool m_unloadPermitted = false;

    QString m_databaseName;
    QString m_tableName;
    std::unique_ptr<dao::ExternalSource> m_database;
    QLabel* m_label;
    QListWidget* m_tables;
    ui::EditableGrid* m_preview;
};
