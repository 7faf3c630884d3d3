/*
 * Checks an import source in stages and words each refusal as a message for the user. The file
 * type settled on opening decides how the header names are read. Those names fill an array from
 * element 1, which the name rules then trim in place and the role check uses to know how many
 * columns there are. Single values are tested last, against the role their column plays in the
 * primary array. No state is kept between calls: the file type, names and roles travel through the
 * caller, so a later check relies on the earlier ones having filled them.
 */
#include "app/workspace/import/modImportValidation.h"

#include "app/workspace/import/CsvReader.h"
#include "app/workspace/query/SampleValueText.h"
#include "app/workspace/tables/modCommonDatabase.h"
#include "platform/dao/Database.h"
#include "platform/dao/ExternalSource.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/NumberText.h"

#include <QDir>

#include <array>

namespace modImportValidation {

namespace {

// The fallback for both places that open a text source, used when the reader's own error text does
// not name the file.
const QString kOpenFailure =
    QStringLiteral("An error occured while opening the file or the file is not in the required format.");

QString columnText(long i)
{
    return QString::number(i);
}

// Only whether the text parses matters here; the parsed number is dropped.
bool isNumeric(const QString& value)
{
    double number = 0;
    return runtime::TryParseNumber(value, number);
}

// The rule of one column name; an empty text when it passes. earlier holds the names of
// columns 1 to i - 1.
QString fieldNameFailure(const QString& name, long i, const runtime::Array1<QString>& names)
{
    if (name.size() > 64)
        return QStringLiteral("Header names must be less than 65 characters long.  This violation occured with the field ")
               + name + QStringLiteral(".");
    // Compared without regard to letter case, as the engine matches field names: "chemicalid" is
    // refused just like "ChemicalID".
    static const std::array<QString, 4> reserved = {QStringLiteral("TableIndexer"), QStringLiteral("ChemicalID"),
                                                    QStringLiteral("DuplicateID"),
                                                    QStringLiteral("ContaminantIsIncluded")};
    for (const QString& word : reserved)
        if (name.compare(word, Qt::CaseInsensitive) == 0)
            return QStringLiteral("You may not include the field ") + word
                   + QStringLiteral(" as input. This is the name of a Plexa controlled field.");
    if (name.size() > 40)
        return QStringLiteral("Field names may not exceed 64 characters.  Error was in column number ") + columnText(i)
               + QStringLiteral(" named ") + name + QStringLiteral(".");
    // Must stay ahead of the digit test below, which reads the first character and needs one to
    // exist.
    if (name.isEmpty())
        return QStringLiteral("Field Names cannot be null.  Error in column number ") + columnText(i)
               + QStringLiteral(" named ") + name
               + QStringLiteral(".  Note check that no quotation marks are in any of the column headers.");
    if (name.at(0).isDigit())
        return QStringLiteral("The first element of a field cannot be a number.  Error was in column number ")
               + columnText(i) + QStringLiteral(" named ") + name + QStringLiteral(".");
    // Besides the punctuation listed in the message, this refuses control characters (codes below
    // 32), such as a tab or line break inside a quoted header.
    for (const QChar c : name) {
        if (c == u'.' || c == u'*' || c == u'!' || c == u'`' || c == u'[' || c == u']' || c == u'"' || c.unicode() < 32)
            return QStringLiteral("Field names may not include periods (.), asterisks(*),exclamation points (!), "
                                  "quotation marks (\" and accent grave (`) or brackets ([]). This occured in field ")
                   + name + QStringLiteral(".");
    }
    // Looks only at earlier columns, so a clash is reported at the later of the two: "Depth" in
    // column 1 and "depth" in column 3 give "Columns 3 and 1". The earlier names must already be
    // trimmed for the comparison to hold.
    for (long k = 1; k < i; ++k)
        if (names(k).compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Field names must be unique.  Columns ") + columnText(i) + QStringLiteral(" and ")
                   + columnText(k) + QStringLiteral(" both have the name ") + name;
    return {};
}

}  // namespace

// fileType is an output and is set even when the result is a failure. Text is the answer that gets
// further proof: first that the file is not an Access file, then that the reader accepts it.
CheckResult CheckImportFileCanBeOpened(const QString& path, qint32& fileType)
{
    fileType = modCommonDatabase::DetermineImportFileType(path);
    if (fileType == modCommonDatabase::ImportFileIsText && dao::IsAccessFile(path)) {
        // An Access file that does not open is not text either: say what stands in the way.
        try {
            // Opened only to see whether it throws; the source returned is not kept.
            dao::OpenExternalSource(path);
        } catch (const dao::DaoError& e) {
            return {false, e.description()};
        }
        // Correcting the type here also makes the text test below pass over the file.
        fileType = modCommonDatabase::ImportFileIsDatabase;
    }
    if (fileType == modCommonDatabase::ImportFileIsText) {
        // Opening settles whether the file is text at all, before any header rule is tried
        // on what a binary file happens to hold.
        CsvReader reader;
        if (!reader.Open(path))
            return {false, reader.ErrorNamesTheFile() ? reader.ErrorText() : kOpenFailure};
    }
    return {true, {}};
}

// Reads the names as they stand in the source; trimming and the name rules are left to
// ValidateImportFieldNames. Any file type other than database is read as text.
CheckResult CheckNumberOfImportColumns(const QString& path, qint32 fileType, const QString& tableName,
                                       long& totalNumberOfImportColumns, runtime::Array1<QString>& names)
{
    QStringList read;
    if (fileType == modCommonDatabase::ImportFileIsDatabase) {
        try {
            const dao::TableDef table = dao::OpenExternalSource(path)->Table(tableName);
            for (const dao::Field& field : table.Fields())
                read << field.Name();
        } catch (const dao::DaoError& e) {
            // The Access reader's words name the file and the table already.
            if (dao::IsAccessFile(path))
                return {false, e.description()};
            return {false, QStringLiteral("The table ") + tableName + QStringLiteral(" could not be read (")
                               + e.description() + QStringLiteral(").")};
        }
    } else {
        CsvReader reader;
        if (!reader.Open(path))
            return {false, reader.ErrorNamesTheFile() ? reader.ErrorText() : kOpenFailure};
        // The first record is the header, and only this one is read.
        const CsvReader::Status status = reader.ReadRecord(read);
        // The two specific failures are told apart before the general test below, which would
        // otherwise report an overlong or unreadable header as a missing one.
        if (status == CsvReader::Status::RecordTooLong)
            return {false, RecordTooLongMessage(path, reader.RecordLine(), reader.StoppedInsideQuotes())};
        if (status == CsvReader::Status::Failed)
            return {false, reader.ErrorText()};
        if (status != CsvReader::Status::Record)
            return {false, QStringLiteral("The file has no header line naming its columns.")};
    }
    totalNumberOfImportColumns = read.size();
    // The count is already handed back at this point, but names is still untouched, so after this
    // refusal the two need not agree.
    if (totalNumberOfImportColumns > MaximumImportColumns)
        return {false, QStringLiteral("You cannot have more than 250 columns of data in your data file.")};
    // Either way the array ends up running from 0 to the column count. Column positions count from
    // 1, so element 0 is not filled here; an array that already starts at 0 is resized rather than
    // built anew.
    if (names.IsAllocated() && names.LBound() == 0)
        names.ReDimPreserve(totalNumberOfImportColumns);
    else
        names.ReDim(0, totalNumberOfImportColumns);
    // The list read counts from 0 and names from 1: the first header goes to names(1).
    for (long i = 1; i <= totalNumberOfImportColumns; ++i)
        names(i) = read.at(i - 1);
    return {true, {}};
}

// Takes the upper bound of names as the column count and stops at the first failure, so names
// after the refused one stay untrimmed.
CheckResult ValidateImportFieldNames(runtime::Array1<QString>& names)
{
    for (long i = 1; i <= names.UBound(); ++i) {
        // Trimmed before the test and stored back, so that " Depth" and "Depth" count as
        // duplicates and later steps see the trimmed name.
        names(i) = names(i).trimmed();
        const QString failure = fieldNameFailure(names(i), i, names);
        if (!failure.isEmpty())
            return {false, failure};
    }
    return {true, {}};
}

CheckResult CheckRequiredRolesUseDistinctColumns(const runtime::Array1<long>& primary,
                                                 const runtime::Array1<QString>& names)
{
    struct Named {
        Role role;
        const char* name;
    };
    static constexpr std::array<Named, 5> roles = {{{EastingRole, "Easting"},
                                                    {NorthingRole, "Northing"},
                                                    {DepthRole, "Depth"},
                                                    {ValueRole, "Value"},
                                                    {NameRole, "Name"}}};
    // Turns a position outside the columns into 0, meaning the role has no column. With 6 columns,
    // two absent roles both at 7 each give 0 and so are not taken for a clash.
    auto columnOf = [&](Role role) {
        const long position = primary(role);
        return position >= 1 && position <= names.UBound() ? position : 0L;
    };
    // Tries each pair once, in the order of the table above, and reports the first clash only: if
    // easting, northing and depth share a column, the message names Easting and Northing.
    for (std::size_t i = 0; i < roles.size(); ++i)
        for (std::size_t j = i + 1; j < roles.size(); ++j) {
            const long column = columnOf(roles[i].role);
            // All three texts go into one arg call, which fills the places in a single pass; a
            // column name that itself contains "%2" is therefore shown unchanged.
            if (column != 0 && column == columnOf(roles[j].role))
                return {false, QStringLiteral("The column \"%1\" cannot be both the %2 and the %3. Choose a different "
                                              "column for one of them.")
                                   .arg(names(column), QLatin1String(roles[i].name), QLatin1String(roles[j].name))};
        }
    return {true, {}};
}

namespace {

// The codes imported data may carry and what each stands for: the one list both the check
// and its message are made from, so the message never leaves out a code the check takes.
struct MediaCode {
    const char* code;
    const char* meaning;
};
constexpr std::array<MediaCode, 8> kMediaCodes = {{{"Basic", "Basic"},
                                                   {"SO", "Soil"},
                                                   {"SD", "Sediment"},
                                                   {"SW", "Surface Water"},
                                                   {"GW", "Groundwater"},
                                                   {"BIO", "Biota"},
                                                   {"AIR", "Air"},
                                                   {"SOFT", "Soft or Secondary Data"}}};

}  // namespace

// The match is exact, letter case included: "SO" passes, "so" does not.
bool IsAcceptedMediaCode(const QString& code)
{
    for (const MediaCode& c : kMediaCodes)
        if (code == QLatin1StringView(c.code))
            return true;
    return false;
}

QString MediaCodeMessage()
{
    QStringList listed;
    for (const MediaCode& c : kMediaCodes)
        listed << QLatin1StringView(c.code) + QStringLiteral(" - ") + QLatin1StringView(c.meaning);
    return QStringLiteral("Valid media qualifiers are: ") + listed.join(QStringLiteral(", ")) + QStringLiteral(".");
}

// The roles are tried in turn and the first one the column plays decides, so a column with two
// roles is held only to the earlier rule. A column without a role accepts anything. The failure
// number identifies the rule broken, from 1 for the name to 8 for the date.
ValueCheck ValidateDataValue(const QString& value, long columnPosition, const runtime::Array1<long>& primary)
{
    // A role placed beyond the last column, as absent ones are, matches no real column position
    // and its rule never runs.
    auto plays = [&](Role role) { return primary(role) == columnPosition; };
    auto fail = [](qint32 number, const QString& message) { return ValueCheck{false, number, message}; };

    if (plays(DateRole)) {
        if (value.isEmpty())
            return fail(8, QStringLiteral("Date value is empty."));
        if (!runtime::IsDate(value))
            return fail(8, QStringLiteral("Invalid Date Entry"));
        return {};
    }
    if (plays(NameRole))
        return value.isEmpty() ? fail(1, QStringLiteral("Contaminant name is empty.")) : ValueCheck{};
    if (plays(EastingRole))
        return isNumeric(value) ? ValueCheck{}
                                : fail(2, QStringLiteral("Easting coordinates has a non numerical or empty value."));
    if (plays(NorthingRole))
        return isNumeric(value) ? ValueCheck{}
                                : fail(3, QStringLiteral("Northing coordinates has a non numerical or empty value."));
    if (plays(DepthRole))
        return isNumeric(value)
                   ? ValueCheck{}
                   : fail(4, QStringLiteral("Depth coordinates has a non numerical or empty value at line."));
    // The same refusal rule decides which rows are left out of "Selected Data", so a change to it
    // affects both.
    if (plays(ValueRole))
        return SampleValueText::Refusal(value).isEmpty()
                   ? ValueCheck{}
                   : fail(5, QStringLiteral("Numerical values are expected for contaminate measurements.  If a sample is "
                                            "a nondetect enter the detection limit (or 1/2) and use the non detect "
                                            "qualifier column to denote this as  nondetect."));
    if (plays(DetectRole)) {
        double number = 0;
        // Compares the parsed number, not the text: what parses to exactly 0 or 1 passes, while
        // 0.5 is refused.
        if (runtime::TryParseNumber(value, number) && (number == 0.0 || number == 1.0))
            return {};
        return fail(6, QStringLiteral("Values of 0 (non-detect) and 1 (detect)are expected for detection qualifiers."));
    }
    if (plays(MediaRole))
        return IsAcceptedMediaCode(value) ? ValueCheck{} : fail(7, MediaCodeMessage());
    return {};
}

// The line is the one the record begins on, not the one where reading stopped. insideQuotes picks
// the likelier cause: an unclosed quotation mark, or else a file without line ends.
QString RecordTooLongMessage(const QString& path, qint64 line, bool insideQuotes)
{
    const QString file = QDir::toNativeSeparators(path);
    // The line number is filled in before the path in both messages. Chained arg calls search the
    // text already filled in, so with the path first, a "%1" inside a file name could be replaced
    // by the line number.
    if (insideQuotes)
        return QStringLiteral("Line %1 of the data file %2 opens a double quotation mark that is not closed within "
                              "1 MB, so the rest of the file would be read as one value.  This problem needs to be "
                              "fixed outside of Plexa.")
            .arg(line)
            .arg(file);
    return QStringLiteral("Line %1 of the data file %2 begins a row longer than 1 MB, which no row of sample data "
                          "needs (check that the file has line ends).  This problem needs to be fixed outside of "
                          "Plexa.")
        .arg(line)
        .arg(file);
}

QString DataValueHint()
{
    return QStringLiteral("Check the whole import file in a simple text editor for double quotation marks inside field "
                          "values, which are read as delimiters, and see \"Data Requirements\" in Help.");
}

}  // namespace modImportValidation
