#pragma once

#include "numerics/common/FreeFormatReader.h"
#include "numerics/common/GridRunStatus.h"

#include <cstdint>
#include <initializer_list>
#include <istream>
#include <string>
#include <variant>

namespace numerics {

// Where one value of a record goes; its type says how the text is read.
using RecordField = std::variant<std::int32_t*, float*, double*, std::string*>;

// Typed records over a free-format file, with the failure of a read kept as a run status
// naming the file and the line.
class RecordReader {
public:
    enum class Outcome { Record, End, Failed };

    RecordReader(std::istream& in, std::string fileName);

    // One read into the fields, in order. An input that ends before the first value is
    // Outcome::End; one that ends inside the record, or a value of the wrong kind, fails.
    Outcome next(std::initializer_list<RecordField> fields);

    // As next(), but the end of the input is a failure too.
    bool read(std::initializer_list<RecordField> fields);

    const GridRunStatus& status() const { return status_; }
    const std::string& fileName() const { return fileName_; }
    // Lines consumed so far.
    int linesRead() const { return reader_.linesRead(); }

private:
    FreeFormatReader reader_;
    std::string fileName_;
    GridRunStatus status_;
    std::vector<FreeFormatValue> values_;
};

}  // namespace numerics
