#pragma once

// What the program asks of the ecological benchmark screening with windows: the benchmark
// values, ratios and Yes/No screens of analytes in one medium's result window, and the editor
// of the site's physical parameters. The class registered under kEcoBenchmarkScreeningClassId
// offers it beside IEcoBenchmarkScreening.
//
// The program hands over its open reports before a call (current report, then per report from
// 1 its directory, working file and name) and reads after it the reports the windows appended
// to, each once in the order of its first change. A call replaces the list of the one before.

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

namespace ecological {

class IEcoBenchmarkWindows {
public:
    virtual ~IEcoBenchmarkWindows() = default;

    virtual long NumberOfModifiedReports() const = 0;
    // False, leaving report alone, outside 1..NumberOfModifiedReports().
    virtual bool ModifiedReports(long index, long& report) const = 0;
    virtual void setHTMLReportID(long report) = 0;
    // Setting report i grows the list to hold it, keeping what it held.
    virtual void setHTMLReportNames(long index, const QString& name) = 0;
    virtual void setHTMLReportDirectories(long index, const QString& directory) = 0;
    virtual void setHTMLReportFiles(long index, const QString& file) = 0;
    // The folder the browse file dialogs start in.
    virtual void setInstallationPath(const QString& path) = 0;

    // The editor of the five physical parameters; what it holds when it closes is written into
    // "Ecological Physical Parameters".
    virtual void SetPhysicalParameters(dao::Database& database) = 0;

    // The result window of the medium (1 surface water, 2 soil, 4 sediment, 5 biota) for the
    // analytes (positions 1 to n), with their concentrations for ratios and screens. A
    // surface-water or sediment window writes the site constants it last applied back.
    virtual void ShowBenchmarkValues(qint32 mediaType, const runtime::Array1<QString>& analytes,
                                     dao::Database& database) = 0;
    virtual void ShowBenchmarkRatios(qint32 mediaType, const runtime::Array1<QString>& analytes,
                                     const runtime::Array1<double>& concentrations, dao::Database& database) = 0;
    virtual void ShowBenchmarkScreens(qint32 mediaType, const runtime::Array1<QString>& analytes,
                                      const runtime::Array1<double>& concentrations, dao::Database& database) = 0;

    // The bar chart of every benchmark type of the medium's hierarchy that has a value for
    // analyte(1), in the hierarchy's order, transformed for the workspace's physical
    // parameters, which the footnote states. A medium outside 1, 2, 4, 5 does nothing.
    virtual void ShowBenchmarkHistogram(dao::Database& database, qint32 mediaType,
                                        const runtime::Array1<QString>& analyte) = 0;
    // A benchmark database the user picks, then, until the browse window is cancelled, the
    // benchmark table of the medium and analytes chosen in it (opening on mediaType), or the
    // histogram of one analyte. The picked file is only read.
    virtual void BrowseBenchmarkTables(qint32 mediaType) = 0;
    virtual void BrowseBenchmarkHistograms(qint32 mediaType) = 0;
};

}  // namespace ecological
