/*
 * Supplies the helpers the interpolation drivers share: node numbering, marker conversion, the
 * check for unestimated blocks, and the handling of work files and faults. The check counts
 * markers among the included nodes and, with messages on, compares a digest of the estimates with
 * the last one told, which is kept for the life of the process, so that a repeated notice is held
 * back.
 */
#include "app/modelling/interpolation/modInterpolationRuns.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/modModellingMessages.h"
#include "app/modelling/interpolation/modWorkFolder.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>

namespace modInterpolationRuns {

double FromOutsideMarker(double value)
{
    return value == OutsideNoEstimate ? modModeling::NoValueMarker : value;
}

// x runs fastest, then y, then z. With numberOfX = 10 and numberOfY = 5, block (3, 2, 2) is 3 + 10
// + 50 = node 63.
qint64 NodeNumber(qint32 i, qint32 j, qint32 k, qint32 numberOfX, qint32 numberOfY)
{
    return qint64(i) + qint64(numberOfX) * (j - 1) + qint64(numberOfX) * numberOfY * (k - 1);
}

// Accepts both markers, so it works on values before and after FromOutsideMarker; the comparison
// is exact, without a tolerance.
bool IsUnestimated(double estimate)
{
    return estimate == OutsideNoEstimate || estimate == modModeling::NoValueMarker;
}

namespace {

// The estimates whose unestimated points were last told, by a digest of the included values.
std::optional<std::size_t>& ToldEstimates()
{
    static std::optional<std::size_t> told;
    return told;
}

// An excluded node adds a fixed value: its estimate does not matter, but excluding or including it
// changes the digest. The running mix makes the order of the nodes count as well.
std::size_t EstimatesDigest(const runtime::Array1<double>& estimates, const runtime::Array1<bool>& included)
{
    std::size_t digest = std::size_t(estimates.UBound());
    for (long i = 1; i <= estimates.UBound(); ++i) {
        const std::size_t value = included(i) ? std::hash<double>{}(estimates(i)) : 0x9e3779b9u;
        digest ^= value + 0x9e3779b97f4a7c15ull + (digest << 6) + (digest >> 2);
    }
    return digest;
}

} // namespace

QString NoEstimatesText()
{
    return QStringLiteral("None of the estimates where possible.  Check the parameters and try again.");
}

void ForgetToldUnestimatedPoints() { ToldEstimates().reset(); }

void CheckForUnestimatedValues(const runtime::Array1<double>& estimates, const runtime::Array1<bool>& included,
                               bool showMessages, bool& success, qint32& unestimatedCount)
{
    qint32 count = 0;
    qint64 includedCount = 0;
    for (long i = 1; i <= estimates.UBound(); ++i) {
        if (!included(i))
            continue;
        ++includedCount;
        if (IsUnestimated(estimates(i)))
            ++count;
    }
    // Set before the return below, so callers without messages still get the count.
    unestimatedCount = count;
    if (!showMessages)
        return;
    // This message does not consult the digest and is shown at each such call.
    if (includedCount == count) {
        modModellingMessages::ShowMessage(NoEstimatesText());
        success = false;
    } else if (count > 0) {
        const std::size_t digest = EstimatesDigest(estimates, included);
        // Just the last digest told is kept, so estimates A, then B, then A again are told three
        // times.
        if (ToldEstimates() == digest)
            return;
        ToldEstimates() = digest;
        modModellingMessages::ShowMessage(
            QStringLiteral("There were ") + QString::number(count)
            + QStringLiteral(" unestimated point(s) that will not be included in the analysis. You may want to check "
                             "the parameters and try again if this is an unexpected result.  Continuing . . ."));
    }
}

bool EstimatesAreUsable(const runtime::Array1<double>& estimates, const runtime::Array1<bool>& included,
                        bool showMessages, qint32& unestimatedCount)
{
    bool usable = true;
    CheckForUnestimatedValues(estimates, included, showMessages, usable, unestimatedCount);
    return usable;
}

void RecordSetUpFault(clsErrorReport& report)
{
    // The fault must be recorded first, because the next statement wraps the description it leaves
    // in the report.
    report.RecordCurrentException();
    report.setErrorDescription(QStringLiteral("An error (") + report.ErrorDescription()
                               + QStringLiteral(") occured while setting up the model. ") + WorkFolderHint());
}

QString WorkFolderHint()
{
    return QStringLiteral("Please check that the program's work folder %1 can be written, that its disk is not full and "
                          "that no other application holds its files.")
        .arg(QDir::toNativeSeparators(modWorkFolder::WorkFolder()));
}

void DeleteWorkFile(const QString& name)
{
    QFile::remove(modWorkFolder::WorkFile(name));
}

void RaiseOutsideRoutineFault(qint32 faultNumber, const std::string& message)
{
    // The routines name the exchange file they read; the samples file is the program's own,
    // written from the samples, which is what the user knows it as.
    QString text = QString::fromStdString(message);
    const QString samplesFile = QStringLiteral("\"temp.dat\"");
    // Replaces the quoted name at the very start of the message; elsewhere in the text it stays,
    // and the fault number is unchanged.
    if (text.startsWith(samplesFile))
        text.replace(0, samplesFile.size(), QStringLiteral("the samples handed to the estimation"));
    throw RuntimeFault(faultNumber, text);
}

}  // namespace modInterpolationRuns
