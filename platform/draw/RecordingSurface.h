#pragma once

// A surface that draws nothing and logs everything, in user units, with the state in force at
// the time: tests read what a procedure drew, in order. Text is measured with a fixed metric
// (each character 0.6 of the font size wide, lines 1.2 of it high, at 96 pixels per inch) so
// that layouts are reproducible without fonts.

#include "platform/draw/DrawSurface.h"

#include <QList>
#include <QString>

#include <vector>

namespace draw {

enum class Event {
    Line,
    Lines,
    Box,
    FilledBox,
    Circle,
    Text,
    Clear,
    Orientation,
    EndDocument,
    Refresh,
    ClipChanged,
};

struct Record {
    Event event = Event::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a line's ends, a box's corners; a circle's centre in x1, y1
    double radius = 0;
    std::vector<Segment> segments; // Lines
    Color color = 0;               // outline or line colour
    Fill fillStyle = Fill::Transparent;
    Color fillColor = 0;
    Pen drawStyle = Pen::Solid;
    int drawWidth = 1;
    QString text;                  // Text
    QString fontName;
    double fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    Orientation orientation = Orientation::Portrait;
    ClipState clip;                // the clip in force (ClipChanged: the new one)
};

class RecordingSurface : public Surface {
public:
    // `width` x `height` device pixels; the printer variant ignores Cls and takes orientation.
    explicit RecordingSurface(int width = 400, int height = 400, bool isPrinter = false, QString name = {});

    const std::vector<Record>& Records() const { return m_records; }
    void ClearRecords() { m_records.clear(); }
    // The records of one kind, in order.
    std::vector<Record> RecordsOf(Event event) const;
    // The texts printed, in order.
    QList<QString> Texts() const;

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
    void Print(const QString& text) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;

    QString FontName() const override { return m_fontName; }
    double FontSize() const override { return m_fontSize; }
    bool FontBold() const override { return m_fontBold; }
    bool FontItalic() const override { return m_fontItalic; }
    void setFontName(const QString& value) override { m_fontName = value; }
    void setFontSize(double value) override { m_fontSize = value; }
    void setFontBold(bool value) override { m_fontBold = value; }
    void setFontItalic(bool value) override { m_fontItalic = value; }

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

    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Lines(std::span<const Segment> segments, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color) override;
    void FilledBox(double x1, double y1, double x2, double y2, Color color) override;
    void Circle(double x, double y, double radius, Color color) override;
    void Cls() override;

    bool IsPrinter() const override { return m_isPrinter; }
    void setOrientation(Orientation value) override;
    void EndDoc() override;

    QString Name() const override { return m_name; }
    bool Visible() const override { return m_visible; }
    void setVisible(bool value) override { m_visible = value; }
    int Width() const override { return m_deviceWidth; }
    int Height() const override { return m_deviceHeight; }
    void setDeviceSize(int width, int height);
    void Refresh() override;

    bool NoLabels() const override { return m_noLabels; }
    void setNoLabels(bool value) override { m_noLabels = value; }

    QPointF ToDevice(QPointF user) const override;
    QPointF FromDevice(QPointF device) const override;

    ClipState Clip() const override { return m_clip; }
    void setClip(const ClipState& value) override;

private:
    Record Stamp(Event event) const;

    std::vector<Record> m_records;
    int m_deviceWidth;
    int m_deviceHeight;
    bool m_isPrinter;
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
    Fill m_fillStyle = Fill::Transparent;
    Color m_fillColor = 0;
    Color m_foreColor = 0;
    Pen m_drawStyle = Pen::Solid;
    int m_drawWidth = 1;
    ClipState m_clip;
};

} // namespace draw
