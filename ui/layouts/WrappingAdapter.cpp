/*
 * Forwards queries to the inner adapter, translating positions through InnerPosition, so
 * overriding that one method remaps types, set-up, sizes and element values together. Reorder
 * listeners attach to this object's own event, and nothing here passes the inner adapter's
 * reorderings on.
 */
#include "ui/layouts/WrappingAdapter.h"

namespace ZEV::Layouts {

// Needs a non-null adapter, since the queries below dereference it directly.
WrappingAdapter::WrappingAdapter(std::shared_ptr<Adapter> innerAdapter) : innerAdapter(std::move(innerAdapter)) {}

Engine::EventHandle WrappingAdapter::AddReorderedListener(ReorderedHandler handler) {
    return reordered.Add(std::move(handler));
}
bool WrappingAdapter::RemoveReorderedListener(const ReorderedHandler& handler) {
    return reordered.Remove(handler);
}
bool WrappingAdapter::RemoveReorderedListener(Engine::EventHandle handle) {
    return reordered.Remove(handle);
}

// This is the inner count, so a subclass that shows more or fewer positions has to override it
// together with InnerPosition.
int WrappingAdapter::Count() const {
    return innerAdapter->Count();
}
int WrappingAdapter::GetType(int position) const {
    return innerAdapter->GetType(InnerPosition(position));
}
// GetType returns the inner adapter's type numbers unchanged, so they need no translation here.
ElementRef WrappingAdapter::GetPrefabForType(int type) const {
    return innerAdapter->GetPrefabForType(type);
}
void WrappingAdapter::Setup(const ElementRef& element, int position) {
    innerAdapter->Setup(element, InnerPosition(position));
}
SizeCacheType WrappingAdapter::GetSizeCache(int position) const {
    return innerAdapter->GetSizeCache(InnerPosition(position));
}
float WrappingAdapter::GetElementScale(int position) const {
    return innerAdapter->GetElementScale(InnerPosition(position));
}
bool WrappingAdapter::HasElementValue(int position, const std::string& key) const {
    return innerAdapter->HasElementValue(InnerPosition(position), key);
}
ZEV::Base::Boxed WrappingAdapter::GetElementValue(int position, const std::string& key) const {
    return innerAdapter->GetElementValue(InnerPosition(position), key);
}
Engine::Vector2 WrappingAdapter::GetCustomElementSize(int position) const {
    return innerAdapter->GetCustomElementSize(InnerPosition(position));
}

} // namespace ZEV::Layouts
