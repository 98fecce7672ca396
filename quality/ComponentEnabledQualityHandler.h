#pragma once
// A handler that switches one component of type T on or off by level: the flag of the level
// (on for a level other than the three). The component is set in the editor or found on the
// handler's own object; without one the handler does nothing and reports Low.
#include "engine/scene/ValidateHandler.h"
#include "quality/AbstractQualityLevelHandler.h"

namespace ZEV::Rendering::Quality {

template <class T>
class ComponentEnabledQualityHandler : public AbstractQualityLevelHandler, public Engine::IValidateHandler {
public:
    using Self = ComponentEnabledQualityHandler<T>;

    bool ultra = true;
    bool medium = true;
    bool low = true;
    Engine::Ref<T> component;

    Engine::Ref<T> Component() const { return component; }

    void OnQualityLevelChanged(QualityLevel qualityLevel) override {
        if (!FindComponent()) return;
        SetComponentEnabled(FlagFor(qualityLevel));
    }

    QualityLevel GetInitialQualityLevel() override {
        if (!FindComponent()) return QualityLevel::Low;
        const bool enabled = GetComponentEnabled();
        if (enabled == low) return QualityLevel::Low;
        if (enabled == medium) return QualityLevel::Medium;
        return QualityLevel::Ultra;
    }

    void OnValidate() override { FindComponent(); }

    ENGINE_DERIVED_FIELDS(Self, AbstractQualityLevelHandler, ultra, medium, low, component)

protected:
    ComponentEnabledQualityHandler() = default;

    void Awake() override { FindComponent(); }

    virtual void SetComponentEnabled(bool e) = 0;
    virtual bool GetComponentEnabled() = 0;

private:
    bool FindComponent() {
        if (!component) component = GetComponent<T>();
        return static_cast<bool>(component);
    }
    bool FlagFor(QualityLevel level) const {
        switch (level) {
        case QualityLevel::Low: return low;
        case QualityLevel::Medium: return medium;
        case QualityLevel::Ultra: return ultra;
        default: return true;
        }
    }
};

} // namespace ZEV::Rendering::Quality
