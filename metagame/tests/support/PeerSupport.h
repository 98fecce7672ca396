#pragma once
// What the tests against the loopback backend peer share: payloads as the peer's hex, and frames of
// 10 ms run until a condition holds, within a wall-clock limit (the peer answers from its own threads).
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/app/Application.h"

namespace Tarsk::Testing {

inline std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0xF];
    }
    return out;
}

inline std::string Unhex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// Whether done held after one of the frames, run for at most the milliseconds.
inline bool PumpFrames(const std::function<bool()>& done, int milliseconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
        Engine::Application::Step(0.01f);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

} // namespace Tarsk::Testing
