#pragma once

#include "platform/runtime/Array1.h"

#include <QString>

#include <array>

namespace humanhealth {

// What the pathway equations need to know of one contaminant whatever the scenario: five texts
// and 34 values, kept as the toxicological table holds them (no arithmetic, no unit change).
// The value slots 1..34 follow the table's value columns, which stand at positions 5..38.
class clsToxicologicalProfile {
public:
    static constexpr int kNumberOfValues = 34;
    static constexpr int kNumberOfTexts = 5;

    // Working flag of the risk model: the profile takes part in the current computation.
    bool Included() const { return included_; }
    void setIncluded(bool abIncluded) { included_ = abIncluded; }
    // The row's TableIndexer as decimal text; also its key in its collection.
    const QString& Key() const { return key_; }
    void setKey(const QString& asKey) { key_ = asKey; }

    const QString& Name() const { return characteristics_[1]; }
    void setName(const QString& asName) { characteristics_[1] = asName; }
    const QString& CAS() const { return characteristics_[2]; }
    void setCAS(const QString& value) { characteristics_[2] = value; }
    const QString& Anatype() const { return characteristics_[3]; }
    void setAnatype(const QString& asAnatype) { characteristics_[3] = asAnatype; }
    const QString& HealthType() const { return characteristics_[4]; }
    void setHealthType(const QString& value) { characteristics_[4] = value; }
    // The volatile-organic text can be set but not read back: only its flag is read.
    void setVolatileOrganicString(const QString& asVolatileOrganicString) { characteristics_[5] = asVolatileOrganicString; }

    // Flags derived from the texts at every read. The texts are compared exactly, letter case
    // included: "Radionuclide" or "both" set no flag.
    bool Radionuclide() const;
    bool InOrganic() const;
    bool Carcinogen() const;
    bool Noncarcinogen() const;
    bool VolatileOrganic() const;

    // Texts 1..5 (name, CAS, analyte type, health-effect type, volatile-organic text) from
    // elements 1..5 of the array; an array that does not cover them raises a subscript fault.
    void BuildToxicologicalCharacteristicsFromArray(const runtime::Array1<QString>& asRiskCharacteristics);
    // Slots 1..34 from elements 1..34; an array that does not cover them raises a subscript fault
    // and changes nothing.
    void BuildToxicologicalInformationFromArray(const runtime::Array1<double>& adRiskParameters);
    // Makes the array 0..34: element 0 is 0, elements 1..34 the slots.
    void ReturnToxicologicalInformationToAnArray(runtime::Array1<double>& adRiskParameters) const;
    // Fills elements 1..34 of an array that covers them (a subscript fault otherwise).
    void PutToxicologicalInformationIntoAnArray(runtime::Array1<double>& adRiskParameters) const;

    // The 34 values, in slot order.
    double OralReferenceDoseWater() const { return information_[1]; }
    void setOralReferenceDoseWater(double vData) { information_[1] = vData; }
    double OralSlopeFactorWater() const { return information_[2]; }
    void setOralSlopeFactorWater(double vData) { information_[2] = vData; }
    double OralReferenceDoseSoil() const { return information_[3]; }
    void setOralReferenceDoseSoil(double vData) { information_[3] = vData; }
    double OralSlopeFactorSoil() const { return information_[4]; }
    void setOralSlopeFactorSoil(double vData) { information_[4] = vData; }
    double OralReferenceDoseDiet() const { return information_[5]; }
    void setOralReferenceDoseDiet(double vData) { information_[5] = vData; }
    double OralSlopeFactorDiet() const { return information_[6]; }
    void setOralSlopeFactorDiet(double vData) { information_[6] = vData; }
    double InhalationReferenceDoseWater() const { return information_[7]; }
    void setInhalationReferenceDoseWater(double vData) { information_[7] = vData; }
    double InhalationSlopeFactorWater() const { return information_[8]; }
    void setInhalationSlopeFactorWater(double vData) { information_[8] = vData; }
    double InhalationReferenceDoseSoil() const { return information_[9]; }
    void setInhalationReferenceDoseSoil(double vData) { information_[9] = vData; }
    double InhalationSlopeFactorSoil() const { return information_[10]; }
    void setInhalationSlopeFactorSoil(double vData) { information_[10] = vData; }
    double DermalReferenceDoseWater() const { return information_[11]; }
    void setDermalReferenceDoseWater(double vData) { information_[11] = vData; }
    double DermalSlopeFactorWater() const { return information_[12]; }
    void setDermalSlopeFactorWater(double vData) { information_[12] = vData; }
    double DermalReferenceDoseSoil() const { return information_[13]; }
    void setDermalReferenceDoseSoil(double vData) { information_[13] = vData; }
    double DermalSlopeFactorSoil() const { return information_[14]; }
    void setDermalSlopeFactorSoil(double vData) { information_[14] = vData; }
    double ExternalSlopeFactor() const { return information_[15]; }
    void setExternalSlopeFactor(double vData) { information_[15] = vData; }
    double BvWet() const { return information_[16]; }
    void setBvWet(double vData) { information_[16] = vData; }
    double BvDry() const { return information_[17]; }
    void setBvDry(double vData) { information_[17] = vData; }
    double MilkBioaccumulationFactor() const { return information_[18]; }
    void setMilkBioaccumulationFactor(double vData) { information_[18] = vData; }
    double BeefBioaccumulationFactor() const { return information_[19]; }
    void setBeefBioaccumulationFactor(double vData) { information_[19] = vData; }
    double FishBioaccumulationFactor() const { return information_[20]; }
    void setFishBioaccumulationFactor(double vData) { information_[20] = vData; }
    double VolatilizationFactor() const { return information_[21]; }
    void setVolatilizationFactor(double vData) { information_[21] = vData; }
    double ParticulateEmissionFactor() const { return information_[22]; }
    void setParticulateEmissionFactor(double vData) { information_[22] = vData; }
    double AbsorptionFactor() const { return information_[23]; }
    void setAbsorptionFactor(double vData) { information_[23] = vData; }
    double PermeabilityConstant() const { return information_[24]; }
    void setPermeabilityConstant(double vData) { information_[24] = vData; }
    double HalfLife() const { return information_[25]; }
    void setHalfLife(double vData) { information_[25] = vData; }
    double SoilSaturation() const { return information_[26]; }
    void setSoilSaturation(double vData) { information_[26] = vData; }
    double OralSubChronicReferenceDoseWater() const { return information_[27]; }
    void setOralSubChronicReferenceDoseWater(double vData) { information_[27] = vData; }
    double OralSubChronicReferenceDoseSoil() const { return information_[28]; }
    void setOralSubChronicReferenceDoseSoil(double vData) { information_[28] = vData; }
    double OralSubChronicReferenceDoseDiet() const { return information_[29]; }
    void setOralSubChronicReferenceDoseDiet(double vData) { information_[29] = vData; }
    double InhalationSubChronicReferenceDoseWater() const { return information_[30]; }
    void setInhalationSubChronicReferenceDoseWater(double vData) { information_[30] = vData; }
    double InhalationSubChronicReferenceDoseSoil() const { return information_[31]; }
    void setInhalationSubChronicReferenceDoseSoil(double vData) { information_[31] = vData; }
    double DermalSubchronicReferenceDoseWater() const { return information_[32]; }
    void setDermalSubchronicReferenceDoseWater(double vData) { information_[32] = vData; }
    double DermalSubchronicReferenceDoseSoil() const { return information_[33]; }
    void setDermalSubchronicReferenceDoseSoil(double vData) { information_[33] = vData; }
    double RadionuclideWaterInhalationExposureFactor() const { return information_[34]; }
    void setRadionuclideWaterInhalationExposureFactor(double vData) { information_[34] = vData; }
private:
    bool included_ = false;
    QString key_;
    std::array<QString, kNumberOfTexts + 1> characteristics_{};  // slots 1..5; 0 unused
    std::array<double, kNumberOfValues + 1> information_{};      // slots 1..34; 0 unused
};

} // namespace humanhealth
