#pragma once

// What every surface keeps between calls: the scale rectangle and its mapping onto the
// device's pixels, the text position, the font, fill and pen settings, name, visibility and
// clip. The surfaces differ only in what they do with a primitive.

#include "platform/draw/DrawSurface.h"

#include <QString>

namespace draw {

class SurfaceState : public Surface {
public:
    double ScaleLeft() const override { return m_left; }
    double ScaleTop() const override { return m_top; }
    double ScaleWidth() const override { return m_width; }
    double ScaleHeight() const override { return m_height; }
    void setScaleLeft(double value) override { m_left = value; }
    void setScaleTop(double value) override { m_top = value; }
    void setScaleWidth(double value) override { m_width = value; }
    void setScaleHeight(double value) override { m_height = value; }
    void setScale(double left, double top, double width, double height) override;

    double CurrentX() const override { return m_currentX; }
    double CurrentY() const override { return m_currentY; }
    void setCurrentX(double value) override { m_currentX = value; }
    void setCurrentY(double value) override { m_currentY = value; }

    QString FontName() const override { return m_fontName; }
    double FontSize() const override { return m_fontSize; }
    bool FontBold() const override { return m_fontBold; }
    bool FontItalic() const override { return m_fontItalic; }
    void setFontName(const QString& value) override { m_fontName = value; }
    void setFontSize(double value) override { m_fontSize = value; }
    void setFontBold(bool value) override { m_fontBold = value; }
    void setFontItalic(bool value) override { m_fontItalic = value; }
    double TextMagnification() const override { return m_textMagnification; }
    // A factor of nothing, below nothing or not finite is not taken; the one in force stays.
    void setTextMagnification(double value) override;
    // A device without a resolution of its own is taken at the usual screen resolution.
    double PixelsPerInch() const override { return 96; }

    Fill FillStyle() const override { return m_fillStyle; }
    void setFillStyle(Fill value) override { m_fillStyle = value; }
    Color FillColor() const override { return m_fillColor; }
    void setFillColor(Color value) override { m_fillColor = value; }
    Color ForeColor() const override { return m_foreColor; }
    void setForeColor(Color value) override { m_foreColor = value; }
    Pen DrawStyle() const override { return m_drawStyle; }
    void setDrawStyle(Pen value) override { m_drawStyle = value; }
    int DrawWidth() const override { return m_drawWidth; }
    void setDrawWidth(int pixels) override { m_drawWidth = pixels < 1 ? 1 : pixels; }

    QString Name() const override { return m_name; }
    bool Visible() const override { return m_visible; }
    void setVisible(bool value) override { m_visible = value; }

    bool NoLabels() const override { return m_noLabels; }
    void setNoLabels(bool value) override { m_noLabels = value; }

    // Through Width and Height, the device's pixels; a scale or a device of no size maps
    // everything onto the origin instead of dividing by zero.
    QPointF ToDevice(QPointF user) const override;
    QPointF FromDevice(QPointF device) const override;

    ClipState Clip() const override { return m_clip; }

protected:
    // A scale of `width` x `height` from the origin, the text position at its origin.
    SurfaceState(QString name, double width, double height);

    void StoreClip(const ClipState& value) { m_clip = value; }
    // Device pixels as user units along x and y (magnitudes).
    double PixelsToUserX(double pixels) const;
    double PixelsToUserY(double pixels) const;
    // After a text: down by `height` user units in the direction the scale runs (up the
    // numbers when the height is negative) and back to the left of the scale.
    void NextTextLine(double height);
    // The text position back to the origin of the scale.
    void HomeTextPosition();
    // The text position at the end of a primitive.
    void MoveTo(double x, double y)
    {
        m_currentX = x;
        m_currentY = y;
    }

private:
    QString m_name;
    bool m_visible = true;
    bool m_noLabels = false;
    double m_left = 0;
    double m_top = 0;
    double m_width;
    double m_height;
    double m_currentX = 0;
    double m_currentY = 0;
    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 8.25;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    double m_textMagnification = 1;
    Fill m_fillStyle = Fill::Transparent;
    Color m_fillColor = 0;
    Color m_foreColor = 0;
    Pen m_drawStyle = Pen::Solid;
    int m_drawWidth = 1;
    ClipState m_clip;
};

} // namespace draw
