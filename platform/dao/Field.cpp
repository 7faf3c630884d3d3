#include "platform/dao/Field.h"

namespace dao {

ValueType valueTypeOf(FieldType type)
{
    switch (type) {
    case FieldType::Boolean: return ValueType::Boolean;
    case FieldType::Integer: return ValueType::Integer;
    case FieldType::Long: return ValueType::Long;
    case FieldType::Double: return ValueType::Double;
    case FieldType::Date: return ValueType::Date;
    case FieldType::Text: return ValueType::Text;
    }
    return ValueType::Text;
}

QString fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::Boolean: return QStringLiteral("Boolean");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::Long: return QStringLiteral("Long");
    case FieldType::Double: return QStringLiteral("Double");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::Text: return QStringLiteral("Text");
    }
    return QString();
}

Field::Field(const QString& name, FieldType type, int size) : name_(name), type_(type), size_(size) {}

Field& Field::SetAllowZeroLength(bool allow)
{
    allowZeroLength_ = allow;
    return *this;
}

Field& Field::SetAutoIncrement(bool autoIncrement)
{
    autoIncrement_ = autoIncrement;
    return *this;
}

Field& Field::SetSize(int size)
{
    size_ = size;
    return *this;
}

}  // namespace dao
