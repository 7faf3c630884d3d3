/*
 * Joins the three water lists in the order ingestion, inhalation, dermal; repeated file names are
 * left for AllEquationImages to drop.
 */
#include "humanhealth/pathways/modWaterEquationImages.h"

#include "humanhealth/pathways/clsWaterDermalRisk.h"
#include "humanhealth/pathways/clsWaterIngestionRisk.h"
#include "humanhealth/pathways/clsWaterInhalationRisk.h"

namespace humanhealth {

QList<EquationImage> WaterEquationImages()
{
    return clsWaterIngestionRisk::EquationImages() + clsWaterInhalationRisk::EquationImages() +
           clsWaterDermalRisk::EquationImages();
}

} // namespace humanhealth
