#include "app/workspace/clsDocumentationTracker.h"

#include "platform/runtime/RuntimeFault.h"

#include <initializer_list>
#include <utility>

namespace {

const char* const kCaptions[] = {"",
                                 "Result",
                                 "3-D Result",
                                 "GIS Files",
                                 "Grid Specs",
                                 "Geospatial Parameters",
                                 "Correlation Models",
                                 "Variography",
                                 "Data",
                                 "Decision Parameters",
                                 "Risk Models",
                                 "Scenario Parameters",
                                 "Toxicological Profiles",
                                 "Polygon Coordinates",
                                 "Sampling Strategy",
                                 "Cost Parameters",
                                 "Ascii Result",
                                 "Screening Information",
                                 "Ecological Benchmark",
                                 "Custom Criteria"};

std::size_t Slot(long index)
{
    return RuntimeFault::CheckSubscript(qint32(index), 0, 19);
}

// Components 1..19 from a list of single numbers and {first, last} ranges.
struct Proposal {
    std::vector<QString> keys;
    std::vector<std::pair<long, long>> ranges;
};

std::vector<Proposal> Proposals()
{
    auto keys = [](std::initializer_list<const char*> k) {
        std::vector<QString> out;
        for (const char* s : k)
            out.emplace_back(QString::fromLatin1(s));
        return out;
    };
    // Tried in this order; the first row naming the key wins.
    return {
        {keys({"RiskTable"}), {{1, 1}, {8, 8}, {10, 12}, {18, 18}}},
        {keys({"PRGTable"}), {{1, 1}, {10, 12}, {18, 19}}},
        {keys({"ScreenTable"}), {{1, 1}, {8, 8}, {10, 12}, {18, 19}}},
        {keys({"InformationTable", "StatisticalTable"}), {{1, 1}}},
        {keys({"1"}), {{1, 1}, {3, 3}, {8, 8}, {13, 13}}},
        {keys({"5"}), {{1, 1}, {6, 8}, {13, 13}}},
        {keys({"7"}), {{1, 1}, {3, 4}, {13, 13}}},
        {keys({"8", "14"}), {{1, 8}, {13, 13}, {16, 16}}},
        {keys({"9", "10"}), {{1, 13}, {16, 16}}},
        {keys({"12"}), {{1, 1}, {4, 13}, {15, 16}}},
        {keys({"13"}), {{1, 1}, {3, 8}, {10, 14}, {16, 16}, {18, 19}}},
        {keys({"23", "24", "25", "26", "27", "28", "29"}), {{1, 3}, {5, 7}, {13, 13}}},
        {keys({"30", "31"}), {{1, 3}, {13, 13}}},
        {keys({"17"}), {{1, 8}, {10, 13}, {16, 16}, {18, 19}}},
        {keys({"18"}), {{1, 1}, {3, 3}, {8, 8}, {10, 13}, {16, 16}, {18, 19}}},
        {keys({"19"}), {{1, 1}, {3, 3}, {8, 8}, {10, 13}, {17, 17}}},
        {keys({"20"}), {{1, 1}, {3, 3}, {8, 8}, {13, 13}, {17, 17}}},
    };
}

} // namespace

clsDocumentationTracker::clsDocumentationTracker()
{
    for (long i = 1; i <= kNumberOfDocumentationOptions; ++i) {
        names_[i] = QString::fromLatin1(kCaptions[i]);
        enabled_[i] = true;
        checked_[i] = true;
    }
}

QString clsDocumentationTracker::DocumentationOptionNames(long alIndex) const { return names_[Slot(alIndex)]; }
void clsDocumentationTracker::setDocumentationOptionNames(long alIndex, const QString& asName)
{
    names_[Slot(alIndex)] = asName;
}
bool clsDocumentationTracker::DocumentationOptionChecked(long alIndex) const { return checked_[Slot(alIndex)]; }
void clsDocumentationTracker::setDocumentationOptionChecked(long alIndex, bool abChecked)
{
    checked_[Slot(alIndex)] = abChecked;
}
bool clsDocumentationTracker::DocumentationOptionEnabled(long alIndex) const { return enabled_[Slot(alIndex)]; }
void clsDocumentationTracker::setDocumentationOptionEnabled(long alIndex, bool abEnabled)
{
    enabled_[Slot(alIndex)] = abEnabled;
}
bool clsDocumentationTracker::DocumentationOptionAvailable(long alIndex) const { return available_[Slot(alIndex)]; }
void clsDocumentationTracker::setDocumentationOptionAvailable(long alIndex, bool abAvailable)
{
    available_[Slot(alIndex)] = abAvailable;
}

void clsDocumentationTracker::BuildProposedDocumentationStructure(const QString& asResultID)
{
    available_[1] = true;
    for (long i = 2; i <= kNumberOfDocumentationOptions; ++i)
        available_[i] = false;
    for (const Proposal& proposal : Proposals()) {
        bool matches = false;
        for (const QString& key : proposal.keys)
            matches = matches || key == asResultID;
        if (!matches)
            continue;
        for (const auto& [first, last] : proposal.ranges) {
            for (long i = first; i <= last; ++i)
                available_[i] = true;
        }
        return;
    }
}

void clsDocumentationTracker::setNumberOfReportNames(long alNumberOfReportNames)
{
    if (alNumberOfReportNames < 0)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    numberOfReportNames_ = alNumberOfReportNames;
    reportListSized_ = true;
    reportDirectories_ = QStringList(alNumberOfReportNames + 1);
    reportNames_ = QStringList(alNumberOfReportNames + 1);
}

QString clsDocumentationTracker::ReportDirectories(long alIndex) const
{
    if (!reportListSized_)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    return reportDirectories_[qsizetype(RuntimeFault::CheckSubscript(qint32(alIndex), 0, qint32(numberOfReportNames_)))];
}

void clsDocumentationTracker::setReportDirectories(long alIndex, const QString& asDirectory)
{
    if (!reportListSized_)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    reportDirectories_[qsizetype(RuntimeFault::CheckSubscript(qint32(alIndex), 0, qint32(numberOfReportNames_)))] =
        asDirectory;
}

QString clsDocumentationTracker::ReportNames(long alIndex) const
{
    if (!reportListSized_)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    return reportNames_[qsizetype(RuntimeFault::CheckSubscript(qint32(alIndex), 0, qint32(numberOfReportNames_)))];
}

void clsDocumentationTracker::setReportNames(long alIndex, const QString& asName)
{
    if (!reportListSized_)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    reportNames_[qsizetype(RuntimeFault::CheckSubscript(qint32(alIndex), 0, qint32(numberOfReportNames_)))] = asName;
}

void clsDocumentationTracker::setReportID(long alReportId)
{
    const QString directory = ReportDirectories(alReportId);
    const QString name = ReportNames(alReportId);
    reportId_ = alReportId;
    selectedReportDirectory_ = directory;
    selectedReportName_ = directory + QLatin1Char('/') + name;
}

std::shared_ptr<clsDocumentationTracker> clsDocumentationObjects::Add(
    std::shared_ptr<clsDocumentationTracker> TheDocumentationObject, const QString& sKey)
{
    if (!sKey.isEmpty()) {
        for (const Entry& e : items_) {
            if (e.key.compare(sKey, Qt::CaseInsensitive) == 0)
                throw RuntimeFault::Standard(RuntimeFault::KeyAlreadyAssociated);
        }
    }
    items_.push_back({sKey, TheDocumentationObject});
    return TheDocumentationObject;
}

std::shared_ptr<clsDocumentationTracker> clsDocumentationObjects::Item(const QString& key) const
{
    for (const Entry& e : items_) {
        if (!e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0)
            return e.tracker;
    }
    throw RuntimeFault::Standard(RuntimeFault::InvalidProcedureCall);
}

std::shared_ptr<clsDocumentationTracker> clsDocumentationObjects::Item(long position) const
{
    if (position < 1 || position > Count())
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    return items_[size_t(position - 1)].tracker;
}

void clsDocumentationObjects::Remove(const QString& key)
{
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (!it->key.isEmpty() && it->key.compare(key, Qt::CaseInsensitive) == 0) {
            items_.erase(it);
            return;
        }
    }
    throw RuntimeFault::Standard(RuntimeFault::InvalidProcedureCall);
}

void clsDocumentationObjects::Remove(long position)
{
    if (position < 1 || position > Count())
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    items_.erase(items_.begin() + (position - 1));
}

std::vector<std::shared_ptr<clsDocumentationTracker>> clsDocumentationObjects::NewEnum() const
{
    std::vector<std::shared_ptr<clsDocumentationTracker>> out;
    for (const Entry& e : items_)
        out.push_back(e.tracker);
    return out;
}

QStringList DocumentationKeys()
{
    QStringList keys{"RiskTable", "PRGTable", "ScreenTable", "InformationTable", "StatisticalTable"};
    for (int code = 1; code <= 33; ++code)
        keys << QString::number(code);
    return keys;
}

void BuildDocumentationObjects(clsDocumentationObjects& objects)
{
    for (const QString& key : DocumentationKeys()) {
        auto tracker = std::make_shared<clsDocumentationTracker>();
        tracker->BuildProposedDocumentationStructure(key);
        tracker->setKey(key);
        objects.Add(tracker, key);
    }
}
