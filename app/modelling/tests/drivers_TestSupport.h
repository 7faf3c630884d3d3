#pragma once

#include "app/modelling/interpolation/modWorkFolder.h"
#include "app/modelling/modModellingMessages.h"
#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/modModeling.h"
#include "platform/runtime/Array1.h"
#include "platform/testsupport/TempFolder.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace driverstest {

// A fresh program folder (and so a fresh work folder) per test, and the messages the
// modelling code showed.
class DriversTest : public testing::Test {
protected:
    DriversTest()
        : sink_([this](const QString& text) { messages.push_back(text); })
    {
    }

    // The lines of a file of the work folder, without their CR LF ends.
    static QStringList WorkFileLines(const QString& name)
    {
        QFile f(modWorkFolder::WorkFile(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromLatin1(f.readAll());
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList lines = text.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    static QByteArray WorkFileBytes(const QString& name)
    {
        QFile f(modWorkFolder::WorkFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void WriteWorkFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(modWorkFolder::WorkFile(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    testsupport::TempFolder folder;
    std::vector<QString> messages;

private:
    modModellingMessages::ScopedMessageSink sink_;
};

// A two-dimensional grid of nx by ny blocks of the given size from (x0, y0).
inline clsGeospatialParameters Grid(qint32 nx, qint32 ny, double x0 = 0, double y0 = 0, double size = 10,
                                    qint32 scheme = clsGeospatialParameters::InverseDistance)
{
    clsGeospatialParameters g;
    g.setChosenInterpolationScheme(scheme);
    g.setNumberOfX(nx);
    g.setNumberOfY(ny);
    g.setNumberOfZ(1);
    g.setXBegin(x0);
    g.setyBegin(y0);
    g.setZBegin(0);
    g.setXSize(size);
    g.setYSize(size);
    g.setZSize(0);
    g.setMinimumData(1);
    g.setMaximumData(8);
    g.setOctant(0);
    g.setSearchRadiusAlongMajorAxis(100);
    g.setSearchRadiusAlongMinorAxis(100);
    g.setVerticalSearchRadius(100);
    g.setInverseDistancePower(2);
    return g;
}

// A block or sample without a value.
inline constexpr double Unset = modModeling::NoValueMarker;

inline runtime::Array1<double> Values(std::initializer_list<double> v)
{
    return runtime::Array1<double>(v);
}

inline runtime::Array1<bool> AllIncluded(long n)
{
    runtime::Array1<bool> flags(1, n);
    for (long i = 1; i <= n; ++i)
        flags(i) = true;
    return flags;
}

// Ordinary kriging whose weights go negative: a Gaussian model (range 60, no nugget) over
// samples falling along the south edge of the 4 x 3 grid of 10 m blocks from the origin, one
// more in the north-east so that they span it, gives blocks 4 (35, 5) and 8 (35, 15) estimates
// below zero.
struct FallingSamples {
    static inline const std::vector<double> Eastings{5, 15, 25, 35}, Northings{5, 5, 5, 25}, Values{10, 5, 1, 1};

    static void Krige(clsGeospatialParameters& grid, clsBasicCorrelationModel& model)
    {
        grid = Grid(4, 3, 0, 0, 10, clsGeospatialParameters::OrdinaryKriging);
        model.setNugget(0);
        model.FirstModel().setStructureId(3);
        model.FirstModel().setMajorRange(60);
        model.FirstModel().setMinorRange(60);
        model.FirstModel().setContribution(1);
        model.FirstModel().setHorizontalAngle(0);
    }
};

}  // namespace driverstest
