#pragma once
// Index checks of the layout family: an index outside a list fails as the list would.
#include <vector>

#include "core/base/CollectionErrors.h"

namespace ZEV::Layouts::detail {

template <class T> const T& At(const std::vector<T>& list, int index, const char* parameter = "index") {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        ZEV::Base::CollectionErrors::ThrowIndex(parameter);
    return list[static_cast<std::size_t>(index)];
}

template <class T> T& At(std::vector<T>& list, int index, const char* parameter = "index") {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        ZEV::Base::CollectionErrors::ThrowIndex(parameter);
    return list[static_cast<std::size_t>(index)];
}

} // namespace ZEV::Layouts::detail
