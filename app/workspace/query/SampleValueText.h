#pragma once

#include "app/workspace/query/modSelectedDataLayout.h"
#include "platform/dao/Database.h"

#include <QString>

// The one rule a sample's value text must pass, for the data editor's check, the import's and
// the analysis that reads a value stored before either checked it: the whole text, blanks
// around it allowed, reads as a number (runtime::TryParseNumber).
namespace SampleValueText {

// Why text is no sample value, in a few words that say what to change ("a comma is not read in
// a number ..."); empty when it is one.
QString Refusal(const QString& text);

// A value's text as a message quotes it: each character that does not show (a control or
// format character, a space other than the blank) as its code ("<U+200B>"), and a text of more
// than 40 characters cut there, followed by how many it has in all.
QString Shown(const QString& text);
// The text whole and unquoted, each character that does not show as its code: a name.
QString WithCodes(const QString& text);

// The number a sample's stored value reads as. A value that is no number (an older workspace,
// or one another program wrote, may hold one) raises the conversion error 3421 with a message
// naming the contaminant, the sample's row in "Selected Data" (tableIndexer) and place, the
// text and why; the contaminant's name is read from that row.
double StoredValue(dao::Database& db, const SelectedDataLayout& layout, long tableIndexer, const dao::Value& value,
                   double easting, double northing);

}  // namespace SampleValueText
