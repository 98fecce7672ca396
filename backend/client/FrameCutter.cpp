/*
 * Allocates the input buffer and closes the gap left by cut frames, using memmove because source
 * and target may overlap.
 */
#include "backend/client/FrameCutter.h"

#include <cstring>

namespace VessikClient {

FrameCutter::FrameCutter() : buffer_(new std::uint8_t[Capacity]) {}

void FrameCutter::Compact(std::size_t consumed) {
    if (consumed == 0) return;
    const std::size_t rest = offset_ - consumed;
    if (rest > 0) std::memmove(buffer_.get(), buffer_.get() + consumed, rest);
    offset_ = rest;
}

} // namespace VessikClient
