#pragma once

// One rotation of a 3-D scene about an axis through a centre point, as a mouse drag makes it,
// emitted as the OpenGL transformations that turn the scene about that centre. Nothing of the
// program creates it yet; the transformations go to a sink, which the 3-D view implements
// with glTranslated and glRotated.

namespace uilogic {

class OpenGLTransformSink {
public:
    virtual ~OpenGLTransformSink() = default;
    virtual void Translated(double x, double y, double z) = 0;
    virtual void Rotated(double angleDegrees, double x, double y, double z) = 0;
};

} // namespace uilogic

class clsMoveWithMouseProperties {
public:
    // The angle in degrees, converted with pi taken as 3.14159.
    double AngleOfRotation_Degrees() const { return 180.0 / 3.14159 * m_angleRadians; }

    // Nothing the view needs; kept for the callers that ask.
    void getParametersNeededToUpdateView() const {}

    // With enabled: translate to the centre, rotate (the angle converted with pi taken as
    // 3.14, so about 0.05 per cent more than AngleOfRotation_Degrees), translate back.
    // Without: nothing.
    void spitOutOpenGLForRotation(bool enabled, uilogic::OpenGLTransformSink& sink) const;

    double angleofRotation_Radians() const { return m_angleRadians; }
    void setAngleofRotation_Radians(double value) { m_angleRadians = value; }

    void setVectorForAxisOfRotation(double x, double y, double z)
    {
        m_axisX = x;
        m_axisY = y;
        m_axisZ = z;
    }
    double getVectorForAxisOfRotation_X() const { return m_axisX; }
    void setVectorForAxisOfRotation_X(double x) { m_axisX = x; }
    double getVectorForAxisOfRotation_Y() const { return m_axisY; }
    void setVectorForAxisOfRotation_Y(double y) { m_axisY = y; }
    double getVectorForAxisOfRotation_Z() const { return m_axisZ; }
    void setVectorForAxisOfRotation_Z(double z) { m_axisZ = z; }

    // A point of the 3-D viewer: coordinate objects X, y and Z, each with a Value.
    template <class Point>
    void setCenterPointFromPoint(const Point& point)
    {
        setCenterPoint(point.X().Value(), point.y().Value(), point.Z().Value());
    }
    void setCenterPoint(double x, double y, double z)
    {
        m_centreX = x;
        m_centreY = y;
        m_centreZ = z;
    }
    double getCenterPoint_X() const { return m_centreX; }
    void setCenterPoint_X(double x) { m_centreX = x; }
    double getCenterPoint_Y() const { return m_centreY; }
    void setCenterPoint_Y(double y) { m_centreY = y; }
    double getCenterPoint_Z() const { return m_centreZ; }
    void setCenterPoint_Z(double z) { m_centreZ = z; }

private:
    double m_centreX = 0;
    double m_centreY = 0;
    double m_centreZ = 0;
    double m_axisX = 0;
    double m_axisY = 0;
    double m_axisZ = 0;
    double m_angleRadians = 0;
};
