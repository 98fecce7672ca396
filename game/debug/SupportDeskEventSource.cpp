/*
 * Publishes two conversation callbacks under their text names, so they can be called by name, and
 * inherits the declared fields of Behaviour.
 */
#include "game/debug/SupportDeskEventSource.h"

namespace Tarsk::Systems {

void SupportDeskEventSource::DeclareFields(Engine::FieldList<SupportDeskEventSource>& f) {
    f.Inherit<Engine::Behaviour>();
    f.Method("ConversationEnded", &SupportDeskEventSource::ConversationEnded)
        .Method("ConversationBegan", &SupportDeskEventSource::ConversationBegan);
}

} // namespace Tarsk::Systems
