#include "viewer3d/scene/CLighting.h"

namespace viewer3d {

namespace {

// The classic table of metal, stone and plastic materials of the fixed pipeline.
constexpr PredefinedMaterial kMaterials[kPredefinedMaterials] = {
    {"Brass", {0.329412f, 0.223529f, 0.027451f, 1}, {0.780392f, 0.568627f, 0.113725f, 1},
     {0.992157f, 0.941176f, 0.807843f, 1}, 27.8974f},
    {"Bronze", {0.2125f, 0.1275f, 0.054f, 1}, {0.714f, 0.4284f, 0.18144f, 1}, {0.393548f, 0.271906f, 0.166721f, 1},
     25.6f},
    {"Polished Bronze", {0.25f, 0.148f, 0.06475f, 1}, {0.4f, 0.2368f, 0.1036f, 1},
     {0.774597f, 0.458561f, 0.200621f, 1}, 76.8f},
    {"Chrome", {0.25f, 0.25f, 0.25f, 1}, {0.4f, 0.4f, 0.4f, 1}, {0.774597f, 0.774597f, 0.774597f, 1}, 76.8f},
    {"Copper", {0.19125f, 0.0735f, 0.0225f, 1}, {0.7038f, 0.27048f, 0.0828f, 1}, {0.256777f, 0.137622f, 0.086014f, 1},
     12.8f},
    {"Polished Copper", {0.2295f, 0.08825f, 0.0275f, 1}, {0.5508f, 0.2118f, 0.066f, 1},
     {0.580594f, 0.223257f, 0.0695701f, 1}, 51.2f},
    {"Gold", {0.24725f, 0.1995f, 0.0745f, 1}, {0.75164f, 0.60648f, 0.22648f, 1}, {0.628281f, 0.555802f, 0.366065f, 1},
     51.2f},
    {"Polished Gold", {0.24725f, 0.2245f, 0.0645f, 1}, {0.34615f, 0.3143f, 0.0903f, 1},
     {0.797357f, 0.723991f, 0.208006f, 1}, 83.2f},
    {"Pewter", {0.105882f, 0.058824f, 0.113725f, 1}, {0.427451f, 0.470588f, 0.541176f, 1},
     {0.333333f, 0.333333f, 0.521569f, 1}, 9.84615f},
    {"Silver", {0.19225f, 0.19225f, 0.19225f, 1}, {0.50754f, 0.50754f, 0.50754f, 1},
     {0.508273f, 0.508273f, 0.508273f, 1}, 51.2f},
    {"Polished Silver", {0.23125f, 0.23125f, 0.23125f, 1}, {0.2775f, 0.2775f, 0.2775f, 1},
     {0.773911f, 0.773911f, 0.773911f, 1}, 89.6f},
    {"Emerald", {0.0215f, 0.1745f, 0.0215f, 0.55f}, {0.07568f, 0.61424f, 0.07568f, 0.55f},
     {0.633f, 0.727811f, 0.633f, 0.55f}, 76.8f},
    {"Jade", {0.135f, 0.2225f, 0.1575f, 0.95f}, {0.54f, 0.89f, 0.63f, 0.95f}, {0.316228f, 0.316228f, 0.316228f, 0.95f},
     12.8f},
    {"Obsidian", {0.05375f, 0.05f, 0.06625f, 0.82f}, {0.18275f, 0.17f, 0.22525f, 0.82f},
     {0.332741f, 0.328634f, 0.346435f, 0.82f}, 38.4f},
    {"Pearl", {0.25f, 0.20725f, 0.20725f, 0.922f}, {1.0f, 0.829f, 0.829f, 0.922f},
     {0.296648f, 0.296648f, 0.296648f, 0.922f}, 11.264f},
    {"Ruby", {0.1745f, 0.01175f, 0.01175f, 0.55f}, {0.61424f, 0.04136f, 0.04136f, 0.55f},
     {0.727811f, 0.626959f, 0.626959f, 0.55f}, 76.8f},
    {"Turquoise", {0.1f, 0.18725f, 0.1745f, 0.8f}, {0.396f, 0.74151f, 0.69102f, 0.8f},
     {0.297254f, 0.30829f, 0.306678f, 0.8f}, 12.8f},
    {"Black Plastic", {0, 0, 0, 1}, {0.01f, 0.01f, 0.01f, 1}, {0.5f, 0.5f, 0.5f, 1}, 32.0f},
    {"Black Rubber", {0.02f, 0.02f, 0.02f, 1}, {0.01f, 0.01f, 0.01f, 1}, {0.4f, 0.4f, 0.4f, 1}, 10.0f},
};

bool ValidLight(int light) { return light >= 0 && light < CLighting::kLights; }
bool ValidComponent(long component) { return component >= 0 && component <= 2; }

} // namespace

const PredefinedMaterial& PredefinedMaterialOf(long material)
{
    if (material < 0 || material >= kPredefinedMaterials)
        material = 0;
    return kMaterials[material];
}

CLighting::CLighting()
{
    for (auto& light : m_light) {
        light[enmLightingComponent_Ambient] = {0, 0, 0, 1};
        light[enmLightingComponent_Diffuse] = {0, 0, 0, 1};
        light[enmLightingComponent_Specular] = {0, 0, 0, 1};
    }
    // The first light is white, as the fixed pipeline has it.
    m_light[0][enmLightingComponent_Diffuse] = {1, 1, 1, 1};
    m_light[0][enmLightingComponent_Specular] = {1, 1, 1, 1};
    m_lightOn[0] = true;
    m_spotCutOff.fill(180);
    m_material[enmMaterialProperty_Ambient] = {0.2f, 0.2f, 0.2f, 1};
    m_material[enmMaterialProperty_Diffuse] = {0.8f, 0.8f, 0.8f, 1};
    m_material[enmMaterialProperty_Specular] = {0, 0, 0, 1};
    m_material[enmMaterialProperty_Emission] = {0, 0, 0, 1};
}

bool CLighting::bLightIsEnabled(int light) const { return ValidLight(light) && m_lightOn[light]; }

void CLighting::setbLightIsEnabled(int light, bool value)
{
    if (ValidLight(light))
        Set(m_lightOn[light], value);
}

std::vector<RGBA*> CLighting::MaterialSlots(enmMaterialPropertiesWithRGBA property)
{
    if (property == enmMaterialProperty_AmbientAndDiffuse)
        return {&m_material[enmMaterialProperty_Ambient], &m_material[enmMaterialProperty_Diffuse]};
    if (property >= 0 && property <= 3)
        return {&m_material[property]};
    return {};
}

void CLighting::setFogColor_SendRGB(float red, float green, float blue)
{
    const RGBA colour{red, green, blue, m_fogColor[3]};
    Set(m_fogColor, colour);
}

void CLighting::setLightComponentRGBForAllLights(enmLightingComponent component, float red, float green, float blue)
{
    if (!ValidComponent(component))
        return;
    bool changed = false;
    for (auto& light : m_light) {
        RGBA& c = light[component];
        const RGBA next{red, green, blue, c[3]};
        changed = changed || c != next;
        c = next;
    }
    if (changed)
        LightingPropertiesChanged();
}

void CLighting::setMaterialPropertyRGB(enmMaterialPropertiesWithRGBA property, float red, float green, float blue)
{
    bool changed = false;
    for (RGBA* c : MaterialSlots(property)) {
        const RGBA next{red, green, blue, (*c)[3]};
        changed = changed || *c != next;
        *c = next;
    }
    if (changed)
        LightingPropertiesChanged();
}

float CLighting::getLightComponentRGBA(int light, enmLightingComponent component, enmRGBA channel) const
{
    if (!ValidLight(light) || !ValidComponent(component))
        return 0;
    return m_light[light][component][channel & 3];
}

float CLighting::lightSpotCutOff_0_to_180(int light) const { return ValidLight(light) ? m_spotCutOff[light] : 0; }

float CLighting::getMaterialPropertyRGBA(enmMaterialPropertiesWithRGBA property, enmRGBA channel) const
{
    const long slot = property == enmMaterialProperty_AmbientAndDiffuse ? long(enmMaterialProperty_Ambient) : property;
    if (slot < 0 || slot > 3)
        return 0;
    return m_material[slot][channel & 3];
}

void CLighting::setLightComponentRGBAForAllLights(enmLightingComponent component, enmRGBA channel, float value)
{
    if (!ValidComponent(component))
        return;
    for (auto& light : m_light)
        light[component][channel & 3] = value;
}

void CLighting::setSpotCutOffForAllLights(float value)
{
    m_spotCutOff.fill(value);
    LightingPropertiesChanged();
}

void CLighting::setMaterialPropertyRGBA(enmMaterialPropertiesWithRGBA property, enmRGBA channel, float value)
{
    for (RGBA* c : MaterialSlots(property))
        (*c)[channel & 3] = value;
}

std::vector<std::pair<QString, long>> CLighting::FillMaterialsComboBox()
{
    std::vector<std::pair<QString, long>> items;
    for (long i = 0; i < kPredefinedMaterials; ++i)
        items.emplace_back(QString::fromLatin1(kMaterials[i].name), i);
    return items;
}

} // namespace viewer3d
