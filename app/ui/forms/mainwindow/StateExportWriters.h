#pragma once

// The export writers of "Output To File" over the program state: each takes the snapshot of
// the picture now shown and writes its file, telling the user through a message box when the
// file cannot be opened or written.

#include "app/ui/logic/mainwindow/SetupExport.h"

#include <QDateTime>

#include <functional>

class StateExportWriters : public uilogic::ExportWriters {
public:
    // The clock gives the date line's moment; the tests fix it.
    explicit StateExportWriters(std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); });

    void WriteDataPlotToFile(const QString& fileName) override;
    void WriteHistogramToFile(const QString& fileName) override;
    void WriteContourGridToFile(const QString& fileName) override;
    void WriteBlockStructureToFile(const QString& fileName) override;
    void WriteSampleDesignToFile(const QString& fileName) override;
    void WriteCostCurveToFile(const QString& fileName) override;
    void WriteCostCurveWithConfidenceToFile(const QString& fileName) override;
    void WriteVariographyToFile(const uilogic::VariographyExport& variography, const QString& fileName) override;

private:
    std::function<QDateTime()> clock_;
};
