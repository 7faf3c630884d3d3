#pragma once

// The ecological set-up's public class: the wizard (start page, benchmark database, engine with
// its registration page), the single-contaminant rematch, the removal and the version report.

#include "components/risksetup/forms/RiskSetupProperties.h"
#include "ecological/IEcologicalRiskSetup.h"
#include "ecological/setup/EcoSetupEngine.h"

#include <QObject>
#include <QStringList>

#include <vector>

namespace ecological {

class EcologicalRiskSetup : public QObject, public risksetup::RiskSetupProperties<IEcologicalRiskSetup> {
    Q_OBJECT
public:
    explicit EcologicalRiskSetup(QObject* parent = nullptr) : QObject(parent) {}

    qint32 SetOfMediaTypes(qint32 alIndex) const override;
    void setSetOfMediaTypes(qint32 alIndex, qint32 value) override;
    bool RelinkCanceled() const override { return false; }

    void CheckEcoVersion(dao::Database& workspace) override;
    bool DeleteEcoSetup(dao::Database& workspace, bool queryForDelete) override;
    void ShowRiskWizard() override;
    void SingleContaminantRematch(dao::Database& workspace, const QString& chemicalName, const QString& casNumber,
                                  bool& replacementWasSelected, QString& replacementName,
                                  QString& replacementCasNumber, QString& failure) override;

private:
    std::vector<qint32> m_media;
};

}  // namespace ecological
