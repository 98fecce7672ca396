// libFuzzer target on reading a record's JSON text into stored fields of every kind. A load either
// replaces the members present or fails with ArgumentException and leaves the record as it was; what a
// record writes reads back into a fresh record and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fuzz/Fuzz.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace FieldsFuzz {

enum class Mode : std::uint8_t { Off, On, Auto };
ENGINE_ENUM_NAMES(Mode, Off, On, Auto)
enum class Plain : int { A = -1, B = 7 };

struct Inner {
    int count = 0;
    std::string name = "inner";
    std::vector<float> weights;
    ENGINE_FIELDS(Inner, count, name, weights)
};

struct Record {
    bool flag = false;
    int number = 1;
    std::int64_t wide = 0;
    std::uint8_t small = 0;
    std::uint64_t huge = 0;
    float ratio = 0.5f;
    double precise = 0;
    std::string text;
    std::optional<std::string> maybeText;
    std::optional<int> maybeNumber;
    Mode mode = Mode::Off;
    Plain plain = Plain::A;
    Engine::Vector2 v2;
    Engine::Vector3 v3;
    Engine::Vector4 v4;
    Engine::Quaternion rotation;
    Engine::Color color;
    Engine::Rect rect;
    Engine::Bounds bounds;
    Engine::AnimationCurve curve;
    Engine::Ref<Engine::Object> target;
    Inner inner;
    std::vector<Inner> inners;
    std::vector<bool> bits;
    std::vector<std::vector<int>> grid;
    std::vector<Record> children;
    ENGINE_FIELDS(Record, flag, number, wide, small, huge, ratio, precise, text, maybeText, maybeNumber, mode,
                  plain, v2, v3, v4, rotation, color, rect, bounds, curve, target, inner, inners, bits, grid,
                  children)
};

} // namespace FieldsFuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using FieldsFuzz::Record;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Record record;
    const std::string fresh = Engine::Fields::ToJsonText(record);
    try {
        Engine::Fields::FromJsonOverwrite(text, record);
    } catch (const Engine::ArgumentException&) {
        KTVR_FUZZ_REQUIRE(Engine::Fields::ToJsonText(record) == fresh);
        return 0;
    }
    const std::string written = Engine::Fields::ToJsonText(record);
    Record again;
    Engine::Fields::FromJsonOverwrite(written, again);
    KTVR_FUZZ_REQUIRE(Engine::Fields::ToJsonText(again) == written);
    return 0;
}
