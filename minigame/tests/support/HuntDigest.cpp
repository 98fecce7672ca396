/*
 * Folds the state of a hunt into one 64-bit value, feeding each number through Bytes into a
 * running hash. The hash depends on order, so the sequence of Add calls is part of the result:
 * reordering, adding or removing one changes the digests. Digests therefore compare only between
 * runs made with the same sequence.
 */
#include "minigame/tests/support/HuntDigest.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "minigame/flow/BarrierModel.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/flow/PreyModel.h"
#include "minigame/flow/ScoringModel.h"
#include "minigame/prey/PreyController.h"
#include "minigame/shooting/PlayerController.h"

namespace Tarsk::Minigame::Testing {

namespace {

class Digest {
public:
    static std::uint64_t Of(const Model::MinigameModel& hunt, const Controllers::PlayerController* rig) {
        Digest d;
        for (const auto& controller : hunt.PreyControllers()) {
            auto* prey = controller.get();
            // A controller that is gone still adds a fixed marker, so losing a prey changes the
            // input instead of silently shortening it.
            if (!prey) {
                d.Add(std::uint32_t{0xdeadu});
                continue;
            }
            d.Add(prey->transform()->position());
            // A prey without a model counts by its position alone.
            if (const auto& model = prey->Model()) {
                d.Add(model->Hp()->Value());
                d.Add(static_cast<std::int32_t>(model->State()));
            }
        }
        if (const auto& barrier = hunt.BarrierModel()) d.Add(barrier->Hp());
        const auto& scoring = *hunt.ScoringModel();
        d.Add(scoring.PrimaryBaseScoreSum());
        d.Add(scoring.SecondaryBaseScoreSum());
        d.Add(scoring.StealthKillScoreSum());
        d.Add(scoring.WeakPointKillScoreSum());
        d.Add(scoring.WeakPointHitsScoreSum());
        d.Add(static_cast<std::int32_t>(hunt.Phase()));
        // Without a rig the rotation is left out, so compare runs that both pass one or both pass
        // null.
        if (rig) {
            Engine::Quaternion q = rig->LocalRotation();
            d.Add(q.x);
            d.Add(q.y);
            d.Add(q.z);
            d.Add(q.w);
        }
        return d.hash;
    }

private:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            // FNV-1a mixes the byte in first and multiplies after; the product wraps modulo 2^64.
            hash ^= p[i];
            hash *= 0x100000001b3ull;
        }
    }
    void Add(float v) {
        // Hashing bits is stricter than comparing with ==: 0.0f and -0.0f are equal, yet give
        // 0x00000000 and 0x80000000 here.
        auto bits = std::bit_cast<std::uint32_t>(v);
        Bytes(&bits, sizeof bits);
    }
    void Add(std::int32_t v) { Bytes(&v, sizeof v); }
    void Add(std::uint32_t v) { Bytes(&v, sizeof v); }
    void Add(const Engine::Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }

    std::uint64_t hash = 0xcbf29ce484222325ull;
};

} // namespace

std::uint64_t HuntDigest::Of(const Model::MinigameModel& hunt, const Controllers::PlayerController* rig) {
    return Digest::Of(hunt, rig);
}

} // namespace Tarsk::Minigame::Testing
