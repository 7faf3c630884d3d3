#pragma once

#include <QString>
#include <vector>

namespace dao {

struct IndexField {
    QString name;
    bool descending = false;
};

// The definition of one index of a table. Index names belong to their table: every
// table may have an index "TableIndexer". A primary index is unique and its fields take
// no Null (3058).
class Index {
public:
    Index() = default;
    explicit Index(const QString& name) : name_(name) {}

    const QString& Name() const { return name_; }
    bool Primary() const { return primary_; }
    bool Unique() const { return unique_ || primary_; }
    bool IgnoreNulls() const { return ignoreNulls_; }
    const std::vector<IndexField>& Fields() const { return fields_; }

    Index& SetPrimary(bool primary);
    Index& SetUnique(bool unique);
    Index& SetIgnoreNulls(bool ignoreNulls);
    Index& AppendField(const QString& fieldName, bool descending = false);

private:
    QString name_;
    bool primary_ = false;
    bool unique_ = false;
    bool ignoreNulls_ = false;
    std::vector<IndexField> fields_;
};

}  // namespace dao
