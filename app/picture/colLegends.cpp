/*
 * Refuses a candidate name at the first rule it breaks, comparing with each legend's own Key
 * rather than the collection key, since Add can store a legend whose Key differs from it.
 */
#include "app/picture/colLegends.h"

namespace graphics {

QString CheckLegendName(const colLegends& legends, const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("You must enter a legend name.");
    if (name.compare(QLatin1String(kReservedLegendName), Qt::CaseInsensitive) == 0)
        return QStringLiteral("The name %1 is reserved.  Please try another.").arg(name);
    for (const auto& legend : legends)
        if (legend->Key().compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("A legend with that name already exists.  Please try another.");
    return {};
}

} // namespace graphics
