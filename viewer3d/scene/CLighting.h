#pragma once

// The lighting of the scene: eight lights, fog, the material of lit surfaces (one of 19
// preset materials or one set by hand) and the shading model. A fresh object holds the
// fixed pipeline's own defaults, with lighting off and light 0 switched on.

#include "viewer3d/scene/SceneEvent.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace viewer3d {

enum enmFogKind : long { enmFogKind_Linear = 0, enmFogKind_Exponential = 1, enmFogKind_ExponentialSquared = 2 };
enum enmLightingComponent : long { enmLightingComponent_Ambient = 0, enmLightingComponent_Diffuse = 1,
                                   enmLightingComponent_Specular = 2 };
enum enmRGBA : long { enmRGBA_Red = 0, enmRGBA_Green = 1, enmRGBA_Blue = 2, enmRGBA_Alpha = 3 };
enum enmMaterialPropertiesWithRGBA : long {
    enmMaterialProperty_Ambient = 0,
    enmMaterialProperty_Diffuse = 1,
    enmMaterialProperty_Specular = 2,
    enmMaterialProperty_Emission = 3,
    enmMaterialProperty_AmbientAndDiffuse = 4,
};
enum enmShadingModel : long { enmShadingModel_Flat = 7424, enmShadingModel_Smooth = 7425 };
// The preset materials, in list order.
enum enmPredefinedMaterial : long {
    enmMaterial_Brass, enmMaterial_Bronze, enmMaterial_PolishedBronze, enmMaterial_Chrome, enmMaterial_Copper,
    enmMaterial_PolishedCopper, enmMaterial_Gold, enmMaterial_PolishedGold, enmMaterial_Pewter, enmMaterial_Silver,
    enmMaterial_PolishedSilver, enmMaterial_Emerald, enmMaterial_Jade, enmMaterial_Obsidian, enmMaterial_Pearl,
    enmMaterial_Ruby, enmMaterial_Turquoise, enmMaterial_BlackPlastic, enmMaterial_BlackRubber,
};

using RGBA = std::array<float, 4>;

struct PredefinedMaterial {
    const char* name;
    RGBA ambient, diffuse, specular;
    float shininess;
};

inline constexpr int kPredefinedMaterials = 19;
const PredefinedMaterial& PredefinedMaterialOf(long material);

class CLighting {
public:
    static constexpr int kLights = 8;

    CLighting();
    CLighting(const CLighting&) = delete;
    CLighting& operator=(const CLighting&) = delete;

    bool getIsLightingEnabled() const { return m_lighting; }
    void setIsLightingEnabled(bool value) { Set(m_lighting, value); }
    bool bFogEnabled() const { return m_fog; }
    void setbFogEnabled(bool value) { Set(m_fog, value); }
    enmFogKind enmFogModel() const { return m_fogModel; }
    void setenmFogModel(enmFogKind value) { Set(m_fogModel, value); }
    // Lights 0..7; another number reads false and sets nothing.
    bool bLightIsEnabled(int light) const;
    void setbLightIsEnabled(int light, bool value);
    bool bEnableMaterialShininess() const { return m_shininessOn; }
    void setbEnableMaterialShininess(bool value) { Set(m_shininessOn, value); }
    enmMaterialPropertiesWithRGBA bTrackColorMaterial() const { return m_track; }
    void setbTrackColorMaterial(enmMaterialPropertiesWithRGBA value) { Set(m_track, value); }
    bool bUsePredefinedMaterial() const { return m_usePreset; }
    void setbUsePredefinedMaterial(bool value) { Set(m_usePreset, value); }
    enmPredefinedMaterial CurrentSelectedmaterialIfbUsematerial() const { return m_preset; }
    void setCurrentSelectedmaterialIfbUsematerial(enmPredefinedMaterial value) { Set(m_preset, value); }
    enmShadingModel enmShadingModelValue() const { return m_shading; }
    void setenmShadingModel(enmShadingModel value) { Set(m_shading, value); }

    // Colours from 0 to 1; each announces a change.
    void setFogColor_SendRGB(float red, float green, float blue);
    void setLightComponentRGBForAllLights(enmLightingComponent component, float red, float green, float blue);
    void setMaterialPropertyRGB(enmMaterialPropertiesWithRGBA property, float red, float green, float blue);

    float getLightComponentRGBA(int light, enmLightingComponent component, enmRGBA channel) const;
    float lightSpotCutOff_0_to_180(int light) const;
    float getMaterialPropertyRGBA(enmMaterialPropertiesWithRGBA property, enmRGBA channel) const;
    float materialShininess_1_to_128_ShiniestIs128() const { return m_shininess; }
    void setmaterialShininess_1_to_128_ShiniestIs128(float value) { Set(m_shininess, value); }
    float FogDensity_Exp_andExp2_Only() const { return m_fogDensity; }
    void setFogDensity_Exp_andExp2_Only(float value) { Set(m_fogDensity, value); }
    float FogColorByRGBA(enmRGBA channel) const { return m_fogColor[channel & 3]; }
    // Stored without an event.
    void setFogColorByRGBA(enmRGBA channel, float value) { m_fogColor[channel & 3] = value; }
    // All eight lights, without an event.
    void setLightComponentRGBAForAllLights(enmLightingComponent component, enmRGBA channel, float value);
    // All eight lights, then the change is announced.
    void setSpotCutOffForAllLights(float value);
    // Stored when different, without an event.
    void setMaterialPropertyRGBA(enmMaterialPropertiesWithRGBA property, enmRGBA channel, float value);
    // The list index of the current preset material.
    long ComboIndexOfCurrentMaterial() const { return long(m_preset); }

    // The preset materials as a list shows them: name and material number, in order.
    static std::vector<std::pair<QString, long>> FillMaterialsComboBox();

    SceneEvent<> LightingPropertiesChanged;

private:
    template <class T>
    void Set(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        LightingPropertiesChanged();
    }
    std::vector<RGBA*> MaterialSlots(enmMaterialPropertiesWithRGBA property);

    bool m_lighting = false;
    bool m_fog = false;
    enmFogKind m_fogModel = enmFogKind_ExponentialSquared;
    std::array<bool, kLights> m_lightOn{};
    bool m_shininessOn = false;
    enmMaterialPropertiesWithRGBA m_track = enmMaterialProperty_AmbientAndDiffuse;
    bool m_usePreset = false;
    enmPredefinedMaterial m_preset = enmMaterial_Brass;
    enmShadingModel m_shading = enmShadingModel_Smooth;
    std::array<std::array<RGBA, 3>, kLights> m_light{};
    std::array<float, kLights> m_spotCutOff{};
    std::array<RGBA, 4> m_material{};
    float m_shininess = 0;
    float m_fogDensity = 1;
    RGBA m_fogColor{0, 0, 0, 0};
};

} // namespace viewer3d
