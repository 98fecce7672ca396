#pragma once
#include <string>

namespace ZEV::Timer {

// Renders a duration in seconds as text.
class ITimeToTextConverter {
public:
    virtual ~ITimeToTextConverter() = default;
    virtual std::string Convert(float time) = 0;
};

} // namespace ZEV::Timer
