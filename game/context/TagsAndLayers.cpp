/*
 * Resolves the layer and area names in one pass and serves each accessor from that cached result.
 * The first accessor called pays for all the lookups, so the engine's tables must be filled by
 * then; later changes to them are not seen.
 */
#include "game/context/TagsAndLayers.h"

#include "engine/navigation/NavigationAreas.h"
#include "engine/physics/LayerMask.h"

namespace Tarsk::Utils {

namespace {
struct Resolved {
    int weaponLayer;
    int walkableArea;
    int preyProjectileLayer;
    int environmentLayer;
    int preyLayerMask;
    int preyLayer;
    int weakpointLayer;
    int explosionLayer;
    int ignoreBulletsMask;
    int ignoreBullets;
    int barricadeLayer;
};

const Resolved& Values() {
    // A function-local static is initialised once, and concurrent first callers wait for it. If a
    // lookup throws, the next call tries again.
    static const Resolved values = [] {
        auto layer = [](std::string_view name) { return Engine::LayerMask::NameToLayer(name); };
        Resolved r{};
        // A mask despite the field's name, as is explosionLayer; environmentLayer and its like
        // hold plain indices.
        r.weaponLayer = TagsAndLayers::GetMask(layer("Weapon"));
        r.walkableArea = Engine::NavigationAreas::GetAreaFromName("Walkable");
        r.preyProjectileLayer = layer("PreyProjectile");
        r.environmentLayer = layer("Environment");
        r.preyLayer = layer("Prey");
        // Needs preyLayer assigned first: read earlier it would still be 0 from the initialiser
        // and give mask 1, the bit of layer 0.
        r.preyLayerMask = TagsAndLayers::GetMask(r.preyLayer);
        r.weakpointLayer = layer("Weakpoint");
        r.explosionLayer = TagsAndLayers::GetMask(layer("Explosion"));
        r.ignoreBullets = layer("IgnoreBullets");
        r.ignoreBulletsMask = TagsAndLayers::GetMask(r.ignoreBullets);
        r.barricadeLayer = layer("Barricade");
        return r;
    }();
    return values;
}
} // namespace

int TagsAndLayers::WeaponLayer() {
    return Values().weaponLayer;
}
int TagsAndLayers::WalkableArea() {
    return Values().walkableArea;
}
int TagsAndLayers::PreyProjectileLayer() {
    return Values().preyProjectileLayer;
}
int TagsAndLayers::EnvironmentLayer() {
    return Values().environmentLayer;
}
int TagsAndLayers::PreyLayerMask() {
    return Values().preyLayerMask;
}
int TagsAndLayers::PreyLayer() {
    return Values().preyLayer;
}
int TagsAndLayers::WeakpointLayer() {
    return Values().weakpointLayer;
}
int TagsAndLayers::ExplosionLayer() {
    return Values().explosionLayer;
}
int TagsAndLayers::IgnoreBulletsMask() {
    return Values().ignoreBulletsMask;
}
int TagsAndLayers::IgnoreBullets() {
    return Values().ignoreBullets;
}
int TagsAndLayers::BarricadeLayer() {
    return Values().barricadeLayer;
}

int TagsAndLayers::GetMask(std::initializer_list<int> layers) {
    unsigned mask = 0;
    // Layers 3, -1 and 8 give 8 | 256 = 264; an empty list gives 0.
    for (int layer : layers)
        if (layer != -1) mask |= 1u << (static_cast<unsigned>(layer) & 31u);
    // Layer 31 sets the sign bit, so test a mask against 0 with != and not with >.
    return static_cast<int>(mask);
}

} // namespace Tarsk::Utils
