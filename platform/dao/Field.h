#pragma once

#include "platform/dao/Value.h"

#include <QString>

namespace dao {

// Text is stored as TEXT COLLATE NOCASE, Integer is 16-bit, Long 32-bit, Boolean is kept
// as -1/0, Date as ISO-8601 text ("yyyy-MM-dd HH:mm:ss").
enum class FieldType { Boolean, Integer, Long, Double, Date, Text };

ValueType valueTypeOf(FieldType type);
QString fieldTypeName(FieldType type);

// The definition of one field of a table. A Text field without a size holds text of any
// length; with a size, longer text is refused (3163). A Text field refuses the
// zero-length text (3315) unless AllowZeroLength is set. An auto-increment Long field
// numbers added rows itself when they give it no value (one per table).
class Field {
public:
    Field() = default;
    Field(const QString& name, FieldType type, int size = 0);

    const QString& Name() const { return name_; }
    FieldType Type() const { return type_; }
    int Size() const { return size_; }
    bool AllowZeroLength() const { return allowZeroLength_; }
    bool AutoIncrement() const { return autoIncrement_; }

    Field& SetAllowZeroLength(bool allow);
    Field& SetAutoIncrement(bool autoIncrement);
    Field& SetSize(int size);

private:
    QString name_;
    FieldType type_ = FieldType::Text;
    int size_ = 0;
    bool allowZeroLength_ = false;
    bool autoIncrement_ = false;
};

}  // namespace dao
