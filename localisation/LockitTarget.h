#pragma once
// A component that shows a text with its lockit references expanded. All targets share one processor,
// made over the manager instance of its first use. A target fills its label when it is created and
// each time its text is set or it is refreshed; it does not follow the manager's reload by itself.
// Targets also run while the application is not playing, so authored labels show their texts.
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "localisation/LockitProcessor.h"

namespace ZEV::LockitManager {

class LockitTarget : public Engine::Behaviour {
public:
    // Puts the expanded text on the label.
    virtual void Refresh() = 0;
    // The text as set, references unexpanded.
    virtual std::string Text() const = 0;
    // Stores the text and refreshes.
    virtual void SetText(std::string value) = 0;

    // The shared processor; made on the first read over LockitManager::Instance() (which may be none:
    // texts then show as written until Clear).
    static std::shared_ptr<LockitProcessor> Processor();
    // Forgets the shared processor and the manager instance.
    static void Clear();

    ENGINE_DECLARE_FIELDS(LockitTarget)

protected:
    LockitTarget() { SetRunInEditMode(true); }

private:
    static inline std::shared_ptr<LockitProcessor> processor;
};

} // namespace ZEV::LockitManager
