#pragma once

// "Set Site-Specific Physical Parameters": the water analysis type, hardness and pH of surface
// water and the organic-carbon fractions of sediment and soil on which some benchmarks depend.
// The caller sets the five values (each through its range check) and the open reports, shows
// the window, then reads the values and the reports it appended to. OK with values in range
// closes it; a value out of range (or no number) is replaced by its default, shown, and the
// window stays. The close box keeps the values of the last OK. The toolbar acts on a small
// table of the five values that is never shown.

#include "ecological/benchmarks/BenchmarkWindowLogic.h"
#include "ecological/forms/ParameterTableWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ecological {

class frmSetPhysicalParameters : public ParameterTableWindow {
    Q_OBJECT
public:
    explicit frmSetPhysicalParameters(QWidget* parent = nullptr);

    void setHTMLReportID(long report) { m_reports.setCurrentReport(report); }
    void setHTMLReportNames(long index, const QString& name) { m_reports.setReportName(index, name); }
    void setHTMLReportDirectories(long index, const QString& directory)
    {
        m_reports.setReportDirectory(index, directory);
    }
    void setHTMLReportFiles(long index, const QString& file) { m_reports.setTemporaryFile(index, file); }

    // Each let passes the value through its range check.
    qint32 WaterType() const { return m_values.waterType; }
    void setWaterType(qint32 waterType);
    double Hardness() const { return m_values.hardness; }
    void setHardness(double hardness);
    double pH() const { return m_values.pH; }
    void setpH(double pH);
    double OrganicCarbonSediment() const { return m_values.organicCarbonSediment; }
    void setOrganicCarbonSediment(double fraction);
    double OrganicCarbonSoil() const { return m_values.organicCarbonSoil; }
    void setOrganicCarbonSoil(double fraction);

    // Shows the window modally with the values in its boxes.
    void ShowTheParameters();
    // Rebuilds the output table from the boxes.
    void LoadFlexGrid();

    QLineEdit* txtHardness() const { return m_hardness; }
    QLineEdit* txtpH() const { return m_pH; }
    QLineEdit* txtOrganicCarbonSediment() const { return m_sediment; }
    QLineEdit* txtOrganicCarbonSoil() const { return m_soil; }
    QRadioButton* optTotalDissolved(int index) const { return index == 1 ? m_dissolved : m_total; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdResetDefault() const { return m_reset; }

private:
    PhysicalParameterEntries Entries() const;
    void ShowEntries(const PhysicalParameterEntries& entries);
    void Ok();
    void ResetValues();

    PhysicalParameters m_values;
    QLineEdit* m_hardness;
    QLineEdit* m_pH;
    QLineEdit* m_sediment;
    QLineEdit* m_soil;
    QRadioButton* m_total;
    QRadioButton* m_dissolved;
    QPushButton* m_ok;
    QPushButton* m_reset;
};

}  // namespace ecological
