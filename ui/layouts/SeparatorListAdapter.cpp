/*
 * Weaves separators between an inner adapter's elements. The queries by position go through
 * IsSeparator, which also checks the range, then answer for the separator or defer to the base
 * class. Reorders of the inner adapter are translated into this adapter's positions and raised
 * again.
 */
#include "ui/layouts/SeparatorListAdapter.h"

#include <algorithm>

#include "core/base/CollectionErrors.h"
#include "engine/base/Exceptions.h"

namespace ZEV::Layouts {

// The parameter is moved into the base first, so all that follows must read this->innerAdapter.
SeparatorListAdapter::SeparatorListAdapter(std::shared_ptr<Adapter> innerAdapter, ElementRef separatorPrefab)
    : WrappingAdapter(std::move(innerAdapter)), separatorType(SeparatorTypeOf(this->innerAdapter)),
      separatorPrefab(std::move(separatorPrefab)) {
    reordered.Add([](const NewOrder&) {});
    innerHandle_ =
        this->innerAdapter->AddReorderedListener([this](const NewOrder& order) { OnInnerReordered(order); });
}

SeparatorListAdapter::~SeparatorListAdapter() {
    // The listener captured this, and the inner adapter may outlive it.
    innerAdapter->RemoveReorderedListener(innerHandle_);
}

int SeparatorListAdapter::SeparatorTypeOf(const std::shared_ptr<Adapter>& innerAdapter) {
    if (!innerAdapter) throw Engine::NullReferenceException();
    // Inner types 0, 1 and 3 give 4, and an empty inner adapter gives 1. Types that first appear
    // later aren't counted.
    int largest = 0;
    for (int p = 0, count = innerAdapter->Count(); p < count; ++p)
        largest = std::max(largest, innerAdapter->GetType(p));
    return largest + 1;
}

bool SeparatorListAdapter::IsSeparator(int position) const {
    if (position < 0 || position >= Count()) ZEV::Base::CollectionErrors::ThrowIndex("position");
    return position % 2 != 0;
}

int SeparatorListAdapter::Count() const {
    // Three inner elements give 5 positions and one gives 1; for none, max turns -1 into 0.
    return std::max(0, 2 * innerAdapter->Count() - 1);
}

int SeparatorListAdapter::GetType(int position) const {
    return IsSeparator(position) ? separatorType : WrappingAdapter::GetType(position);
}

ElementRef SeparatorListAdapter::GetPrefabForType(int type) const {
    return type == separatorType ? separatorPrefab : innerAdapter->GetPrefabForType(type);
}

void SeparatorListAdapter::Setup(const ElementRef& element, int position) {
    if (!IsSeparator(position)) WrappingAdapter::Setup(element, position);
}

SizeCacheType SeparatorListAdapter::GetSizeCache(int position) const {
    // Separators share one prefab, so one size per type serves them all.
    return IsSeparator(position) ? SizeCacheType::PerType : WrappingAdapter::GetSizeCache(position);
}

float SeparatorListAdapter::GetElementScale(int position) const {
    return IsSeparator(position) ? 1.0f : WrappingAdapter::GetElementScale(position);
}

bool SeparatorListAdapter::HasElementValue(int position, const std::string& key) const {
    return !IsSeparator(position) && WrappingAdapter::HasElementValue(position, key);
}

ZEV::Base::Boxed SeparatorListAdapter::GetElementValue(int position, const std::string& key) const {
    return IsSeparator(position) ? ZEV::Base::Boxed() : WrappingAdapter::GetElementValue(position, key);
}

Engine::Vector2 SeparatorListAdapter::GetCustomElementSize(int position) const {
    return IsSeparator(position) ? Engine::Vector2(0, 0) : WrappingAdapter::GetCustomElementSize(position);
}

void SeparatorListAdapter::OnInnerReordered(const NewOrder& newOrder) {
    // Inner elements move as the inner order says; every separator keeps its place.
    const int n = static_cast<int>(newOrder.size());
    // An inner order {2, 0, 1} becomes {4, 1, 0, 3, 2}: even slots hold doubled inner positions,
    // odd ones name themselves.
    NewOrder order(static_cast<std::size_t>(std::max(0, 2 * n - 1)));
    for (int k = 0; k < n; ++k) {
        order[static_cast<std::size_t>(2 * k)] = 2 * newOrder[static_cast<std::size_t>(k)];
        // No separator follows the last element: with n = 3 and k = 2, slot 5 is past the end.
        if (2 * k + 1 < static_cast<int>(order.size()))
            order[static_cast<std::size_t>(2 * k + 1)] = 2 * k + 1;
    }
    reordered.Invoke(order);
}

} // namespace ZEV::Layouts
