#pragma once
// One recorded call of a vendor SDK stand-in: the operation's name and its arguments, in order.
#include <string>

#include "engine/scene/Fields.h"

namespace Engine {

struct SdkCall {
    std::string method;
    Json arguments = Json::array();

    friend bool operator==(const SdkCall&, const SdkCall&) = default;
};

namespace detail {
// The calls of one stand-in, emptied by the test reset.
std::vector<SdkCall>& SdkCallLog(const void* owner);
} // namespace detail

} // namespace Engine
