#pragma once
// The only way other threads reach game code: posted work runs on the main thread at the start of the
// next frame, in the order it was posted.
#include <functional>

namespace Engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs what has been posted so far (the frame loop calls this).
    static void Drain();
    static void Clear();
    static bool IsMainThread();
};

} // namespace Engine
