#pragma once

// Report tests compare what a writer appends with a golden file, byte for byte (CR LF kept).

#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <functional>

#ifndef PLEXA_REPORTS_GOLDEN_DIR
#error "the golden folder is given by the build"
#endif

namespace reportstesting {

inline QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the writer into a fresh file and compares it byte for byte with the golden file of
// that name (PLEXA_UPDATE_GOLDEN=1 writes the golden files instead).
inline void ExpectGolden(const QString& golden, const std::function<void(const QString&)>& write)
{
    testsupport::TempFolder folder;
    const QString file = folder.file("report.html");
    write(file);
    const QByteArray written = Content(file);
    const QString path = QStringLiteral(PLEXA_REPORTS_GOLDEN_DIR) + "/" + golden;
    if (qEnvironmentVariableIsSet("PLEXA_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(written);
        return;
    }
    EXPECT_EQ(written.toStdString(), Content(path).toStdString()) << golden.toStdString();
}

// What the writer appends, its line ends shown as "|".
inline QByteArray Written(const std::function<void(const QString&)>& write)
{
    testsupport::TempFolder folder;
    const QString file = folder.file("report.html");
    write(file);
    return Content(file).replace("\r\n", "|");
}

} // namespace reportstesting
