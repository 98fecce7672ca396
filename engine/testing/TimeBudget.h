#pragma once
// The wall-clock budget of a test that tells linear work from quadratic work on a large input. The
// sanitizer builds run several times slower, and the tests run in parallel, so their budget is wider;
// quadratic work overruns either by far.
#include <chrono>

namespace Engine::Testing {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr std::chrono::seconds LinearWorkBudget{60};
#else
inline constexpr std::chrono::seconds LinearWorkBudget{15};
#endif

} // namespace Engine::Testing
