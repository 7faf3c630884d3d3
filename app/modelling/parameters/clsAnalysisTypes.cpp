/*
 * Sets up the three built-in analyses with their default statistic codes and keeps the
 * per-analysis lists the same length, so that one subscript check against number_ serves them all.
 */
#include "app/modelling/parameters/clsAnalysisTypes.h"

#include "platform/runtime/RuntimeFault.h"

clsAnalysisTypes::clsAnalysisTypes()
{
    // Must come before the setters below, which check their subscript against this count and would
    // raise a fault while it is still 0.
    setNumber(3);
    const char* names[] = {"General", "Human Health", "Ecological"};
    for (qint32 i = 1; i <= 3; ++i) {
        setName(i, QString::fromLatin1(names[i - 1]));
        setSetup(i, i == 1);
        setExposureStatistic(i, MinimumOfMaxDetectAndUCL95);
        setScreeningStatistic(i, MaximumDetectedValue);
    }
}

std::size_t clsAnalysisTypes::Checked(qint32 analysis) const
{
    return RuntimeFault::CheckSubscript(analysis, 0, number_);
}

void clsAnalysisTypes::setNumber(qint32 count)
{
    if (count < 0)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    number_ = count;
    // One more than the count, because analyses are numbered from 1 and element 0 exists too: 3
    // analyses need 4 elements.
    const std::size_t size = std::size_t(count) + 1;
    exposure_.resize(size, 0);
    screening_.resize(size, 0);
    criteria_.resize(size, 0);
    casField_.resize(size, 0);
    namesField_.resize(size, 0);
    setup_.resize(size, 0);
    names_.resize(size);
}

QString clsAnalysisTypes::StatisticCaption(qint32 code)
{
    switch (code) {
    case MaximumValue: return QStringLiteral("Maximum Value");
    case MaximumDetectedValue: return QStringLiteral("Maximum Detected Value**");
    case Mean: return QStringLiteral("Mean**");
    case UCL95: return QStringLiteral("UCL95**");
    case MinimumOfMaxDetectAndUCL95: return QStringLiteral("Minimum of Max Detect and UCL95**");
    default: return QString();
    }
}
