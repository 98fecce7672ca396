#pragma once
// The 12-byte frame header and the codec. Every integer is 32 bits big-endian. The first word holds
// the message code in bits 0-11 and the total frame length (header plus payload) in bits 12-31.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "backend/client/Frame.h"

namespace VessikClient {

class FrameCodec {
public:
    static constexpr int FIXED_LENGTH = 12;
    // The largest total a 20-bit length can declare.
    static constexpr int MAX_LENGTH = 0xFFFFF;

    // The whole frame as a new array. A code outside 0-4095 would spill into the length bits and is
    // refused; so is a payload that makes the total exceed MAX_LENGTH.
    static Bytes Encode(const Frame& frame);
    // Refuses, as Encode does, a frame with this code and payload size.
    static void CheckEncodable(std::int32_t code, std::size_t payloadSize);
    // Whether the first `length` bytes of buf begin with a complete frame.
    static bool CanDecode(const std::uint8_t* buf, std::size_t length);
    // The frame at the start of buf, with `read` set to the bytes it occupies; none with `read` 0 when
    // fewer than the header's or the declared total's bytes are there. A declared total below the
    // header's length is malformed (FormatException).
    static std::optional<Frame> Decode(const std::uint8_t* buf, std::size_t length, std::size_t& read);

    static void PutBytes(std::uint8_t* buf, std::size_t offset, std::int32_t i);
    static std::int32_t GetBytes(const std::uint8_t* buf, std::size_t offset);
};

} // namespace VessikClient
