/*
 * Shows which samples stand behind one resolved duplicate value. FillDuplicateData settles the
 * query criteria, asks modDuplicates for the members of the group, reads each member's full record
 * from [Selected Data] into the grid and words the label through Explanation. ShowDuplicateData
 * does the same and then blocks in a modal loop until the window is closed.
 */
#include "app/ui/forms/dataentry/frmShowDuplicateData.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/forms/dataentry/modPointInformationGrid.h"
#include "app/workspace/query/clsDuplicatesData.h"
#include "app/workspace/query/modDuplicates.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/EditableGrid.h"

#include <QLabel>
#include <QVBoxLayout>

frmShowDuplicateData::frmShowDuplicateData(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmShowDuplicateData");
    setWindowTitle("Duplicate Data");
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel;
    m_label->setObjectName("Label1");
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    m_grid = new ui::EditableGrid;
    m_grid->setObjectName("MSFlexGrid1");
    layout->addWidget(m_grid, 1);
    resize(561, 267);
    modMiscellaneousCode::CenterTheForm(this);
}

// Both options index the sentence tables directly, so the order of the entries is part of their
// meaning. Options 1 and 0 give "Only detected duplicate values were considered." followed by the
// maximum sentence.
QString frmShowDuplicateData::Explanation(qint32 reductionOption, qint32 valueOption)
{
    static const char* const considered[] = {
        "All duplicate values were considered.",
        "Only detected duplicate values were considered.",
        "Only the most recent detected value(s) was considered.",
        "Only the most recent value(s) was considered.",
    };
    static const char* const chosen[] = {
        "If more than one was available, the maximum value was chosen.",
        "If more than one was available, the average value was chosen.",
        "If more than one was available, the minimum value was chosen.",
    };
    // An option outside its table yields an empty sentence instead of reading past the array; the
    // joining space remains.
    const QString first = reductionOption >= 0 && reductionOption <= 3 ? considered[reductionOption] : "";
    const QString second = valueOption >= 0 && valueOption <= 2 ? chosen[valueOption] : "";
    return first + " " + second;
}

void frmShowDuplicateData::FillDuplicateData(dao::Database& db, long dataIndexId, const clsMediaData& media,
                                             long numberOfContaminants, long chemicalId,
                                             const clsQueryParameters& query, const SelectedDataLayout& layout,
                                             const clsDuplicatesData& duplicates,
                                             const modDataQuery::DataQueryCriteria& whereClause)
{
    // An empty Source marks a whereClause that was not given, as with the default argument; the
    // criteria are then built for this one contaminant.
    const modDataQuery::DataQueryCriteria criteria =
        whereClause.Source.isEmpty()
            ? modDataQuery::BuildDataQueryCriteria(media, numberOfContaminants, chemicalId, query, layout)
            : whereClause;
    // The option recorded for this row is used both to select the members and to word the label,
    // so the sentence matches the samples listed.
    const qint32 option = duplicates.DuplicateResolvementID(qint32(dataIndexId));
    const long group = duplicates.DuplicateID(qint32(dataIndexId));
    const modDuplicates::DuplicateGroupSelection selection =
        modDuplicates::SelectDuplicateGroupRecords(db, criteria, option, group, layout);

    modPointInformationGrid::PrepareGridColumns(db, *m_grid);
    // Read after PrepareGridColumns has set the columns. Column f takes field f of the SELECT *,
    // so the grid's columns have to follow the table's field order and may not outnumber its
    // fields.
    const int shown = m_grid->Cols();
    for (const modDuplicates::DuplicateGroupRow& member : selection.Rows) {
        dao::Recordset record = db.OpenRecordset("SELECT * FROM [Selected Data] WHERE [TableIndexer] = ?",
                                                 dao::RecordsetType::Snapshot, {dao::Value(qint32(member.TableIndexer))});
        // A member whose record is not found is skipped before the grid grows, so it leaves no
        // blank row.
        if (record.IsEOF())
            continue;
        record.MoveFirst();
        // The old row count is the index of the row about to be added, which places each member
        // below the previous one.
        const int row = m_grid->Rows();
        m_grid->SetRows(row + 1);
        for (int f = 0; f < shown; ++f)
            m_grid->SetTextMatrix(row, f, record.Fields(f).Value().toString());
    }
    m_grid->resizeColumnsToContents();
    m_label->setText(Explanation(option, duplicates.ValueOption()));
}

void frmShowDuplicateData::ShowDuplicateData(dao::Database& db, long dataIndexId, const clsMediaData& media,
                                             long numberOfContaminants, long chemicalId,
                                             const clsQueryParameters& query, const SelectedDataLayout& layout,
                                             const clsDuplicatesData& duplicates,
                                             const modDataQuery::DataQueryCriteria& whereClause)
{
    FillDuplicateData(db, dataIndexId, media, numberOfContaminants, chemicalId, query, layout, duplicates,
                      whereClause);
    exec();
}
