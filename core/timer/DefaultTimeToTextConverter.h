#pragma once
// A duration as at most two units: the largest that fits and, when not zero, the whole count of the
// next smaller one ("1h 2m", "59s", "1M"), each number followed by the translation source's symbol.
// Counts are truncated; a positive time under a second reads as one second; a negative time gets a
// minus sign. There is no week unit: a month is 30 days and a year 365.
#include <array>
#include <memory>
#include <string>

#include "core/timer/ITimeToTextConverter.h"

namespace ZEV::Timer {

class DefaultTimeToTextConverter : public ITimeToTextConverter {
public:
    // The symbol written right after a number of each unit; read at every conversion.
    class ITranslationSource {
    public:
        virtual ~ITranslationSource() = default;
        virtual std::string Year() const = 0;
        virtual std::string Month() const = 0;
        virtual std::string Day() const = 0;
        virtual std::string Hour() const = 0;
        virtual std::string Minute() const = 0;
        virtual std::string Second() const = 0;
    };

    static constexpr int YEAR = 31536000;
    static constexpr int MONTH = 2592000;
    static constexpr int DAY = 86400;
    static constexpr int HOUR = 3600;
    static constexpr int MINUTE = 60;
    static constexpr int SECOND = 1;
    static constexpr std::array<int, 6> PERIODS_IN_ORDER = {YEAR, MONTH, DAY, HOUR, MINUTE, SECOND};

    explicit DefaultTimeToTextConverter(std::shared_ptr<ITranslationSource> translationSource);

    // A time that is not a number reads as zero seconds.
    std::string Convert(float time) override;
    // Period 0 to 5 (year to second); any other throws ArgumentException("Wrong period: {0}").
    std::string GetPeriodSymbol(int period) const;

private:
    std::shared_ptr<ITranslationSource> translationSource;
};

} // namespace ZEV::Timer
