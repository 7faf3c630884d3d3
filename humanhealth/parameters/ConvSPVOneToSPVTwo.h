#pragma once

#include "humanhealth/IConvSPVOneToSPVTwo.h"

#include <QObject>

namespace humanhealth {

// The older layout's 14 tables, in the order they are converted, each becoming two tables of the
// current layout: the first takes the value at column position 1 (soil, or surface water), the
// second the value at position 2 (sediment, or groundwater). The older columns at positions 0..4
// (description, first value, second value, unit, symbol) may have any names; TableIndexer is found
// by its name. Every other table (Food Ingestion among them) is left as it is.
class ConvSPVOneToSPVTwo : public QObject, public IConvSPVOneToSPVTwo {
    Q_OBJECT
public:
    explicit ConvSPVOneToSPVTwo(QObject* parent = nullptr) : QObject(parent) {}

    // Runs in one transaction: a database that is already converted, lacks one of the tables or
    // holds a leftover copy of one ("<table>temp") comes back unchanged with the error.
    ComponentError ConvertRiskScenarioParameters(dao::Database& adbVersionOneFile) override;
};

} // namespace humanhealth
