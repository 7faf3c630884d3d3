#pragma once

// The two colour-legend drawings, as functions of a map structure and the surface its legend
// box is: the program's map renderer draws its legends with them, and the 3-D viewer draws
// its own legend (whatever ColorLegend it holds) with them too. The legend rectangle, the
// value range, the label font and number format all come from the map structure.

#include "app/picture/ColorLegend.h"
#include "app/picture/clsMapStructure.h"
#include "platform/draw/DrawSurface.h"

#include <QString>

#include <optional>
#include <vector>

namespace graphics {

// The mark a data map with a screening value puts beside its legend: the value, and the place
// it is drawn at. Nothing when the picture carries no mark.
using LegendScreeningMark = std::optional<double>;

// Classes between the thresholds, each its colour, by value or evenly spaced, with the inner
// thresholds as labels when abDrawTicks is set. Returns the text of the last label drawn.
QString CategoricalLegendEngine(const clsMapStructure& ThePicture, ColorLegend& legend, draw::Surface& box,
                                bool abDrawTicks, LegendScreeningMark screening = {});

// The palette as slices from the maximum at the top to the minimum at the bottom, labelled at
// about every fifth of the band when abDrawTicks is set. Returns the text of the last label.
QString ContinuousLegendEngine(const clsMapStructure& ThePicture, ColorLegend& legend, draw::Surface& box,
                               bool abDrawTicks, LegendScreeningMark screening = {});

// Formats a label with the picture's legend or axis number format and, for the first label of
// a pass (counter 0), sets that font on the surface. Stops quietly at any failure, leaving
// the label as far as it got.
// Given the row of numbers labelled side by side (the label in hand the one at the counter), the
// label takes the form in which they read apart (DistinctNumberForm).
void FormatLabelAndSetFont(QString& label, int labelCounter, bool forLegend, bool forHorizontalAxis,
                           const clsMapStructure& ThePicture, draw::Surface& surface,
                           const std::vector<double>& row = {});

// What a continuous legend of R colours labels, from its top: the maximum, every fifth of the
// range down, the minimum.
std::vector<double> ContinuousLegendLabelValues(double minimum, double maximum, int R);

// The texts of a legend's labels, chosen together so that neighbouring numbers read apart, in the
// picture's legend format.
std::vector<QString> LegendLabelTexts(const std::vector<double>& values, const clsMapStructure& map);

// The font part of FormatLabelAndSetFont, for a label already in its text.
void SetLabelFont(int labelCounter, bool forLegend, bool forHorizontalAxis, const clsMapStructure& ThePicture,
                  draw::Surface& surface);

// Whether the picture is being drawn on paper.
bool PrintingPicture(const clsMapStructure& map);

// An RGB number held in a double as the surface's colour; anything that is not one is black.
draw::Color SurfaceColorOf(double colour);

// A text's height carrying the direction of the scale's y axis, as positions built from it
// assume: half of it subtracted from a line's y centres the text on the line.
double SignedTextHeight(const draw::Surface& surface, const QString& text);

} // namespace graphics
