#pragma once

// The benchmark version sentence every benchmark result window shows, and the reading and
// writing of the five site constants kept in "Ecological Physical Parameters" (key field
// "Parameter", value field "Value", index "Parameter").

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace modBenchmarkRoutines {

// "Benchmark information is from eco_toxdata.mdb version <Version>. Dated <Date>." from the
// record keyed "1" of "Ecological Benchmark Version" (a Null field gives the empty text in its
// place), or "No benchmark version information was found." when the table cannot be queried,
// has no such record or lacks one of the fields. Never raises.
void RetrieveBenchmarkVersionText(dao::Database& database, QString& text);

// The keys of the five rows of "Ecological Physical Parameters".
inline constexpr const char* kWaterTypeRow = "Water Type";
inline constexpr const char* kHardnessRow = "Hardness";
inline constexpr const char* kPHRow = "pH";
inline constexpr const char* kSedimentCarbonRow = "Sediment Organic Carbon content";
inline constexpr const char* kSoilCarbonRow = "Soil Organic Carbon content";

// The readers, each a keyed read of "Value" by "Parameter". A row without a number (Null, empty
// or non-numeric text), a missing row and a table that cannot be queried (after the data-access
// message) give no value: never 0, which the range checks would take for a value entered. The
// water type is the exception: 0 is the total form, a valid choice, so a water type without a
// number reads as 0; only a table that cannot be queried gives none. The range checks are the
// caller's business.
void RetrieveSurfaceWaterPhysicalParameters(dao::Database& database, std::optional<qint32>& waterType,
                                            std::optional<double>& hardness, std::optional<double>& pH);
void RetrieveSedimentOrganicCarbon(dao::Database& database, std::optional<double>& fraction);
void RetrieveSoilOrganicCarbon(dao::Database& database, std::optional<double>& fraction);

// The writers, on a table-type recordset of "Ecological Physical Parameters" the caller has
// opened and keeps open. A missing row raises dao::DaoError; the rows written before it stay
// written and the later ones are not written.
void SaveSurfaceWaterPhysicalParameters(dao::Recordset& parameters, qint32 waterType, double hardness, double pH);
void SaveSedimentOrganicCarbon(dao::Recordset& parameters, double fraction);
void SaveSoilOrganicCarbon(dao::Recordset& parameters, double fraction);

// The values a screening object writes back; a value not given is not written.
struct PhysicalParameterValues {
    std::optional<qint32> waterType;
    std::optional<double> hardness;
    std::optional<double> pH;
    std::optional<double> organicCarbonSediment;
    std::optional<double> organicCarbonSoil;
};

// Writes every given value whose row the table has, in the order water type, hardness, pH,
// sediment and soil organic carbon. A row the table lacks is skipped: its name comes back, the
// rows after it are still written. Any other engine failure raises dao::DaoError.
QStringList SavePhysicalParameters(dao::Recordset& parameters, const PhysicalParameterValues& values);

// The one message naming the rows SavePhysicalParameters could not find; empty for none.
QString MissingPhysicalParametersMessage(const QStringList& missingRows);

}  // namespace modBenchmarkRoutines
