#pragma once
// Real pictures for tests, encoded with libpng and libjpeg-turbo: a width x height picture of a
// colour gradient.
#include <cstdint>
#include <vector>

namespace Engine::Testing {

std::vector<std::uint8_t> EncodePng(int width, int height);
std::vector<std::uint8_t> EncodeJpeg(int width, int height, int quality = 90);

} // namespace Engine::Testing
