#pragma once

#include "platform/dao/Field.h"
#include "platform/dao/Index.h"

#include <QString>
#include <memory>
#include <vector>

namespace dao {

namespace detail {
class Connection;
}

// The definition of a table. Built by hand (TableDef("Name"), AppendField, AppendIndex)
// it is a plan that Database::TableDefs().Append creates; read from a database it is
// attached to that table, and AppendField / AppendIndex change the table at once.
// Field and index names match without regard to letter case.
class TableDef {
public:
    TableDef() = default;
    explicit TableDef(const QString& name);

    const QString& Name() const { return name_; }
    bool IsAttached() const { return conn_ != nullptr; }

    Field CreateField(const QString& name, FieldType type, int size = 0) const { return Field(name, type, size); }
    Index CreateIndex(const QString& name) const { return Index(name); }

    // Raise 3125 for a refused name, 3191 for a field defined twice, 3284 for an index
    // name used twice, 3283 for a second primary index.
    void AppendField(const Field& field);
    void AppendIndex(const Index& index);
    // Removes the field and its values (3265 when missing). A field of an index cannot be
    // deleted (3280): delete the index's table or build the table anew instead.
    void DeleteField(const QString& name);

    const std::vector<Field>& Fields() const { return fields_; }
    const std::vector<Index>& Indexes() const { return indexes_; }
    const Field& FieldByName(const QString& name) const;  // 3265 when missing
    const Index& IndexByName(const QString& name) const;  // 3265 when missing

private:
    friend class TableDefs;
    friend TableDef attachedTableDef(const std::shared_ptr<detail::Connection>&, const QString&);

    QString name_;
    std::vector<Field> fields_;
    std::vector<Index> indexes_;
    std::shared_ptr<detail::Connection> conn_;
};

}  // namespace dao
