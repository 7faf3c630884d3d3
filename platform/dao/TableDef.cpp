#include "platform/dao/TableDef.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Schema.h"

namespace dao {

namespace {

template <typename T>
const T& byName(const std::vector<T>& items, const QString& name, const QString& table)
{
    for (const auto& item : items)
        if (detail::sameName(item.Name(), name))
            return item;
    throw DaoError(err::ItemNotFound, QStringLiteral("Item '%1' not found in this collection (table '%2').").arg(name, table));
}

}  // namespace

TableDef::TableDef(const QString& name) : name_(name) {}

void TableDef::AppendField(const Field& field)
{
    if (conn_) {
        detail::addField(*conn_, name_, field);
        fields_ = detail::tableInfo(*conn_, name_).fields;
        return;
    }
    detail::checkNewField(fields_, field);
    fields_.push_back(field);
}

void TableDef::AppendIndex(const Index& index)
{
    if (conn_) {
        detail::addIndex(*conn_, name_, index);
        indexes_ = detail::tableInfo(*conn_, name_).indexes;
        return;
    }
    detail::checkNewIndex(indexes_, index);
    indexes_.push_back(index);
}

void TableDef::DeleteField(const QString& name)
{
    if (conn_) {
        detail::dropField(*conn_, name_, name);
        fields_ = detail::tableInfo(*conn_, name_).fields;
        return;
    }
    const Field& field = FieldByName(name);
    for (const auto& index : indexes_)
        for (const auto& key : index.Fields())
            if (detail::sameName(key.name, field.Name()))
                throw DaoError(err::FieldInIndex,
                               QStringLiteral("Cannot delete field '%1': it is part of index '%2'.").arg(name, index.Name()));
    fields_.erase(fields_.begin() + (&field - fields_.data()));
}

const Field& TableDef::FieldByName(const QString& name) const
{
    return byName(fields_, name, name_);
}

const Index& TableDef::IndexByName(const QString& name) const
{
    return byName(indexes_, name, name_);
}

}  // namespace dao
