/*
 * Gives the fallback answers for an adapter whose subclass overrides nothing: type 0, scale 1, a
 * zero custom size and sizes cached per type. Reorder listeners share one event, which a subclass
 * fires through NotifyReordered.
 */
#include "ui/layouts/BaseAdapter.h"

namespace ZEV::Layouts {

BaseAdapter::BaseAdapter() {
    reordered.Add([](const NewOrder&) {});
}

Engine::EventHandle BaseAdapter::AddReorderedListener(ReorderedHandler handler) {
    return reordered.Add(std::move(handler));
}
bool BaseAdapter::RemoveReorderedListener(const ReorderedHandler& handler) {
    return reordered.Remove(handler);
}
bool BaseAdapter::RemoveReorderedListener(Engine::EventHandle handle) {
    return reordered.Remove(handle);
}

int BaseAdapter::GetType(int) const {
    return 0;
}
void BaseAdapter::Setup(const ElementRef&, int) {}
SizeCacheType BaseAdapter::GetSizeCache(int) const {
    return SizeCacheType::PerType;
}
float BaseAdapter::GetElementScale(int) const {
    return 1.0f;
}
Engine::Vector2 BaseAdapter::GetCustomElementSize(int) const {
    return {0, 0};
}
// Final in the header, so no subclass can offer values: each key is reported absent, and
// GetElementValue returns a default Boxed to match.
bool BaseAdapter::HasElementValue(int, const std::string&) const {
    return false;
}
ZEV::Base::Boxed BaseAdapter::GetElementValue(int, const std::string&) const {
    return {};
}

void BaseAdapter::NotifyReordered(const NewOrder& newOrder) {
    reordered.Invoke(newOrder);
}

} // namespace ZEV::Layouts
