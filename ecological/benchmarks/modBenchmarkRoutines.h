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

// The writers, on a table-type recordset of "Ecological Physical Parameters" the caller has
// opened and keeps open. A missing row raises dao::DaoError; the rows written before it stay
// written and the later ones are not written.
void SaveSurfaceWaterPhysicalParameters(dao::Recordset& parameters, qint32 waterType, double hardness, double pH);
void SaveSedimentOrganicCarbon(dao::Recordset& parameters, double fraction);
void SaveSoilOrganicCarbon(dao::Recordset& parameters, double fraction);

// The five constants, each a number as the caller needs it.
template <class Number>
struct PhysicalParameterSet {
    std::optional<qint32> waterType;
    Number hardness;
    Number pH;
    Number organicCarbonSediment;
    Number organicCarbonSoil;
};

// The five constants as the table holds them: a row without a number (empty, missing, or a
// table that cannot be read, after its message) holds nothing, the constant was never entered.
using StoredPhysicalParameters = PhysicalParameterSet<std::optional<double>>;
StoredPhysicalParameters ReadStoredPhysicalParameters(dao::Database& database);

// A site constant to write: a number, or nothing, written as "no value" (not entered).
using EnteredConstant = std::optional<double>;

// The values a screening object writes back; a value not given is not written.
using PhysicalParameterValues = PhysicalParameterSet<std::optional<EnteredConstant>>;

// Writes every given value whose row the table has, in the order water type, hardness, pH,
// sediment and soil organic carbon; a constant given as not entered leaves its row without a
// value. A row the table lacks is skipped: its name comes back, the rows after it are still
// written. Any other engine failure raises dao::DaoError.
QStringList SavePhysicalParameters(dao::Recordset& parameters, const PhysicalParameterValues& values);

// The one message naming the rows SavePhysicalParameters could not find; empty for none.
QString MissingPhysicalParametersMessage(const QStringList& missingRows);

}  // namespace modBenchmarkRoutines
