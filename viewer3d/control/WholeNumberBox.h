#pragma once

// Number boxes that show their whole text from its first character: a box narrower than its
// text would show only the text's end once the text is put in ("391565" of 93.8612345391565).

#include <QString>

#include <vector>

class QLineEdit;

namespace viewer3d {

// A value of the view's value range (its minimum to its maximum) as the legend labels it, so that
// the range boxes read as the legend does: in the legend's format where the two ends read apart in
// it, else with as many digits as tell them apart (a box's text reads back to a number that keeps
// the range); the general number form where the legend's format is none the program can show.
QString ValueToViewText(double value, double minimum, double maximum, const QString& legendFormat);

// The width the box needs to show the text whole, in its font and style.
int WidthShowingWhole(const QLineEdit& box, const QString& text);

// A value in the viewer's E notation, the form its own legend and its isolevel read in.
QString ViewerENotationText(double value);

// A value of the view's range in a box that keeps its width, as ValueToViewText reads it where
// the range's ends show whole in the box, else in the viewer's E notation with as many digits as
// tell the ends apart (the largest double as "1.80E+308", not 309 digits).
QString ValueToViewTextWithin(const QLineEdit& box, double value, double minimum, double maximum,
                              const QString& legendFormat);

// Puts the value into a box that keeps its width, as ValueToViewTextWithin reads it, from its
// first character. A box narrower than any number in the viewer's E notation needs takes that
// width first, once, so that every number it is given shows whole, and a wider one where the
// digits that tell the range's ends apart need it; true when its width changed.
bool ShowValueKeepingWidth(QLineEdit& box, double value, double minimum, double maximum,
                           const QString& legendFormat);

// Puts the text into the box and shows it from its first character. The box, and the boxes
// standing alongside it in its column, take one width: the widest they were given, or what the
// widest of their texts needs where that is more. True when a box's width changed.
bool ShowWholeText(QLineEdit& box, const QString& text, const std::vector<QLineEdit*>& alongside = {});

} // namespace viewer3d
