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

const Field& TableDef::FieldByName(const QString& name) const
{
    return byName(fields_, name, name_);
}

const Index& TableDef::IndexByName(const QString& name) const
{
    return byName(indexes_, name, name_);
}

}  // namespace dao
