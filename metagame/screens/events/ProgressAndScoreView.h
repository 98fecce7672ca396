#pragma once
// Keeps the banner's progress and score block the first child of its parent, so it is drawn under its
// siblings (the tier strip's cards are added after it).
#include "engine/scene/Behaviour.h"

namespace Tarsk::Code::Metagame::States::Events {

class ProgressAndScoreView : public Engine::Behaviour {
public:
    ProgressAndScoreView() = default;

    ENGINE_DECLARE_FIELDS(ProgressAndScoreView)

protected:
    void Update() override;
};

} // namespace Tarsk::Code::Metagame::States::Events
