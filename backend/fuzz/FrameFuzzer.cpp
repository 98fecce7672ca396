// libFuzzer target on the frame codec and the cutter. The first four input bytes seed the cut points,
// the rest is the received stream. Cut anywhere, the cutter hands out the frames that decoding the whole
// stream gives, in order, and stops at the same malformed header with FormatException; every frame
// encodes back to the bytes it was read from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "backend/client/FrameCodec.h"
#include "backend/client/FrameCutter.h"
#include "engine/base/Exceptions.h"
#include "engine/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace VessikClient;
    if (size < 4) return 0;
    std::uint32_t seed = static_cast<std::uint32_t>(FrameCodec::GetBytes(data, 0));
    const std::uint8_t* stream = data + 4;
    const std::size_t length = size - 4;

    std::vector<Frame> whole;
    bool malformed = false;
    std::size_t at = 0;
    try {
        std::size_t read = 0;
        while (auto frame = FrameCodec::Decode(stream + at, length - at, read)) {
            KTVR_FUZZ_REQUIRE(read >= FrameCodec::FIXED_LENGTH && read <= length - at);
            const Bytes encoded = FrameCodec::Encode(*frame);
            KTVR_FUZZ_REQUIRE(encoded.size() == read && std::memcmp(encoded.data(), stream + at, read) == 0);
            whole.push_back(std::move(*frame));
            at += read;
        }
        KTVR_FUZZ_REQUIRE(read == 0);
        KTVR_FUZZ_REQUIRE(FrameCodec::CanDecode(stream + at, length - at) == false);
    } catch (const Engine::FormatException&) {
        malformed = true;
    }

    FrameCutter cutter;
    std::vector<Frame> cut;
    bool cutMalformed = false;
    std::size_t fed = 0;
    try {
        while (fed < length) {
            seed = seed * 1103515245u + 12345u;
            std::size_t n = std::min<std::size_t>({1 + (seed >> 16) % 64, length - fed, cutter.ReadCapacity()});
            std::memcpy(cutter.ReadTarget(), stream + fed, n);
            fed += n;
            cutter.Commit(n, [&](Frame&& frame) { cut.push_back(std::move(frame)); });
        }
    } catch (const Engine::FormatException&) {
        cutMalformed = true;
    }
    KTVR_FUZZ_REQUIRE(cutMalformed == malformed);
    KTVR_FUZZ_REQUIRE(cut == whole);
    if (!malformed) KTVR_FUZZ_REQUIRE(cutter.Buffered() == length - at);
    return 0;
}
