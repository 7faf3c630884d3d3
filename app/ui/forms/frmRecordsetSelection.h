#pragma once

#include "platform/dao/Database.h"

#include <QDialog>

class QLabel;
class QListWidget;
namespace ui {
class EditableGrid;
}

// "Select a Recordset": lists the tables of a database, previews the one selected and lets
// the user pick it.
class frmRecordsetSelection : public QDialog {
    Q_OBJECT
public:
    explicit frmRecordsetSelection(QWidget* parent = nullptr);

    void SetDatabaseName(const QString& path) { m_databaseName = path; }
    QString DatabaseName() const { return m_databaseName; }
    // The table chosen; "" after Cancel or when the database has no tables.
    QString TableName() const { return m_tableName; }

    // Lists the tables and, when there are any, shows the window modally until the user
    // confirms or cancels. A database without tables is reported and nothing is shown.
    // Errors of the database reach the caller.
    void LaunchDatabasePreviewForm();
    // The listing step alone: false (after the message) when there are no tables.
    bool ListTables();
    void UnloadTheForm();

    QListWidget* TableList() const { return m_tables; }
    ui::EditableGrid* PreviewGrid() const { return m_preview; }
    QLabel* Instructions() const { return m_label; }
    void OK_Click();
    void Cancel_Click();

    // Rows shown in the preview at most.
    static constexpr int PreviewRows = 100;

private:
    void PreviewTable(const QString& table);

    QString m_databaseName;
    QString m_tableName;
    dao::Database m_database;
    QLabel* m_label;
    QListWidget* m_tables;
    ui::EditableGrid* m_preview;
};
