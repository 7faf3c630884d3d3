#include "app/modelling/interpolation/ExchangeFiles.h"

#include "platform/runtime/RuntimeFault.h"
#include "platform/runtime/NumberText.h"

ExchangeFileWriter::ExchangeFileWriter(const QString& path) : file_(path)
{
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw RuntimeFault::Standard(RuntimeFault::PathFileAccessError);
}

ExchangeFileWriter::~ExchangeFileWriter()
{
    if (file_.isOpen())
        file_.close();
}

QString ExchangeFileWriter::Number(double value)
{
    return runtime::NumberToText(value);
}

QString ExchangeFileWriter::Integer(qint64 value)
{
    return QString::number(value);
}

void ExchangeFileWriter::Line(const QStringList& values)
{
    Line(values.join(QLatin1Char(' ')));
}

void ExchangeFileWriter::Line(const QString& text)
{
    const QByteArray bytes = text.toLatin1() + "\r\n";
    if (file_.write(bytes) != bytes.size())
        throw RuntimeFault::Standard(RuntimeFault::PathFileAccessError);
}

void ExchangeFileWriter::Close()
{
    const bool flushed = file_.flush();
    file_.close();
    if (!flushed || file_.error() != QFileDevice::NoError)
        throw RuntimeFault::Standard(RuntimeFault::PathFileAccessError);
}

ExchangeFileReader::ExchangeFileReader(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw RuntimeFault::Standard(RuntimeFault::FileNotFound);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeFault::Standard(RuntimeFault::PathFileAccessError);
    text_ = file.readAll();
}

void ExchangeFileReader::SkipLines(int count)
{
    for (int k = 0; k < count; ++k) {
        if (pos_ >= text_.size())
            throw RuntimeFault::Standard(RuntimeFault::InputPastEndOfFile);
        const qsizetype end = text_.indexOf('\n', pos_);
        pos_ = end < 0 ? text_.size() : end + 1;
    }
}

double ExchangeFileReader::Next()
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
