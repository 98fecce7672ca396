#include "core/base/ValueLibrary.h"

namespace ZEV::Base {

const ValueLibrary* LiveBaseLibrary(const ValueLibrary& library) { return library.baseLibrary.get(); }

namespace {
template <class T>
const ValueRepository<T>& Cached(std::unique_ptr<ValueRepository<T>>& cache, const ValueLibrary& library,
                                 const SerializableDictionary<std::string, T>& dict,
                                 typename ValueRepository<T>::GetRepository getRepository) {
    if (!cache) cache = std::make_unique<ValueRepository<T>>(library, dict, getRepository);
    return *cache;
}
} // namespace

#define ZEV_VALUE_LIBRARY_KIND(Property, T, dict, cache)                                                     \
    const ValueRepository<T>& ValueLibrary::Property() const {                                               \
        return Cached<T>(cache, *this, dict,                                                                 \
                         [](const ValueLibrary& library) -> const ValueRepository<T>& { return library.Property(); }); \
    }

ZEV_VALUE_LIBRARY_KIND(Bools, bool, bools, boolRepository)
ZEV_VALUE_LIBRARY_KIND(Ints, int, ints, intRepository)
ZEV_VALUE_LIBRARY_KIND(Floats, float, floats, floatRepository)
ZEV_VALUE_LIBRARY_KIND(Strings, std::string, strings, stringsRepository)
ZEV_VALUE_LIBRARY_KIND(Vectors2, Engine::Vector2, vectors2, vectors2Repository)
ZEV_VALUE_LIBRARY_KIND(Vectors3, Engine::Vector3, vectors3, vectors3Repository)
ZEV_VALUE_LIBRARY_KIND(Colors, Engine::Color, colors, colorsRepository)
ZEV_VALUE_LIBRARY_KIND(Curves, Engine::AnimationCurve, curves, curvesRepository)

#undef ZEV_VALUE_LIBRARY_KIND

} // namespace ZEV::Base

// The stored fields of ValueLibrary's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Base::ValueLibrary, Engine::DataAsset, baseLibrary, bools, ints, floats, strings,
                             vectors2, vectors3, colors, curves)
