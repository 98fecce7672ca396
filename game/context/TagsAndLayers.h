#pragma once
// The physics layers, navigation area and object tags the hunt relies on. Layers and the area are
// looked up by name once, at the first use of any of them (the engine's layer table and navigation
// areas); a name the project does not define gives -1 and adds nothing to a mask. WeaponLayer,
// ExplosionLayer, PreyLayerMask and IgnoreBulletsMask are masks; the other layer values are indices.
#include <initializer_list>
#include <string_view>

namespace Tarsk::Utils {

class TagsAndLayers {
public:
    static int WeaponLayer();
    static int WalkableArea();
    static int PreyProjectileLayer();
    static int EnvironmentLayer();
    static int PreyLayerMask();
    static int PreyLayer();
    static int WeakpointLayer();
    static int ExplosionLayer();
    static int IgnoreBulletsMask();
    static int IgnoreBullets();
    static int BarricadeLayer();

    static constexpr std::string_view BulletTag = "Bullet";
    static constexpr std::string_view SplatParticleTag = "SplatParticle";
    static constexpr std::string_view BarrierTag = "Barrier";
    static constexpr std::string_view PreyTag = "Prey";
    static constexpr std::string_view WeakPointTag = "WeakPoint";
    static constexpr std::string_view AmbientAudio = "AmbientAudio";
    static constexpr std::string_view DEBUG_ENVIRONMENT = "DEBUG_ENVIRONMENT";

    // Bit (layer & 31) for every layer that is not -1.
    static int GetMask(std::initializer_list<int> layers);
    template <class... Layers> static int GetMask(Layers... layers) {
        return GetMask(std::initializer_list<int>{static_cast<int>(layers)...});
    }
};

} // namespace Tarsk::Utils
