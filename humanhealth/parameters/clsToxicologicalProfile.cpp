#include "humanhealth/parameters/clsToxicologicalProfile.h"

#include "platform/runtime/RuntimeFault.h"

namespace humanhealth {

namespace {

// An array argument must cover the slots it is copied from or into.
template <class T>
void CheckCovers(const runtime::Array1<T>& array, long first, long last)
{
    if (array.Count() == 0 || array.LBound() > first || array.UBound() < last)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
}

} // namespace

bool clsToxicologicalProfile::Radionuclide() const
{
    return Anatype() == QLatin1String("Radionuclides");
}

bool clsToxicologicalProfile::InOrganic() const
{
    return Anatype() == QLatin1String("Inorganics");
}

bool clsToxicologicalProfile::Carcinogen() const
{
    return HealthType() == QLatin1String("Both") || HealthType() == QLatin1String("Carcinogen");
}

bool clsToxicologicalProfile::Noncarcinogen() const
{
    return HealthType() == QLatin1String("Both") || HealthType() == QLatin1String("Noncarcinogen");
}

bool clsToxicologicalProfile::VolatileOrganic() const
{
    return characteristics_[5] == QLatin1String("YES");
}

void clsToxicologicalProfile::BuildToxicologicalCharacteristicsFromArray(const runtime::Array1<QString>& asRiskCharacteristics)
{
    CheckCovers(asRiskCharacteristics, 1, kNumberOfTexts);
    for (int slot = 1; slot <= kNumberOfTexts; ++slot)
        characteristics_[std::size_t(slot)] = asRiskCharacteristics(slot);
}

void clsToxicologicalProfile::BuildToxicologicalInformationFromArray(const runtime::Array1<double>& adRiskParameters)
{
    CheckCovers(adRiskParameters, 1, kNumberOfValues);
    for (int slot = 1; slot <= kNumberOfValues; ++slot)
        information_[std::size_t(slot)] = adRiskParameters(slot);
}

void clsToxicologicalProfile::ReturnToxicologicalInformationToAnArray(runtime::Array1<double>& adRiskParameters) const
{
    adRiskParameters.ReDim(0, kNumberOfValues);
    PutToxicologicalInformationIntoAnArray(adRiskParameters);
}

void clsToxicologicalProfile::PutToxicologicalInformationIntoAnArray(runtime::Array1<double>& adRiskParameters) const
{
    CheckCovers(adRiskParameters, 1, kNumberOfValues);
    for (int slot = 1; slot <= kNumberOfValues; ++slot)
        adRiskParameters(slot) = information_[std::size_t(slot)];
}

} // namespace humanhealth
