#pragma once
// A lockit target whose text goes to the label component of kind T on its own scene object.
// (LockitTarget is the abstract base every target shares; a class and a class template cannot share
// that one name here.)
#include <string>
#include <utility>

#include "engine/app/Application.h"
#include "engine/scene/Ref.h"
#include "localisation/LockitTarget.h"

namespace ZEV::LockitManager {

template <class T>
class LockitTargetFor : public LockitTarget {
public:
    std::string Text() const override { return text; }
    void SetText(std::string value) override {
        text = std::move(value);
        Refresh();
    }

    // While not playing (the scene is being edited) the label is looked up anew first. Without a
    // label nothing happens.
    void Refresh() override {
        if (!Engine::Application::isPlaying()) LoadTarget();
        if (targetExist) Apply(*target, Processor()->Process(text));
    }

    // Finds the label on this scene object.
    void LoadTarget() {
        target = GetComponent<T>();
        targetExist = target != nullptr;
    }

    using Self = LockitTargetFor<T>;
    ENGINE_DERIVED_FIELDS(Self, LockitTarget, text, target, targetExist)

protected:
    virtual void Apply(T& label, const std::string& expanded) = 0;

    void Awake() override {
        LoadTarget();
        Refresh();
    }

    std::string text;
    Engine::Ref<T> target;
    bool targetExist = false;
};

} // namespace ZEV::LockitManager
