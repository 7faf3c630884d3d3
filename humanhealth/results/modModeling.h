#pragma once

// Small text-file helpers of the modelling code.

#include <QString>

namespace humanhealth::modModeling {

// The number of comma-separated fields on the first line of the file: one more than the commas
// outside double quotes (each quote opens or closes a quoted text). An empty first line gives 1.
// False, the count untouched, when the file cannot be read. Only the first 64 KiB of the line
// are looked at, so a file without line ends is not read whole.
bool RetrieveASCIIColumnNames(const QString& asDataFile, long& alNumberOfColumns);

} // namespace humanhealth::modModeling
