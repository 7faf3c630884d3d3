#pragma once

#include "platform/runtime/Progress.h"
#include "app/workspace/clsMediaData.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Finds the contaminants of a new workspace in its staging table "Original Data", collects
// the rows of each, and stores the default data levels. A contaminant is one pair of name
// and medium (compared exactly, letter case included), numbered 1 to N in the order of its
// first row; item N + m is the pooled item of medium m, named "All" followed by the
// medium's full name.
namespace modContaminantScan {

// The rows of each contaminant: SampleCounts(j) rows (j 1..N, bounds 0..N+9) whose
// "Original Data" TableIndexer values are SampleRows(j)(1..count), in TableIndexer order.
struct ImportedSamples {
    long LargestSampleCount = 0;
    runtime::Array1<long> SampleCounts;
    runtime::Array1<runtime::Array1<long>> SampleRows;
};

// The registry the scan builds: the program's per-contaminant arrays, passed by the caller.
struct ContaminantRegistry {
    long& NumberOfContaminants;
    runtime::Array1<QString>& ContaminantNames;     // 0..N+9
    runtime::Array1<long>& MediaTypeOfContaminant;  // 0..N+9
    runtime::Array1<QString>& CasNumbers;           // 0..N
    runtime::Array1<bool>& ContaminantIsLogTransformed;  // 0..N, all false
};

struct ScanResult {
    bool ok = false;
    QStringList messages;  // for the caller to show with an OK button, in order
};

// Finds the contaminants row by row, in "Original Data" order: each row's name, medium code
// and CAS number as stored (UTF-8) and its TableIndexer. Holds no database and no shared
// state (the media codes are copied in), so the rows may come from another thread than the
// one that finishes. The first refused medium code stops it.
class ContaminantCollector {
public:
    ContaminantCollector(const clsMediaData& media, bool byMedia, bool withCas);
    ~ContaminantCollector();
    ContaminantCollector(const ContaminantCollector&) = delete;
    ContaminantCollector& operator=(const ContaminantCollector&) = delete;

    // False once a medium code was refused (this row's or an earlier one's).
    bool Add(std::string_view name, std::string_view mediumCode, std::string_view casNumber, long row);

    // The registry and the rows of each contaminant, as ScanContaminantNames gives them.
    ScanResult Finish(clsMediaData& media, ContaminantRegistry& registry, ImportedSamples& samples);

private:
    // A contaminant is its name and medium; the key is the name's bytes as stored, then the
    // medium, so that a row costs no text of its own unless it brings a new contaminant.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    const bool byMedia_;
    const bool withCas_;
    std::vector<QString> mediaCodes_;
    std::vector<QString> names_;
    std::vector<qint32> mediaIds_;
    std::vector<QString> cas_;
    std::vector<std::vector<long>> rowsOf_;
    std::unordered_map<std::string, long, KeyHash, std::equal_to<>> found_;
    // Each distinct medium code is checked once: its medium, 0 for none, -1 for a refused code.
    std::unordered_map<std::string, qint32, KeyHash, std::equal_to<>> mediumOfCode_;
    std::string key_;
    QString refusal_;
};

// Builds the registry from "Original Data" (totalColumns import columns; primary the
// 1-based column of each role, totalColumns + 1 for none). Names are kept exactly as
// written, apostrophes included. Without a media column
// every contaminant has medium 9 ("Basic"), which becomes available. A media value that is
// not one of the accepted codes refuses the scan with a message naming the row, so no row
// is left without a contaminant. The same pass lists the rows of each contaminant
// (samples complete). ok is true when at least
// one contaminant was found.
// Failures of the database are raised.
ScanResult ScanContaminantNames(dao::Database& db, clsMediaData& media, long totalColumns,
                                const runtime::Array1<long>& primary, ContaminantRegistry& registry,
                                ImportedSamples& samples, const runtime::ProgressReport& progress);

// n levels evenly spaced from minimum to maximum, elements 1..n of an array 0..n.
runtime::Array1<double> EvenLevels(double minimum, double maximum, long n);

// Stores the number of contaminants and the data boundaries, five easting and northing
// levels and five depth levels (two when the depth range is zero), then drops "Original
// Data". Failures are raised.
void CreateDefaultDataLevels(dao::Database& db, long numberOfContaminants, double depthMinimum, double depthMaximum,
                             double eastingMinimum, double eastingMaximum, double northingMinimum,
                             double northingMaximum);

}  // namespace modContaminantScan
