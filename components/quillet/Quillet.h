#pragma once

// The writer of every HTML report fragment. Each call opens the report file, appends whole
// lines (CR LF, ISO-8859-1 as the page head declares) and closes it again, so a report is a
// sequence of independent calls between StartPage and EndPage and stays an ordinary closed
// file in between. A table's rows go into the file as they are made, so that a table of
// millions of rows costs no memory of its size, and a long one says in the status bar how far it
// has got. Calls that fail return false with the cause; AddResultToHTML tells the user itself
// and never fails its caller. While a PageAddition is under way, it keeps every failure.

#include "components/quillet/IQuillet.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace quillet {

class Quillet : public QObject, public IQuillet {
    Q_OBJECT
public:
    explicit Quillet(QObject* parent = nullptr);

    bool AddLineOfText(const QString& asFilename, const QString& asLineOfText, long alSize = 0, bool abBreak = false,
                       bool abParagraph = false, bool abBold = false, bool abItalic = false,
                       QString* error = nullptr) override;
    void AddResultToHTML(const QString& asReportName, const QString& asReportDirectory, QObject* aobjResultObject,
                         const QString& asJPEGFileName = {}) override;
    bool EndPage(const QString& asFilename, QString* error = nullptr) override;
    bool MakeTableFromArray(const QString& asFilename, const QString& asTableTitle, const Array2<QString>& asArray,
                            QString* error = nullptr) override;
    bool MakeTableFromDoubleArray(const QString& asFilename, const QString& asTableTitle, const Array2<double>& adArray,
                                  const QStringList& asColumnHeaders, double adDontShowValue,
                                  QString* error = nullptr) override;
    bool MakeTableFromMSFlexGrid(const QString& asFilename, const QString& asTableTitle, QObject* aMSFlexGrid,
                                 QString* error = nullptr) override;
    bool StartPage(const QString& asFilename, const QString& asDocumentTitle, QString* error = nullptr) override;
};

// Registers the class under its identifier; the program calls it at start-up.
void RegisterQuilletClasses();

} // namespace quillet
