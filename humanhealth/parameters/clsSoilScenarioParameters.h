#pragma once

#include "humanhealth/parameters/ScenarioParameterSet.h"

namespace humanhealth {

// The soil scenario rows of every land use for soil (soil type 1) and sediment (soil type 2):
// loaded from "Residential Soil" .. "Excavation Soil" and "Residential Sediment" .. "Excavation
// Sediment", one land use per table.
class clsSoilScenarioParameters : public LandUseScenarioParameters {
public:
    static constexpr int kRows = 15;
    clsSoilScenarioParameters() : LandUseScenarioParameters(kRows, QStringLiteral("Soil Value"), QStringLiteral("Sediment Value")) {}

    double AdherenceFactor(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 1); }
    void setAdherenceFactor(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 1, value); }
    const QString& AdherenceFactorAttribute(const QString& asInformationType) const { return Attribute(1, asInformationType); }
    void setAdherenceFactorAttribute(const QString& asInformationType, const QString& text) { SetAttribute(1, asInformationType, text); }
    double AdultBodyWeight(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 2); }
    void setAdultBodyWeight(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 2, value); }
    const QString& AdultBodyWeightAttribute(const QString& asInformationType) const { return Attribute(2, asInformationType); }
    void setAdultBodyWeightAttribute(const QString& asInformationType, const QString& text) { SetAttribute(2, asInformationType, text); }
    double AdultExposureDuration(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 3); }
    void setAdultExposureDuration(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 3, value); }
    const QString& AdultExposureDurationAttribute(const QString& asInformationType) const { return Attribute(3, asInformationType); }
    void setAdultExposureDurationAttribute(const QString& asInformationType, const QString& text) { SetAttribute(3, asInformationType, text); }
    double AdultIngestionRate(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 4); }
    void setAdultIngestionRate(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 4, value); }
    const QString& AdultIngestionRateAttribute(const QString& asInformationType) const { return Attribute(4, asInformationType); }
    void setAdultIngestionRateAttribute(const QString& asInformationType, const QString& text) { SetAttribute(4, asInformationType, text); }
    double AdultSurfaceArea(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 5); }
    void setAdultSurfaceArea(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 5, value); }
    const QString& AdultSurfaceAreaAttribute(const QString& asInformationType) const { return Attribute(5, asInformationType); }
    void setAdultSurfaceAreaAttribute(const QString& asInformationType, const QString& text) { SetAttribute(5, asInformationType, text); }
    double ChildBodyWeight(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 6); }
    void setChildBodyWeight(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 6, value); }
    const QString& ChildBodyWeightAttribute(const QString& asInformationType) const { return Attribute(6, asInformationType); }
    void setChildBodyWeightAttribute(const QString& asInformationType, const QString& text) { SetAttribute(6, asInformationType, text); }
    double ChildExposureDuration(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 7); }
    void setChildExposureDuration(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 7, value); }
    const QString& ChildExposureDurationAttribute(const QString& asInformationType) const { return Attribute(7, asInformationType); }
    void setChildExposureDurationAttribute(const QString& asInformationType, const QString& text) { SetAttribute(7, asInformationType, text); }
    double ChildIngestionRate(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 8); }
    void setChildIngestionRate(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 8, value); }
    const QString& ChildIngestionRateAttribute(const QString& asInformationType) const { return Attribute(8, asInformationType); }
    void setChildIngestionRateAttribute(const QString& asInformationType, const QString& text) { SetAttribute(8, asInformationType, text); }
    double ExposureFrequency(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 9); }
    void setExposureFrequency(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 9, value); }
    const QString& ExposureFrequencyAttribute(const QString& asInformationType) const { return Attribute(9, asInformationType); }
    void setExposureFrequencyAttribute(const QString& asInformationType, const QString& text) { SetAttribute(9, asInformationType, text); }
    double FractionIngested(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 10); }
    void setFractionIngested(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 10, value); }
    const QString& FractionIngestedAttribute(const QString& asInformationType) const { return Attribute(10, asInformationType); }
    void setFractionIngestedAttribute(const QString& asInformationType, const QString& text) { SetAttribute(10, asInformationType, text); }
    double GammaExposureTimeFactor(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 11); }
    void setGammaExposureTimeFactor(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 11, value); }
    const QString& GammaExposureTimeFactorAttribute(const QString& asInformationType) const { return Attribute(11, asInformationType); }
    void setGammaExposureTimeFactorAttribute(const QString& asInformationType, const QString& text) { SetAttribute(11, asInformationType, text); }
    double GammaShieldingFactor(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 12); }
    void setGammaShieldingFactor(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 12, value); }
    const QString& GammaShieldingFactorAttribute(const QString& asInformationType) const { return Attribute(12, asInformationType); }
    void setGammaShieldingFactorAttribute(const QString& asInformationType, const QString& text) { SetAttribute(12, asInformationType, text); }
    double InhalationRate(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 13); }
    void setInhalationRate(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 13, value); }
    const QString& InhalationRateAttribute(const QString& asInformationType) const { return Attribute(13, asInformationType); }
    void setInhalationRateAttribute(const QString& asInformationType, const QString& text) { SetAttribute(13, asInformationType, text); }
    double LifeTime(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 14); }
    void setLifeTime(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 14, value); }
    const QString& LifeTimeAttribute(const QString& asInformationType) const { return Attribute(14, asInformationType); }
    void setLifeTimeAttribute(const QString& asInformationType, const QString& text) { SetAttribute(14, asInformationType, text); }
    double ExposureDuration(qint32 alScenarioID, qint32 alSoilTypeID) const { return Value(alScenarioID, alSoilTypeID, 15); }
    void setExposureDuration(qint32 alScenarioID, qint32 alSoilTypeID, double value) { SetValue(alScenarioID, alSoilTypeID, 15, value); }
    const QString& ExposureDurationAttribute(const QString& asInformationType) const { return Attribute(15, asInformationType); }
    void setExposureDurationAttribute(const QString& asInformationType, const QString& text) { SetAttribute(15, asInformationType, text); }
};

} // namespace humanhealth
