#pragma once

// What a writer of report fragments offers, apart from the writer itself, so the computing
// libraries of the components can append to a report through the class they create by its
// identifier without linking the windows the writer draws from.

#include "components/quillet/Array2.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace quillet {

inline constexpr const char* kQuilletClassId = "Quillet.Quillet";

class IQuillet {
public:
    virtual ~IQuillet() = default;
    virtual bool AddLineOfText(const QString& asFilename, const QString& asLineOfText, long alSize = 0,
                               bool abBreak = false, bool abParagraph = false, bool abBold = false,
                               bool abItalic = false, QString* error = nullptr) = 0;
    // A picture (a picture box or the 3-D view) becomes a JPEG file of that name in the report
    // directory and an image line; a grid becomes a table titled by its top-left cell; any other
    // object is ignored.
    virtual void AddResultToHTML(const QString& asReportName, const QString& asReportDirectory,
                                 QObject* aobjResultObject, const QString& asJPEGFileName = {}) = 0;
    virtual bool EndPage(const QString& asFilename, QString* error = nullptr) = 0;
    virtual bool MakeTableFromArray(const QString& asFilename, const QString& asTableTitle,
                                    const Array2<QString>& asArray, QString* error = nullptr) = 0;
    // asColumnHeaders holds the heading of column c at index c - 1.
    virtual bool MakeTableFromDoubleArray(const QString& asFilename, const QString& asTableTitle,
                                          const Array2<double>& adArray, const QStringList& asColumnHeaders,
                                          double adDontShowValue, QString* error = nullptr) = 0;
    // Only an editable grid is written; any other object leaves the file untouched.
    virtual bool MakeTableFromMSFlexGrid(const QString& asFilename, const QString& asTableTitle,
                                         QObject* aMSFlexGrid, QString* error = nullptr) = 0;
    virtual bool StartPage(const QString& asFilename, const QString& asDocumentTitle, QString* error = nullptr) = 0;
};

// Text placed inside a table cell, heading, title or attribute: &, <, > and " as entities.
inline QString EscapeHtml(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace quillet
