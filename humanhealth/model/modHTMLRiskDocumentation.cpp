#include "humanhealth/model/modHTMLRiskDocumentation.h"

#include "components/quillet/IQuillet.h"
#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/model/modRiskFunctions.h"
#include "humanhealth/pathways/ComponentFolder.h"
#include "platform/com/ComRegistry.h"
#include "platform/runtime/RuntimeFault.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace humanhealth::modHTMLRiskDocumentation {

namespace {

std::shared_ptr<quillet::IQuillet> CreateReportWriter()
{
    QString error;
    auto writer = com::CreateObject<quillet::IQuillet>(QString::fromLatin1(quillet::kQuilletClassId), &error);
    if (!writer)
        throw RuntimeFault(RuntimeFault::ObjectNotSet, error);
    return writer;
}

std::shared_ptr<IRiskFunction> PathwayObject(const colRiskFunctions& riskFunctions, qint32 landUse, qint32 medium,
                                             qint32 pathway)
{
    auto object = riskFunctions.Item(modRiskFunctions::RiskFunctionKey(medium, landUse, pathway));
    if (!object)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return object;
}

void Check(bool written, const QString& error)
{
    if (!written)
        throw RuntimeFault(RuntimeFault::PathFileAccessError, error);
}

// Copies the picture into the report directory under its bare name (an old file of that name
// goes first) and links it. A copy that fails is told and the link is still written, so the
// report shows the picture once the user puts it there.
void CopyAndLinkPicture(const QString& source, const QString& imageName, const QString& reportDirectory,
                        const QString& reportFile)
{
    const QString target = reportDirectory + QLatin1Char('/') + imageName;
    QString copyError;
    if (QFileInfo(source).absoluteFilePath() != QFileInfo(target).absoluteFilePath()) {
        QFile::remove(target);
        QFile file(source);
        if (!file.exists())
            copyError = RuntimeFault::StandardDescription(RuntimeFault::FileNotFound) + QStringLiteral(": ") + source;
        else if (!file.copy(target))
            copyError = file.errorString();
    }
    if (!copyError.isEmpty())
        ShowComponentMessage(QStringLiteral("An error (") + copyError
                             + QStringLiteral(")  while copying the source risk model file to your report directory.  "
                                              "The report will reference this file but will not be able to display it "
                                              "until the file ")
                             + imageName + QStringLiteral(" is in the report directory ") + reportDirectory
                             + QStringLiteral("."));
    QString error;
    Check(CreateReportWriter()->AddLineOfText(
              reportFile, QStringLiteral("<img src = \"") + quillet::EscapeHtml(imageName) + QStringLiteral("\"><br>"),
              0, true, false, false, false, &error),
          error);
}

quillet::Array2<QString> ReportTable(const StringArray2& table)
{
    quillet::Array2<QString> out(table.UpperRow(), table.UpperColumn());
    for (int row = 1; row <= table.UpperRow(); ++row)
        for (int column = 1; column <= table.UpperColumn(); ++column)
            out(row, column) = table(row, column);
    return out;
}

bool Takes(const clsToxicologicalProfile& profile, qint32 query)
{
    return (query == 1 && profile.Carcinogen()) || (query == 2 && profile.Noncarcinogen()) || query == 3;
}

} // namespace

QString RiskModelFileNameWithoutDirectory(const QString& asRiskModelFileName)
{
    const qsizetype at = std::max(asRiskModelFileName.lastIndexOf(QLatin1Char('\\')),
                                  asRiskModelFileName.lastIndexOf(QLatin1Char('/')));
    return at < 0 ? asRiskModelFileName : asRiskModelFileName.mid(at + 1);
}

void WriteIntakeEquationsOut(qint32 landUse, qint32 medium, qint32 pathway, colRiskFunctions& riskFunctions,
                             const QString& reportDirectory, const QString& reportFile)
{
    try {
        const QString source = PathwayObject(riskFunctions, landUse, medium, pathway)->IntakeEquation();
        CopyAndLinkPicture(source, RiskModelFileNameWithoutDirectory(source), reportDirectory, reportFile);
    } catch (const std::exception& error) {
        ShowComponentMessage(QStringLiteral("An unexpected error (") + ErrorDescription(error)
                             + QStringLiteral(") has occued while writing intake equations to your report. "
                                              "Terminating this process."));
    }
}

void WriteRiskEquationsOut(bool riskFlag, qint32 landUse, qint32 medium, qint32 pathway,
                           colRiskFunctions& riskFunctions, const QString& reportDirectory, const QString& reportFile)
{
    if (pathway == 9)
        return;
    try {
        const auto object = PathwayObject(riskFunctions, landUse, medium, pathway);
        const QString imageName =
            RiskModelFileNameWithoutDirectory(riskFlag ? object->RiskEquation() : object->PRGEquation());
        // The goal picture is the one drawn under the goal's own name beside the risk picture.
        const QString source = riskFlag ? object->RiskEquation() : RiskModelsPath(imageName);
        CopyAndLinkPicture(source, imageName, reportDirectory, reportFile);
    } catch (const std::exception& error) {
        ShowComponentMessage(QStringLiteral("An unexpected error (") + ErrorDescription(error)
                             + QStringLiteral(") has occued while writing risk equations to your report. "
                                              "Terminating this process."));
    }
}

void IdentifyAndWriteIntakeEquationToHTML(qint32 landUse, qint32 medium, qint32 pathway,
                                          const runtime::Array1<long>& profileKeys, colToxicologicalProfiles& profiles,
                                          colRiskFunctions& riskFunctions, qint32 carcinogenicQuery,
                                          const QString& reportDirectory, const QString& reportFile)
{
    if (pathway == 9 || !profileKeys.IsAllocated() || profileKeys.UBound() < std::max(1L, profileKeys.LBound()))
        return;
    modRiskFunctions::SetIncludePropertyToxicologicalProfilesInACollection(profiles, false);
    bool radionuclide = false;
    bool other = false;
    for (long i = std::max(1L, profileKeys.LBound()); i <= profileKeys.UBound(); ++i) {
        std::shared_ptr<clsToxicologicalProfile> profile;
        try {
            profile = profiles.Item(QString::number(profileKeys(i)));
        } catch (const std::exception&) {
            continue; // a key without a profile documents nothing
        }
        if (!profile || !Takes(*profile, carcinogenicQuery))
            continue;
        profile->setIncluded(true);
        (profile->Radionuclide() ? radionuclide : other) = true;
    }
    std::shared_ptr<IRiskFunction> object;
    try {
        object = PathwayObject(riskFunctions, landUse, medium, pathway);
    } catch (const std::exception& error) {
        ShowComponentMessage(QStringLiteral("An unexpected error (") + ErrorDescription(error)
                             + QStringLiteral(") has occued while writing intake equations to your report. "
                                              "Terminating this process."));
        return;
    }
    if (radionuclide) {
        object->setRadionuclide(true);
        WriteIntakeEquationsOut(landUse, medium, pathway, riskFunctions, reportDirectory, reportFile);
    }
    if (other) {
        object->setRadionuclide(false);
        WriteIntakeEquationsOut(landUse, medium, pathway, riskFunctions, reportDirectory, reportFile);
    }
}

void WriteRiskScenarioParametersToHTML(qint32 landUse, qint32 medium, qint32 pathway, colRiskFunctions& riskFunctions,
                                       const QString& reportFile)
{
    const auto object = PathwayObject(riskFunctions, landUse, medium, pathway);
    StringArray2 table;
    if (!object->SetParameterAttributes(table))
        return;
    const auto writer = CreateReportWriter();
    QString error;
    Check(writer->MakeTableFromArray(reportFile, object->Title(), ReportTable(table), &error), error);
    Check(writer->AddLineOfText(reportFile, QString(), 0, false, false, false, false, &error), error);
}

void WriteToxicologicalParametersToHTML(qint32 landUse, qint32 medium, qint32 pathway, const QString& reportFile,
                                        const std::shared_ptr<colRiskFunctions>& riskFunctions,
                                        colToxicologicalProfiles& profiles)
{
    std::vector<std::shared_ptr<clsToxicologicalProfile>> included;
    for (const auto& profile : profiles)
        if (profile && profile->Included())
            included.push_back(profile);
    if (included.empty())
        return;
    const auto object = PathwayObject(*riskFunctions, landUse, medium, pathway);
    quillet::Array2<QString> out;
    int columns = 0;
    int row = 3;
    for (const auto& profile : included) {
        modRiskFunctions::UpdateCollectionOfRiskFunctionsToxicologicalOnly(riskFunctions, *profile);
        StringArray2 table;
        object->SetToxicologicalParameterAttributes(table);
        if (columns == 0) {
            const int k = std::max(1, table.UpperRow());
            columns = k + 1;
            out = quillet::Array2<QString>(int(included.size()) + 3, columns);
            out(1, 2) = QStringLiteral("Parameter");
            out(2, 2) = QStringLiteral("Units");
            out(3, 1) = QStringLiteral("Name");
            out(3, 2) = QStringLiteral("Symbol");
            for (int r = 2; r <= table.UpperRow(); ++r) {
                out(1, r + 1) = table(r, 1);
                out(2, r + 1) = table(r, 2);
                out(3, r + 1) = table(r, 3);
            }
        }
        ++row;
        out(row, 1) = profile->Name();
        out(row, 2) = profile->CAS();
        // A profile whose pathway gives fewer rows than the first leaves the rest of its row empty.
        for (int r = 2; r <= table.UpperRow() && r + 1 <= columns; ++r)
            out(row, r + 1) = table(r, 4);
    }
    QString error;
    Check(CreateReportWriter()->MakeTableFromArray(reportFile, object->Title(), out, &error), error);
}

} // namespace humanhealth::modHTMLRiskDocumentation
