#include "components/spreadsheet/modSupportingCode.h"

#include "platform/ui/UiServices.h"

#include <QString>

#include <algorithm>
#include <set>

namespace spreadsheet {

namespace {

std::vector<qint32> Entries(const std::vector<qint32>& list)
{
    return list.size() > 1 ? std::vector<qint32>(list.begin() + 1, list.end()) : std::vector<qint32>{};
}

} // namespace

bool SetUpFieldAndColumnMappings(int fieldCount, const std::vector<qint32>& fixedFields,
                                 const std::vector<qint32>& suppressedFields, qint32 hiddenMarker,
                                 std::vector<qint32>& alFieldToColumnMapping,
                                 std::vector<qint32>& alColumnToFieldMapping)
{
    const std::vector<qint32> fixed = Entries(fixedFields);
    const std::vector<qint32> suppressed = Entries(suppressedFields);
    for (qint32 f : fixed)
        if (std::find(suppressed.begin(), suppressed.end(), f) != suppressed.end()) {
            ui::MsgBox(QStringLiteral(
                "User is requesting a field to be both hidden and fixed at the same time. This is not allowed."));
            return false;
        }
    auto fail = [](const QString& description) {
        ui::MsgBox(QStringLiteral("An error (") + description +
                   QStringLiteral(") has occured while processing the recordset information. Terminating . . ."));
        return false;
    };
    std::set<qint32> named;
    for (const auto* list : {&fixed, &suppressed})
        for (qint32 f : *list) {
            if (f < 0 || f >= fieldCount)
                return fail(QStringLiteral("the recordset has no field %1").arg(f));
            if (!named.insert(f).second)
                return fail(QStringLiteral("field %1 is named twice").arg(f));
        }
    std::vector<qint32> fieldToColumn(std::size_t(std::max(0, fieldCount)), hiddenMarker);
    for (std::size_t j = 0; j < fixed.size(); ++j)
        fieldToColumn[std::size_t(fixed[j])] = qint32(j);
    qint32 next = qint32(fixed.size());
    for (int f = 0; f < fieldCount; ++f)
        if (!named.count(f))
            fieldToColumn[std::size_t(f)] = next++;
    std::vector<qint32> columnToField(std::size_t(fieldCount - int(suppressed.size())), 0);
    for (int f = fieldCount - 1; f >= 0; --f)
        if (fieldToColumn[std::size_t(f)] != hiddenMarker)
            columnToField[std::size_t(fieldToColumn[std::size_t(f)])] = f;
    alFieldToColumnMapping = std::move(fieldToColumn);
    alColumnToFieldMapping = std::move(columnToField);
    return true;
}

} // namespace spreadsheet
