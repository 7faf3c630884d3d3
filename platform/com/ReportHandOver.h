#pragma once

// What a component that appends to the user's open reports is given and gives back: the
// current report number; per open report (numbered from 1) its name, directory and the
// temporary working file the component appends to (never the report file itself); and the
// numbers of the reports it appended to, each once in the order of its first change, which the
// program reads after the component's window has closed. Components keep the member names
// their callers know and map them onto this type.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace com {

class ReportHandOver : public QObject {
    Q_OBJECT
public:
    explicit ReportHandOver(QObject* parent = nullptr) : QObject(parent) {}

    long CurrentReport() const { return current_; }
    void setCurrentReport(long report) { current_ = report; }

    // The number of reports named so far: the highest number any of the three lists reached.
    long NumberOfReports() const;
    // Setting report i (from 1) grows the lists to hold it; a number below 1 is ignored.
    void setReportName(long report, const QString& name) { Set(names_, report, name); }
    void setReportDirectory(long report, const QString& directory) { Set(directories_, report, directory); }
    void setTemporaryFile(long report, const QString& file) { Set(files_, report, file); }
    // Empty for a number not set.
    QString ReportName(long report) const { return Get(names_, report); }
    QString ReportDirectory(long report) const { return Get(directories_, report); }
    QString TemporaryFile(long report) const { return Get(files_, report); }
    // The names in report order (report 1 first).
    const QStringList& ReportNames() const { return names_; }

    // The reports named in all three lists: the shortest list's length, so a holder never hands
    // on a report whose name, directory or file it lacks.
    long CompleteReports() const;
    // Gives another holder the current report and, for the complete reports, their name,
    // directory and file.
    void HandOnTo(ReportHandOver& to) const;
    // Takes the other holder's modified list in place of this one's.
    void GatherModifiedFrom(const ReportHandOver& from) { modified_ = from.modified_; }

    // Notes that the component appended to the report; a number already listed stays where it is.
    void AddToListOfModifiedReports(long report);
    long NumberOfModifiedReports() const { return long(modified_.size()); }
    void ClearModifiedReports() { modified_.clear(); }
    // Entry i (from 1) of the list; false, leaving report alone, outside 1..NumberOfModifiedReports.
    bool ModifiedReports(long i, long& report) const;

    // A window's own hand-over: the current report and the reports of this one, with an empty
    // modified list.
    void CopyReportsFrom(const ReportHandOver& other);
    // The modified list becomes the window's.
    void TakeModifiedReportsFrom(const ReportHandOver& window) { modified_ = window.modified_; }

signals:
    // A component appended to a report while its window was open.
    void PlexaHTMLReportWasUpdated(long report);

private:
    static void Set(QStringList& list, long report, const QString& text);
    static QString Get(const QStringList& list, long report);

    long current_ = 0;
    QStringList names_;
    QStringList directories_;
    QStringList files_;
    QList<long> modified_;
};

} // namespace com
