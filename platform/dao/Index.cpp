#include "platform/dao/Index.h"

namespace dao {

Index& Index::SetPrimary(bool primary)
{
    primary_ = primary;
    return *this;
}

Index& Index::SetUnique(bool unique)
{
    unique_ = unique;
    return *this;
}

Index& Index::SetIgnoreNulls(bool ignoreNulls)
{
    ignoreNulls_ = ignoreNulls;
    return *this;
}

Index& Index::AppendField(const QString& fieldName, bool descending)
{
    fields_.push_back({fieldName, descending});
    return *this;
}

}  // namespace dao
