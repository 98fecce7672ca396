#pragma once
#include <string>
#include <utility>

namespace ZEV::WindowManager {

template <class... T>
class Intent;

// A request to open a window by name. Intents are passed by shared_ptr, since the window's set-up
// reads the payload after the window has been created.
template <>
class Intent<> {
public:
    explicit Intent(std::string id) : id_(std::move(id)) {}
    virtual ~Intent() = default;

    const std::string& Id() const { return id_; }

private:
    std::string id_;
};

// An intent with a payload. Only an intent of exactly this T counts as carrying a T.
template <class T>
class Intent<T> : public Intent<> {
public:
    Intent(std::string id, T payload) : Intent<>(std::move(id)), payload_(std::move(payload)) {}

    const T& Payload() const { return payload_; }

private:
    T payload_;
};

} // namespace ZEV::WindowManager
