#pragma once

// The members of the 3-D viewer control that a map picture is handed over with. The drawing
// pipeline knows the viewer only through them, so it never links the viewer itself; the
// viewer's control implements them. A member that refuses returns its error text ("" when it
// took the call).

#include "app/picture/ColorLegend.h"

#include <QString>

#include <memory>

namespace graphics {

class ThreeDViewerMembers {
public:
    virtual ~ThreeDViewerMembers() = default;

    virtual void deletePointGroups() = 0;
    virtual void addPoint(double X, double y, double Z, double Value, const QString& groupName,
                          const QString& pointName, bool doNotRepaintYet) = 0;
    virtual void setblocksAndIsosurfaceEnabled(bool value) = 0;
    virtual void setFillContainer(bool value) = 0;
    virtual void setAllowShowBasicOptionsFrame(bool value) = 0;
    // The view's SetMinandMaxValuetoViewQuietly.
    virtual void SetViewMinandMaxValuetoViewQuietly(double minimum, double maximum) = 0;
    virtual void setbLogMessagesToFile(bool value) = 0;
    virtual QString SetupGridForHandOff(long numberXValues, long numberYValues, long numberZValues, double xBegin,
                                        double yBegin, double zBegin, double xDelta, double yDelta, double zDelta,
                                        double dMintoView, double dMaxtoView, bool bInterpretPositiveZasNegativeZ,
                                        bool bUpdateViewToDefault) = 0;
    // The grid's RemediationColor.
    virtual void setRemediationColor(long value) = 0;
    virtual void setbDrawRemediationBlocks(bool value) = 0;
    virtual void setbDrawKrigBlocks(bool value) = 0;
    // The number format the legend's values are labelled in (the map's legend format).
    virtual void setLegendNumberFormat(const QString& format) = 0;
    virtual void setXAxisTitle(const QString& value) = 0;
    virtual void setYAxisTitle(const QString& value) = 0;
    virtual void setZAxisTitle(const QString& value) = 0;
    virtual void setcLegend(std::shared_ptr<ColorLegend> value) = 0;
    virtual void setMaintitle(const QString& value) = 0;
    // The host's arrays may have changed: paints, asking for them again.
    virtual void Refresh() = 0;
    // While held, the calls above paint nothing: the Refresh after the hold paints once.
    virtual void HoldPainting(bool hold) = 0;

    // Where a failed call is told: the viewer's trace and the host's status.
    virtual void ReportHandOffError(const QString& text) = 0;
};

} // namespace graphics
