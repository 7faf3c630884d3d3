/*
 * Emits the rotation as three calls whose order matters: OpenGL applies the last one to the
 * vertices first.
 */
#include "app/ui/logic/mapwindow/clsMoveWithMouseProperties.h"

void clsMoveWithMouseProperties::spitOutOpenGLForRotation(bool enabled, uilogic::OpenGLTransformSink& sink) const
{
    if (!enabled)
        return;
    sink.Translated(m_centreX, m_centreY, m_centreZ);
    sink.Rotated(180.0 / 3.14 * m_angleRadians, m_axisX, m_axisY, m_axisZ);
    sink.Translated(-m_centreX, -m_centreY, -m_centreZ);
}
