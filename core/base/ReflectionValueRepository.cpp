/*
 * Caches member lookups in two levels, by type and then by member name, in one function-local map
 * that both methods share.
 */
#include "core/base/ReflectionValueRepository.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace ZEV::Base {

namespace {
using Members = std::map<std::string, std::optional<ReflectionValue>, std::less<>>;

std::unordered_map<std::type_index, Members>& Cache() {
    static std::unordered_map<std::type_index, Members> cache;
    return cache;
}
} // namespace

ReflectionValue* ReflectionValueRepository::Get(const Engine::FieldTable& type, std::string_view name) {
    Members& members = Cache()[std::type_index(type.type())];
    auto found = members.find(name);
    // Create runs before the insertion, so an ambiguous name throws without being stored and is
    // searched for again next time.
    if (found == members.end()) found = members.emplace(std::string(name), ReflectionValue::Create(type, name)).first;
    // Both maps are node-based, so this pointer stays valid through later insertions.
    return found->second ? &*found->second : nullptr;
}

bool ReflectionValueRepository::IsCached(const Engine::FieldTable& type, std::string_view name) {
    const auto members = Cache().find(std::type_index(type.type()));
    return members != Cache().end() && members->second.contains(name);
}

} // namespace ZEV::Base
