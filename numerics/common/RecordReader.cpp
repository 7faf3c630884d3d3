/*
 * Turns the text values of a free-format stream into typed fields and keeps a failed read as a
 * status naming file and line. next() takes as many values as there are fields, then stores them
 * one by one through the variant's alternative. read() builds on next() and makes the end of the
 * input a failure as well. The status is written only on failure, so after Outcome::End from
 * next() it still holds what it held before.
 */
#include "numerics/common/RecordReader.h"

namespace numerics {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Stores one value into its field; false when the text is not of the field's kind.
bool store(const std::string& text, const RecordField& field)
{
    return std::visit(Overloaded{
                          [&](std::int32_t* target) {
                              const auto v = toInt32(text);
                              return v ? (*target = *v, true) : false;
                          },
                          [&](float* target) {
                              const auto v = toSingle(text);
                              return v ? (*target = *v, true) : false;
                          },
                          [&](double* target) {
                              const auto v = toDouble(text);
                              return v ? (*target = *v, true) : false;
                          },
                          [&](std::string* target) {
                              *target = text;
                              return true;
                          },
                      },
                      field);
}

const char* kindName(const RecordField& field)
{
    // The cases follow the order of the alternatives in RecordField, so both must change together.
    // A text field is stored without a check and never fails.
    switch (field.index()) {
    case 0:
        return "a whole number";
    case 1:
    case 2:
        return "a number";
    default:
        return "a text";
    }
}

}  // namespace

RecordReader::RecordReader(std::istream& in, std::string fileName)
    : reader_(in), fileName_(std::move(fileName))
{
}

RecordReader::Outcome RecordReader::next(std::initializer_list<RecordField> fields)
{
    const std::size_t found = reader_.read(fields.size(), values_);
    if (found == 0)
        return Outcome::End;
    if (found < fields.size()) {
        status_ = gridRunFailure(GridRunFault::EndOfFile, fileName_, reader_.linesRead() + 1,
                                 "the file ends before all values of the record were read");
        return Outcome::Failed;
    }
    std::size_t i = 0;
    for (const RecordField& field : fields) {
        const FreeFormatValue& value = values_[i++];
        // Fields ahead of a bad value have already been overwritten, so after Failed the targets
        // may hold a mix of two records.
        if (!store(value.text, field)) {
            status_ = gridRunFailure(GridRunFault::BadValue, fileName_, value.line,
                                     "\"" + value.text + "\" is not " + kindName(field));
            return Outcome::Failed;
        }
    }
    return Outcome::Record;
}

bool RecordReader::read(std::initializer_list<RecordField> fields)
{
    const Outcome outcome = next(fields);
    if (outcome == Outcome::End) {
        status_ = gridRunFailure(GridRunFault::EndOfFile, fileName_, reader_.linesRead() + 1,
                                 "the file ends before this line");
    }
    return outcome == Outcome::Record;
}

}  // namespace numerics
