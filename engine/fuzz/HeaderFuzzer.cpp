// libFuzzer target for the header readers of downloaded files. KTVR_FUZZ_READER picks the reader:
// 1 PNG, 2 JPEG (both ImageHeader; the input gets the format's signature so the fuzzer reaches the
// chunk and segment walks), 3 WAV.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/WavHeader.h"
#include "engine/render/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#if KTVR_FUZZ_READER == 3
    Engine::WavHeader header;
    if (Engine::WavHeader::Read(std::span<const std::uint8_t>(data, size), header) &&
        (header.channels <= 0 || header.frequency <= 0 || header.samples < 0))
        __builtin_trap();
#else
#if KTVR_FUZZ_READER == 1
    std::vector<std::uint8_t> input{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
#else
    std::vector<std::uint8_t> input{0xFF, 0xD8, 0xFF};
#endif
    input.insert(input.end(), data, data + size);
    Engine::ImageHeader header;
    if (Engine::ImageHeader::Read(input, header) && (header.width <= 0 || header.height <= 0))
        __builtin_trap();
#endif
    return 0;
}
