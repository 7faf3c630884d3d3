#pragma once

#include "app/workspace/query/modDataQuery.h"

#include <QDialog>

class QLabel;
class clsDuplicatesData;
class clsMediaData;
class clsQueryParameters;
namespace ui {
class EditableGrid;
}

// "Duplicate Data": the samples of one duplicate group that went into a shown value, with
// a sentence saying which samples were considered and how their values were combined.
// Every opening makes a new window.
class frmShowDuplicateData : public QDialog {
    Q_OBJECT
public:
    explicit frmShowDuplicateData(QWidget* parent = nullptr);

    // Lists the group of data row dataIndexId of duplicates (its DuplicateID, under the
    // reduction option its DuplicateResolvementID records) for the contaminant. An empty
    // whereClause stands for the contaminant's rows under the query. Then shown modally.
    void ShowDuplicateData(dao::Database& db, long dataIndexId, const clsMediaData& media, long numberOfContaminants,
                           long chemicalId, const clsQueryParameters& query, const SelectedDataLayout& layout,
                           const clsDuplicatesData& duplicates,
                           const modDataQuery::DataQueryCriteria& whereClause = {});
    // The same filling, without showing the window.
    void FillDuplicateData(dao::Database& db, long dataIndexId, const clsMediaData& media, long numberOfContaminants,
                           long chemicalId, const clsQueryParameters& query, const SelectedDataLayout& layout,
                           const clsDuplicatesData& duplicates,
                           const modDataQuery::DataQueryCriteria& whereClause = {});

    // The label's text for a reduction option applied and a value option.
    static QString Explanation(qint32 reductionOption, qint32 valueOption);

    QLabel* Label1() const { return m_label; }
    ui::EditableGrid* MSFlexGrid1() const { return m_grid; }

private:
    QLabel* m_label;
    ui::EditableGrid* m_grid;
};
