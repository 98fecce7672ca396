/*
 * Turns a level into text for messages; a number outside the enum, such as 5, passes through the
 * switch and comes back as "5".
 */
#include "quality/QualityLevel.h"

namespace ZEV::Rendering::Quality {

std::string QualityLevelName(QualityLevel level) {
    switch (level) {
    case QualityLevel::Undefined: return "Undefined";
    case QualityLevel::Ultra: return "Ultra";
    case QualityLevel::Medium: return "Medium";
    case QualityLevel::Low: return "Low";
    }
    return std::to_string(static_cast<std::int32_t>(level));
}

} // namespace ZEV::Rendering::Quality
