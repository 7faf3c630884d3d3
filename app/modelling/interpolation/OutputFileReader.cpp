#include "app/modelling/interpolation/OutputFileReader.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeFault.h"

#include <QFile>

#include <charconv>
#include <system_error>

namespace {

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The token as the general reading takes it: upper case, a "D" exponent made an "E", trimmed as
// Qt trims, then one number of the whole text.
bool ReadGeneralToken(const char* begin, const char* end, double& value)
{
    QByteArray token = QByteArray(begin, end - begin).toUpper();
    token.replace('D', 'E');
    return runtime::TryParseNumber(QString::fromLatin1(token), value);
}

// Nearly every number a routine writes is a plain decimal ("-1.250000000000000E+02"), which
// std::from_chars reads whole, to the same value the general reading gives (both read the same
// digits; the case of an exponent letter means nothing to either). A token that starts with a
// letter ("inf", "nan", which from_chars would take) or that it does not read whole, or whose
// magnitude is out of range, is left to the general reading.
bool ReadPlainToken(const char* begin, const char* end, double& value)
{
    const char* first = begin + (*begin == '-' ? 1 : 0);
    if (first == end || !(IsDigit(*first) || *first == '.'))
        return false;
    const std::from_chars_result read = std::from_chars(begin, end, value);
    return read.ec == std::errc() && read.ptr == end;
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw RuntimeFault::Standard(RuntimeFault::FileNotFound);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeFault::Standard(RuntimeFault::PathFileAccessError);
    return file.readAll();
}

}  // namespace

OutputFileReader::OutputFileReader(const QString& path) : text_(ReadWholeFile(path)) {}

OutputFileReader OutputFileReader::OfText(QByteArray text)
{
    OutputFileReader reader;
    reader.text_ = std::move(text);
    return reader;
}

void OutputFileReader::SkipLines(int count)
{
    for (int k = 0; k < count; ++k) {
        if (pos_ >= text_.size())
            throw RuntimeFault::Standard(RuntimeFault::InputPastEndOfFile);
        const qsizetype end = text_.indexOf('\n', pos_);
        pos_ = end < 0 ? text_.size() : end + 1;
    }
}

double OutputFileReader::Next()
{
    const char* const text = text_.constData();
    const char* const end = text + text_.size();
    const char* p = text + pos_;
    while (p < end && IsSeparator(*p))
        ++p;
    if (p >= end) {
        pos_ = text_.size();
        throw RuntimeFault::Standard(RuntimeFault::InputPastEndOfFile);
    }
    const char* const start = p;
    while (p < end && !IsSeparator(*p))
        ++p;
    pos_ = p - text;
    double value = 0;
    if (ReadPlainToken(start, p, value))
        return value + 0.0;  // minus zero reads as zero, as the general reading gives it
    if (!ReadGeneralToken(start, p, value))
        throw RuntimeFault::Standard(RuntimeFault::TypeMismatch);
    return value;
}
