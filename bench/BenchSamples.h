#pragma once

// The sample file the workspace benchmarks build their workspace from: 200,000 samples of 50
// contaminants unless asked for other numbers (soil for the even ones, groundwater for the
// odd), coordinates from a fixed random sequence so that every run times the same workspace.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <random>

namespace bench {

inline constexpr int kSamples = 200000;
inline constexpr int kContaminants = 50;

// Writes samples.csv of `samples` rows in the folder (about 60 bytes a row), the contaminants
// taking turns: its path, empty when it could not be written.
inline QString WriteSamples(const QString& folder, int samples = kSamples, int contaminants = kContaminants)
{
    const QString path = QDir(folder).filePath(QStringLiteral("samples.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return {};
    QTextStream out(&file);
    out << "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n";
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0, 1000);
    std::uniform_real_distribution<double> value(0.01, 500);
    for (int i = 0; i < samples; ++i) {
        const int c = i % contaminants;
        out << "Chemical" << c << ",CAS-" << c << ',' << coordinate(random) << ',' << coordinate(random) << ','
            << (i % 5) << ',' << value(random) << ',' << (i % 3 != 0 ? 1 : 0) << ',' << (c % 2 == 0 ? "SO" : "GW")
            << ',' << (1 + i % 12) << "/15/2003\n";
    }
    return path;
}

}  // namespace bench
