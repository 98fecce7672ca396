/*
 * Turns a Frame into one contiguous byte array and back. Encode refuses what the header cannot
 * express, then writes the three header words and copies the payload behind them. CanDecode and
 * Decode work on the start of a longer stream: too few bytes is a normal answer that asks for more
 * input, while an impossible length is an exception. PutBytes and GetBytes fix the byte order for
 * both directions, whatever the machine's own.
 */
#include "backend/client/FrameCodec.h"

#include <cstring>

#include "engine/base/Exceptions.h"

namespace VessikClient {

namespace {
std::uint32_t DeclaredTotal(const std::uint8_t* buf) {
    // Shifted as unsigned: as a signed value, a total of 0x80000 or more would drag the sign bit
    // into the length.
    return static_cast<std::uint32_t>(FrameCodec::GetBytes(buf, 0)) >> 12;
}
} // namespace

void FrameCodec::CheckEncodable(std::int32_t code, std::size_t payloadSize) {
    if (code < 0 || code > 0xFFF) throw Engine::ArgumentOutOfRangeException("frame code outside 0-4095");
    if (payloadSize > static_cast<std::size_t>(MAX_LENGTH - FIXED_LENGTH))
        throw Engine::ArgumentException("frame payload too long");
}

Bytes FrameCodec::Encode(const Frame& frame) {
    CheckEncodable(frame.code, frame.payload.size());
    const std::size_t total = frame.payload.size() + FIXED_LENGTH;
    Bytes out(total);
    // A code of 5 with 3 payload bytes has the total 15, so this word is 0x0000F005.
    PutBytes(out.data(), 0, static_cast<std::int32_t>(static_cast<std::uint32_t>(frame.code) |
                                                      (static_cast<std::uint32_t>(total) << 12)));
    PutBytes(out.data(), 4, frame.sequenceNo);
    PutBytes(out.data(), 8, frame.requestNo);
    if (!frame.payload.empty()) std::memcpy(out.data() + FIXED_LENGTH, frame.payload.data(), frame.payload.size());
    return out;
}

// True also for a declared total below the header's length, so that Decode is reached and throws
// instead of the stream waiting for ever.
bool FrameCodec::CanDecode(const std::uint8_t* buf, std::size_t length) {
    return length >= static_cast<std::size_t>(FIXED_LENGTH) && length >= DeclaredTotal(buf);
}

std::optional<Frame> FrameCodec::Decode(const std::uint8_t* buf, std::size_t length, std::size_t& read) {
    read = 0;
    if (length < static_cast<std::size_t>(FIXED_LENGTH)) return std::nullopt;
    const std::uint32_t first = static_cast<std::uint32_t>(GetBytes(buf, 0));
    const std::size_t total = first >> 12;
    // Checked before the length, since a total below 12 would make the payload's end lie before
    // its start.
    if (total < static_cast<std::size_t>(FIXED_LENGTH)) throw Engine::FormatException("malformed frame");
    if (length < total) return std::nullopt;
    Frame frame(static_cast<std::int32_t>(first & 0xFFF), GetBytes(buf, 4), GetBytes(buf, 8),
                Bytes(buf + FIXED_LENGTH, buf + total));
    read = total;
    return frame;
}

void FrameCodec::PutBytes(std::uint8_t* buf, std::size_t offset, std::int32_t i) {
    const auto u = static_cast<std::uint32_t>(i);
    buf[offset] = static_cast<std::uint8_t>(u >> 24);
    buf[offset + 1] = static_cast<std::uint8_t>(u >> 16);
    buf[offset + 2] = static_cast<std::uint8_t>(u >> 8);
    buf[offset + 3] = static_cast<std::uint8_t>(u);
}

std::int32_t FrameCodec::GetBytes(const std::uint8_t* buf, std::size_t offset) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(buf[offset]) << 24) |
                                     (static_cast<std::uint32_t>(buf[offset + 1]) << 16) |
                                     (static_cast<std::uint32_t>(buf[offset + 2]) << 8) |
                                     static_cast<std::uint32_t>(buf[offset + 3]));
}

} // namespace VessikClient
