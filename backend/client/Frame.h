#pragma once
// One backend frame: a serialised wire message with the numbers that order frames and pair replies
// with requests.
#include <cstdint>
#include <vector>

namespace VessikClient {

using Bytes = std::vector<std::uint8_t>;

struct Frame {
    Frame() = default;
    Frame(std::int32_t code, std::int32_t sequenceNo, std::int32_t requestNo, Bytes payload)
        : code(code), sequenceNo(sequenceNo), requestNo(requestNo), payload(std::move(payload)) {}

    // Message code; only its low 12 bits travel.
    std::int32_t code = 0;
    // The sender's running number of this frame.
    std::int32_t sequenceNo = 0;
    // 0 for a frame that is neither a request nor its reply; else pairs a request with its reply.
    std::int32_t requestNo = 0;
    Bytes payload;

    bool operator==(const Frame&) const = default;
};

} // namespace VessikClient
