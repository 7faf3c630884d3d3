#include "app/modelling/interpolation/OutputFileReader.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeFault.h"

#include <QFile>

OutputFileReader::OutputFileReader(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw RuntimeFault::Standard(RuntimeFault::FileNotFound);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeFault::Standard(RuntimeFault::PathFileAccessError);
    text_ = file.readAll();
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
    auto isSeparator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; };
    while (pos_ < text_.size() && isSeparator(text_[pos_]))
        ++pos_;
    if (pos_ >= text_.size())
        throw RuntimeFault::Standard(RuntimeFault::InputPastEndOfFile);
    const qsizetype start = pos_;
    while (pos_ < text_.size() && !isSeparator(text_[pos_]))
        ++pos_;
    // Routines written in other languages may use a lower-case or a "D" exponent.
    QByteArray token = text_.mid(start, pos_ - start).toUpper();
    token.replace('D', 'E');
    double value = 0;
    if (!runtime::TryParseNumber(QString::fromLatin1(token), value))
        throw RuntimeFault::Standard(RuntimeFault::TypeMismatch);
    return value;
}
