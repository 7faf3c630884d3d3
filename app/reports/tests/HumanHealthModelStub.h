/*
 * Implements the whole model interface with overrides that ignore their arguments, so a test
 * derives from it and replaces just the calls it wants to observe. Methods with a result report
 * success, which keeps the calling code on its normal path.
 */
#pragma once

#include "humanhealth/IHumanHealthModel.h"

#include <QObject>

// A stand-in for the human-health model that computes nothing; tests override what they record.
struct HumanHealthModelStub : QObject, humanhealth::IHumanHealthModel {
    void setScenarioDatabase(dao::Database) override {}
    // True tells the caller that the profiles were accepted, though the recordset is not kept.
    bool setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset>) override { return true; }
    // The result array stays as the caller passed it; a test that reads values from it must
    // override this method.
    void ProducePRGValues(qint32, qint32, qint32, qint32, qint32, qint32, const runtime::Array1<qint32>&, double, double,
                          const runtime::Array1<long>&, runtime::Array1<double>&) override
    {
    }
    void ProduceSingleRiskValueForOneOrMoreContaminants(qint32, qint32, qint32, qint32, qint32, qint32,
                                                        const runtime::Array1<qint32>&, const runtime::Array1<long>&,
                                                        bool, const runtime::Array1<double>&,
                                                        runtime::Array1<double>&) override
    {
    }
    void ProduceMultipleRiskValuesForOneContaminants(qint32, qint32, qint32, qint32, qint32, qint32,
                                                     const runtime::Array1<qint32>&, long, bool,
                                                     const runtime::Array1<double>&, runtime::Array1<double>&) override
    {
    }
    // Gives the same answer for every contaminant, so none is turned down unless a test overrides
    // this.
    RiskCheck CheckRiskOfOneContaminant(qint32, qint32, qint32, qint32, qint32, qint32, const runtime::Array1<qint32>&,
                                        long) override
    {
        return RiskCheck::Evaluated;
    }
    void SelfDocument(bool, bool, bool, bool, const QString&, const QString&, qint32, qint32, qint32, qint32, qint32,
                      const runtime::Array1<qint32>&, const runtime::Array1<long>&) override
    {
    }
    void setToxicologicalIndex(long, long) override {}
};
