#pragma once
#include <string_view>

#include "core/base/ReflectionValue.h"

namespace ZEV::Base {

// One reflection value per type and member name, made at the first request and kept for the whole
// run, misses included: a name a type lacks is searched for once and then keeps answering none.
// Main thread only.
class ReflectionValueRepository {
public:
    ReflectionValueRepository() = delete;

    // None (nullptr) when the type has no such member.
    static ReflectionValue* Get(const Engine::FieldTable& type, std::string_view name);
    // Whether the name has been looked up for the type already.
    static bool IsCached(const Engine::FieldTable& type, std::string_view name);
};

} // namespace ZEV::Base
