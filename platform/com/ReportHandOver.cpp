#include "platform/com/ReportHandOver.h"

#include <algorithm>

namespace com {

long ReportHandOver::NumberOfReports() const
{
    return long(std::max({names_.size(), directories_.size(), files_.size()}));
}

long ReportHandOver::CompleteReports() const
{
    return long(std::min({names_.size(), directories_.size(), files_.size()}));
}

void ReportHandOver::HandOnTo(ReportHandOver& to) const
{
    to.setCurrentReport(current_);
    for (long i = 1; i <= CompleteReports(); ++i) {
        to.setReportDirectory(i, ReportDirectory(i));
        to.setTemporaryFile(i, TemporaryFile(i));
        to.setReportName(i, ReportName(i));
    }
}

void ReportHandOver::Set(QStringList& list, long report, const QString& text)
{
    if (report < 1)
        return;
    while (list.size() < report)
        list.append(QString());
    list[report - 1] = text;
}

QString ReportHandOver::Get(const QStringList& list, long report)
{
    return report >= 1 && report <= list.size() ? list.at(report - 1) : QString();
}

void ReportHandOver::AddToListOfModifiedReports(long report)
{
    if (!modified_.contains(report))
        modified_.append(report);
}

bool ReportHandOver::ModifiedReports(long i, long& report) const
{
    if (i < 1 || i > modified_.size())
        return false;
    report = modified_.at(i - 1);
    return true;
}

void ReportHandOver::CopyReportsFrom(const ReportHandOver& other)
{
    current_ = other.current_;
    names_ = other.names_;
    directories_ = other.directories_;
    files_ = other.files_;
    modified_.clear();
}

} // namespace com
