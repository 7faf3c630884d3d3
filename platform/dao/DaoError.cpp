#include "platform/dao/DaoError.h"

namespace dao {

DaoError::DaoError(int number, const QString& description)
    : std::runtime_error(QStringLiteral("Error %1: %2").arg(number).arg(description).toStdString()),
      number_(number),
      description_(description)
{
}

bool IsNoSuchTable(const std::exception& failure)
{
    const auto* error = dynamic_cast<const DaoError*>(&failure);
    return error && error->number() == err::NoSuchTable;
}

}  // namespace dao
