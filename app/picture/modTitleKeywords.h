#pragma once

#include "app/picture/TitleKeywordSource.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <variant>

namespace graphics {

// Axis codes of title templates: they decide what the direction keywords yield.
enum TitleAxisCode : long {
    kEastingAxisTitle = 1,
    kNorthingAxisTitle = 2,
    kMainTitle = 6,
    kDepthAxisTitle = 7,
};

// The value of one keyword: nothing, a text, a number, a date or a date and time.
using TitleKeywordValue = std::variant<std::monostate, QString, double, QDate, QDateTime>;

// The value of one keyword (the text between two "|"). The ids, the sampling-design code and
// the ecological parameters are used as given; everything else comes from the state. A failed
// lookup yields nothing, except the column name of "Database Direction" for the easting and
// northing axes, whose failure is passed on.
TitleKeywordValue EvaluateTitleKeyword(const QString& keyword, long axisCode, long pictureContent, long scenarioId,
                                       long pathwayId, long carcId, long ageId, long sampleDesignMethod,
                                       const EcologicalTitleValues* ecologicalParameters,
                                       const TitleKeywordSource& state);

// The text a keyword value adds to a title.
QString TitleKeywordText(const TitleKeywordValue& value);

// The template with every "|keyword|" replaced by its value for the current state; exactly
// "Error in Title Function" when a keyword is not closed.
QString ExpandTitleTemplate(const QString& titleTemplate, long axisCode, const TitleKeywordSource& state);

} // namespace graphics
