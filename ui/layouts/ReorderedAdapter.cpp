#include "ui/layouts/ReorderedAdapter.h"

#include "engine/base/Exceptions.h"
#include "ui/layouts/LayoutIndex.h"

namespace ZEV::Layouts {

ReorderedAdapter::ReorderedAdapter(std::shared_ptr<Adapter> innerAdapter,
                                   std::shared_ptr<const std::vector<int>> order)
    : innerAdapter(std::move(innerAdapter)), order(std::move(order)) {}

Engine::EventHandle ReorderedAdapter::AddReorderedListener(ReorderedHandler handler) {
    return reordered.Add(std::move(handler));
}
bool ReorderedAdapter::RemoveReorderedListener(const ReorderedHandler& handler) {
    return reordered.Remove(handler);
}
bool ReorderedAdapter::RemoveReorderedListener(Engine::EventHandle handle) {
    return reordered.Remove(handle);
}

int ReorderedAdapter::Inner(int position) const {
    if (!order) throw Engine::NullReferenceException();
    return detail::At(*order, position);
}

int ReorderedAdapter::Count() const {
    return innerAdapter->Count();
}
int ReorderedAdapter::GetType(int position) const {
    return innerAdapter->GetType(Inner(position));
}
ElementRef ReorderedAdapter::GetPrefabForType(int type) const {
    return innerAdapter->GetPrefabForType(type);
}
void ReorderedAdapter::Setup(const ElementRef& element, int position) {
    innerAdapter->Setup(element, Inner(position));
}
SizeCacheType ReorderedAdapter::GetSizeCache(int position) const {
    return innerAdapter->GetSizeCache(Inner(position));
}
float ReorderedAdapter::GetElementScale(int position) const {
    return innerAdapter->GetElementScale(Inner(position));
}
bool ReorderedAdapter::HasElementValue(int position, const std::string& key) const {
    return innerAdapter->HasElementValue(Inner(position), key);
}
ZEV::Base::Boxed ReorderedAdapter::GetElementValue(int position, const std::string& key) const {
    return innerAdapter->GetElementValue(Inner(position), key);
}
Engine::Vector2 ReorderedAdapter::GetCustomElementSize(int position) const {
    return innerAdapter->GetCustomElementSize(Inner(position));
}

} // namespace ZEV::Layouts
