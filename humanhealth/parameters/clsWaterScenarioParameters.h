#pragma once

#include "humanhealth/parameters/ScenarioParameterSet.h"

namespace humanhealth {

// The water scenario rows of every land use for surface water (water type 1) and groundwater
// (water type 2). The risk calculations load land uses 1 to 4 only: no excavation water table is
// ever read, so land use 5 keeps what it was given (0 in a new set).
class clsWaterScenarioParameters : public LandUseScenarioParameters {
public:
    static constexpr int kRows = 11;
    clsWaterScenarioParameters() : LandUseScenarioParameters(kRows, QStringLiteral("Surfacewater Value"), QStringLiteral("Groundwater Value")) {}

    double BodyWeight(qint32 alScenarioID, qint32 alWaterTypeId) const { return Value(alScenarioID, alWaterTypeId, 1); }
    void setBodyWeight(qint32 alScenarioID, qint32 alWaterTypeId, double value) { SetValue(alScenarioID, alWaterTypeId, 1, value); }
    const QString& BodyWeightAttribute(const QString& asInformationType) const { return Attribute(1, asInformationType); }
    void setBodyWeightAttribute(const QString& asInformationType, const QString& text) { SetAttribute(1, asInformationType, text); }
    double SurfaceArea(qint32 alScenarioID, qint32 alWaterTypeId) const { return Value(alScenarioID, alWaterTypeId, 2); }
    void setSurfaceArea(qint32 alScenarioID, qint32 alWaterTypeId, double value) { SetValue(alScenarioID, alWaterTypeId, 2, value); }
    const QString& SurfaceAreaAttribute(const QString& asInformationType) const { return Attribute(2, asInformationType); }
    void setSurfaceAreaAttribute(const QString& asInformationType, const QString& text) { SetAttribute(2, asInformationType, text); }
    double LifeTime(qint32 alScenarioID, qint32 alWaterTypeId) const { return Value(alScenarioID, alWaterTypeId, 3); }
    void setLifeTime(qint32 alScenarioID, qint32 alWaterTypeId, double value) { SetValue(alScenarioID, alWaterTypeId, 3, value); }
    const QString& LifeTimeAttribute(const QString& asInformationType) const { return Attribute(3, asInformationType); }
    void setLifeTimeAttribute(const QString& asInformationType, const QString& text) { SetAttribute(3, asInformationType, text); }
    double ExposureDuration(qint32 alScenarioID, qint32 alWaterTypeId) const { return Value(alScenarioID, alWaterTypeId, 4); }
    void setExposureDuration(qint32 alScenarioID, qint32 alWaterTypeId, double value) { SetValue(alScenarioID, alWaterTypeId, 4, value); }
    const QString& ExposureDurationAttribute(const QString& asInformationType) const { return Attribute(4, asInformationType); }
    void setExposureDurationAttribute(const QString& asInformationType, const QString& text) { SetAttribute(4, asInformationType, text); }
    double ExposureFrequency(qint32 alScenarioID, qint32 alWaterTypeId) const { return Value(alScenarioID, alWaterTypeId, 5); }
    void setExposureFrequency(qint32 alScenarioID, qint32 alWaterTypeId, double value) { SetValue(alScenarioID, alWaterTypeId, 5, value); }
    const QString& ExposureFrequencyAttribute(const QString& asInformationType) const { return Attribute(5, asInformationType); }
    void setExposureFrequencyAttribute(const QString& asInformationType, const QString& text) { SetAttribute(5, asInformationType, text); }
    double ExposureTime(qint32 alScenarioID, qint32 alWaterTypeId) const { return Value(alScenarioID, alWaterTypeId, 6); }
    void setExposureTime(qint32 alScenarioID, qint32 alWaterTypeId, double value) { SetValue(alScenarioID, alWaterTypeId, 6, value); }
    const QString& ExposureTimeAttribute(const QString& asInformationType) const { return Attribute(6, asInformationType); }
    void setExposureTimeAttribute(const QString& asInformationType, const QString& text) { SetAttribute(6, asInformationType, text); }
    double FractionIngested(qint32 alScenarioID, qint32 alWaterTypeId) const { return Value(alScenarioID, alWaterTypeId, 7); }
    void setFractionIngested(qint32 alScenarioID, qint32 alWaterTypeId, double value) { SetValue(alScenarioID, alWaterTypeId, 7, value); }
    const QString& FractionIngestedAttribute(const QString& asInformationType) const { return Attribute(7, asInformationType); }
    void setFractionIngestedAttribute(const QString& asInformationType, const QString& text) { SetAttribute(7, asInformationType, text); }
    double FishIngestionRate(qint32 alScenarioID, qint32 alWaterTypeId) const { return Value(alScenarioID, alWaterTypeId, 8); }
    void setFishIngestionRate(qint32 alScenarioID, qint32 alWaterTypeId, double value) { SetValue(alScenarioID, alWaterTypeId, 8, value); }
    double InhalationRate(qint32 alScenarioID, qint32 alWaterTypeId) const { return Value(alScenarioID, alWaterTypeId, 9); }
    void setInhalationRate(qint32 alScenarioID, qint32 alWaterTypeId, double value) { SetValue(alScenarioID, alWaterTypeId, 9, value); }
    const QString& InhalationRateAttribute(const QString& asInformationType) const { return Attribute(9, asInformationType); }
    void setInhalationRateAttribute(const QString& asInformationType, const QString& text) { SetAttribute(9, asInformationType, text); }
    double WaterIngestionRate(qint32 alScenarioID, qint32 alWaterTypeId) const { return Value(alScenarioID, alWaterTypeId, 10); }
    void setWaterIngestionRate(qint32 alScenarioID, qint32 alWaterTypeId, double value) { SetValue(alScenarioID, alWaterTypeId, 10, value); }
    const QString& WaterIngestionRateAttribute(const QString& asInformationType) const { return Attribute(10, asInformationType); }
    void setWaterIngestionRateAttribute(const QString& asInformationType, const QString& text) { SetAttribute(10, asInformationType, text); }
    double FishExposureFrequency(qint32 alScenarioID, qint32 alWaterTypeId) const { return Value(alScenarioID, alWaterTypeId, 11); }
    void setFishExposureFrequency(qint32 alScenarioID, qint32 alWaterTypeId, double value) { SetValue(alScenarioID, alWaterTypeId, 11, value); }
};

} // namespace humanhealth
