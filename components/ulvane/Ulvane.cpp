#include "components/ulvane/Ulvane.h"

#include "components/ulvane/frmUlvane.h"
#include "platform/com/ComRegistry.h"
#include "platform/dao/Database.h"
#include "platform/ui/UiServices.h"

#include <QApplication>

namespace ulvane {

Ulvane::Ulvane(QObject* parent) : QObject(parent) {}

void Ulvane::ShowMatchupOptions()
{
    // The source must open as a database holding the table before any dialog is shown.
    try {
        dao::Database db = dao::DbEngine::OpenDatabase(m_database, true);
        db.OpenRecordset(m_table, dao::RecordsetType::Table);
    } catch (const dao::DaoError&) {
        ui::MsgBox(QStringLiteral("Plexa could not open the recordset within the database."));
        return;
    }
    if (!m_thereIsACasNumberColumn)
        m_casField = -1;

    frmUlvane dialog(QApplication::activeWindow());
    dialog.CasNumber = m_casNumber;
    dialog.ChemicalName = m_chemicalName;
    dialog.SourceDatabaseName = m_database;
    dialog.SourceRecordSetName = m_table;
    dialog.FieldWhereMatchingCasNumberMayBeFound = m_casField;
    dialog.FieldWhereMatchingNamesMayBeFound = m_nameField;
    dialog.setWindowTitle(m_caption);
    dialog.LaunchRelink();

    if (dialog.ReplacementWasSelected) {
        m_selected = true;
        m_replacementName = dialog.ReplacementName;
        m_replacementIndex = dialog.ReplacementIndex;
        m_replacementCas = dialog.ReplacementCasNumber;
    } else {
        m_selected = false;
    }
}

void RegisterUlvaneClasses()
{
    com::Registry::Instance().RegisterType<Ulvane>(QString::fromLatin1(kUlvaneClassId));
}

} // namespace ulvane
