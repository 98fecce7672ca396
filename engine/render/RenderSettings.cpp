/*
 * Keeps one process-wide record of sky, ambient and fog values and generates a getter and setter
 * pair for each of its members. The two macros expand to RenderSettings methods that read or write
 * the State member of the same name through S(). S() creates the record on first use and registers
 * the reset that puts the defaults back. Setters neither clamp nor cross-check their values.
 */
#include "engine/render/RenderSettings.h"

#include "engine/app/Application.h"

namespace Engine {

namespace {
// Each initializer gives both the starting value and the value after a reset. A member must bear
// exactly the name of its getter, since the macros use one token for both.
struct State {
    Ref<Material> skybox;
    AmbientMode ambientMode = AmbientMode::Skybox;
    SphericalHarmonics ambientProbe;
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1};
    float ambientIntensity = 1;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1};
    // Held apart from ambientLight although the defaults match; setting one does not change the
    // other.
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1};
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogEndDistance = 300;
    float fogStartDistance = 0;
    Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1};
};

State& S() {
    static State* state = [] {
        auto* s = new State(); // lives for the process: the reset hook points at it
        // Overwrites the record in place, since both the static pointer and this hook hold its
        // address.
        Application::AddResetHook([s] { *s = State(); });
        return s;
    }();
    return *state;
}
} // namespace

// For example, (bool, fog, SetFog) yields bool RenderSettings::fog() and void
// RenderSettings::SetFog(bool value), both working on S().fog.
#define ENGINE_RENDER_SETTING(Type, name, Setter)                                                            \
    Type RenderSettings::name() {                                                                            \
        return S().name;                                                                                     \
    }                                                                                                        \
    void RenderSettings::Setter(Type value) {                                                                \
        S().name = value;                                                                                    \
    }
// Differs from the macro above only in taking the value by const reference; the getter still
// returns by value, so editing a returned Color does not alter the record.
#define ENGINE_RENDER_SETTING_REF(Type, name, Setter)                                                        \
    Type RenderSettings::name() {                                                                            \
        return S().name;                                                                                     \
    }                                                                                                        \
    void RenderSettings::Setter(const Type& value) {                                                         \
        S().name = value;                                                                                    \
    }

// The macro chosen must match the header: a setter declared there with a const reference needs the
// REF form, or its definition matches no declaration.
ENGINE_RENDER_SETTING_REF(Ref<Material>, skybox, SetSkybox)
ENGINE_RENDER_SETTING(AmbientMode, ambientMode, SetAmbientMode)
ENGINE_RENDER_SETTING_REF(SphericalHarmonics, ambientProbe, SetAmbientProbe)
ENGINE_RENDER_SETTING_REF(Color, ambientEquatorColor, SetAmbientEquatorColor)
ENGINE_RENDER_SETTING_REF(Color, ambientGroundColor, SetAmbientGroundColor)
ENGINE_RENDER_SETTING(float, ambientIntensity, SetAmbientIntensity)
ENGINE_RENDER_SETTING_REF(Color, ambientLight, SetAmbientLight)
ENGINE_RENDER_SETTING_REF(Color, ambientSkyColor, SetAmbientSkyColor)
ENGINE_RENDER_SETTING(bool, fog, SetFog)
ENGINE_RENDER_SETTING(FogMode, fogMode, SetFogMode)
ENGINE_RENDER_SETTING_REF(Color, fogColor, SetFogColor)
ENGINE_RENDER_SETTING(float, fogDensity, SetFogDensity)
ENGINE_RENDER_SETTING(float, fogEndDistance, SetFogEndDistance)
ENGINE_RENDER_SETTING(float, fogStartDistance, SetFogStartDistance)
ENGINE_RENDER_SETTING_REF(Color, subtractiveShadowColor, SetSubtractiveShadowColor)

#undef ENGINE_RENDER_SETTING
#undef ENGINE_RENDER_SETTING_REF

} // namespace Engine
