#pragma once

// The cells of the data editor: a block of texts addressed by 0-based row and column, each
// with an error text and a back colour, under one heading per column. It is a Qt table model
// so that a view shows it without one widget item per cell, and it keeps each column's texts
// compactly (runtime/TextColumn.h): a whole imported table may hold millions of cells.
//
// When new rows may be added, the model ends with one more line, the new-row line: editing a
// cell there appends a row holding that text. Rows() never counts the new-row line.

#include "platform/runtime/TextColumn.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace uilogic {

class DataEditorGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // data() of a cell on the new-row line answers true for this role (the grid view of
    // platform/ui reads the same number).
    static constexpr int NewRowRole = Qt::UserRole + 1;
    // data() of a cell: its error text.
    static constexpr int ErrorTextRole = Qt::UserRole + 2;

    explicit DataEditorGridModel(QObject* parent = nullptr);

    int Rows() const { return m_rows; }
    int Cols() const { return m_cols; }
    // Rows added at the end are empty, with no error text; rows beyond the count go.
    void SetRows(int rows);
    void SetCols(int cols);
    // No rows, no columns, no headings.
    void Clear();

    QString Value(int row, int col) const;
    // Out-of-range cells are ignored.
    void SetValue(int row, int col, const QString& text);
    // Grows with every change of a text or of the rows and columns: while it stays the same,
    // the cells hold the same texts.
    std::uint64_t ValueChanges() const { return m_valueChanges; }
    // Fills a whole row at once (texts beyond the columns are dropped); for loading.
    void SetRowValues(int row, std::vector<QString>&& texts);

    // "(none)" after a load or a passed check, "" for a cell of a row added since the load,
    // else the message of the failed rule.
    QString ErrorText(int row, int col) const;
    void SetErrorText(int row, int col, const QString& text);
    // Every cell of the rows from first on gets the error text (a load sets "(none)").
    void SetAllErrorTexts(const QString& text);

    // Invalid until set.
    QColor BackColor(int row, int col) const;
    void SetBackColor(int row, int col, const QColor& color);

    QString Heading(int col) const { return col >= 0 && col < m_headings.size() ? m_headings[col] : QString(); }
    void SetHeading(int col, const QString& text);

    // The new-row line is offered while set.
    bool AllowAddNew() const { return m_allowAddNew; }
    void SetAllowAddNew(bool allow);

    // Asked before a row is deleted; returning true cancels the deletion.
    std::function<bool(int row)> BeforeDelete;
    // Deletes a row unless BeforeDelete cancels it; false when refused or out of range.
    bool DeleteRow(int row);
    // Inserts an empty row at the index (the end when out of range).
    void InsertRow(int row);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = {}) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = {}) override;

signals:
    // A row was appended from the new-row line.
    void NewRowAppended(int row);

private:
    // Error texts are few distinct strings: each cell keeps a small number into a table of them.
    using ErrorId = std::uint16_t;
    ErrorId ErrorIdOf(const QString& text);
    bool InRange(int row, int col) const { return row >= 0 && col >= 0 && row < m_rows && col < m_cols; }
    std::size_t At(int row, int col) const { return std::size_t(row) * std::size_t(m_cols) + std::size_t(col); }
    void Resize(int rows, int cols);

    int m_rows = 0;
    int m_cols = 0;
    std::uint64_t m_valueChanges = 0;
    std::vector<runtime::TextColumn> m_values;  // by column
    std::vector<ErrorId> m_errors;              // by cell, into m_errorTexts; 0 is ""
    std::map<std::pair<int, int>, QRgb> m_colors;  // by row and column: the few cells a check coloured
    std::vector<QString> m_errorTexts{QString()};
    QStringList m_headings;
    bool m_allowAddNew = false;
};

} // namespace uilogic
