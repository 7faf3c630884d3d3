#pragma once

// A surface that draws nothing and logs everything, in user units, with the state in force at
// the time: tests read what a procedure drew, in order. Text is measured with a fixed metric
// (each character 0.6 of the font size wide, lines 1.2 of it high, at 96 pixels per inch, the
// size times the text magnification) so that layouts are reproducible without fonts.

#include "platform/draw/SurfaceState.h"

#include <QList>
#include <QString>

#include <vector>

namespace draw {

enum class Event {
    Line,
    Lines,
    Box,
    FilledBox,
    FilledCells,
    Circle,
    Text,
    Clear,
    Orientation,
    EndDocument,
    NewPage,
    KillDocument,
    Refresh,
    ClipChanged,
};

struct Record {
    Event event = Event::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a line's ends, a box's corners; a circle's centre in x1, y1
    int columns = 0, rows = 0;     // FilledCells
    std::vector<Color> cells;      // FilledCells: the colours row by row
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

class RecordingSurface : public SurfaceState {
public:
    // `width` x `height` device pixels; the printer variant ignores Cls and takes orientation.
    explicit RecordingSurface(int width = 400, int height = 400, bool isPrinter = false, QString name = {});

    const std::vector<Record>& Records() const { return m_records; }
    void ClearRecords() { m_records.clear(); }
    // The records of one kind, in order.
    std::vector<Record> RecordsOf(Event event) const;
    // The texts printed, in order.
    QList<QString> Texts() const;

    void Print(const QString& text) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;

    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Lines(std::span<const Segment> segments, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color) override;
    void FilledBox(double x1, double y1, double x2, double y2, Color color) override;
    void FilledCells(double x1, double y1, double x2, double y2, int columns, int rows,
                     const CellRow& row) override;
    void Circle(double x, double y, double radius, Color color) override;
    void Cls() override;

    bool IsPrinter() const override { return m_isPrinter; }
    void setOrientation(Orientation value) override;
    void EndDoc() override;
    void NewPage() override;
    void KillDoc() override;

    int Width() const override { return m_deviceWidth; }
    int Height() const override { return m_deviceHeight; }
    void setDeviceSize(int width, int height);
    void Refresh() override;

    void setClip(const ClipState& value) override;

private:
    Record Stamp(Event event) const;
    // A line or box between two corners, leaving the text position at the second.
    void Corners(Event event, double x1, double y1, double x2, double y2, Color color);

    std::vector<Record> m_records;
    int m_deviceWidth;
    int m_deviceHeight;
    bool m_isPrinter;
};

} // namespace draw
