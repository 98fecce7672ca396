#pragma once
// A point in real time (unscaled time since start-up) some seconds from when it was made.
namespace Tarsk::Code {

class TimePointModel {
public:
    explicit TimePointModel(float timeFromNow);

    // Negative once the point has passed.
    float SecondsLeft() const;
    float EndTime() const { return endTime; }
    bool IsAchieved() const;

private:
    float endTime;
};

} // namespace Tarsk::Code
