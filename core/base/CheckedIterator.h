#pragma once
// The fail-fast iterator of the base library's collections: it remembers its collection's version
// and raises InvalidOperationException, before touching anything, once the collection has changed.
// The collection gives it `Version()` and `ElementAt(position)` (as a friend).
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/base/CollectionErrors.h"

namespace ZEV::Base {

template <class Owner, class T, class Position>
class CheckedIterator {
public:
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using pointer = const T*;

    CheckedIterator() = default;
    CheckedIterator(const Owner* owner, Position at) : owner_(owner), at_(at), version_(owner->Version()) {}

    reference operator*() const {
        Check();
        return owner_->ElementAt(at_);
    }
    pointer operator->() const { return &**this; }
    CheckedIterator& operator++() {
        Check();
        ++at_;
        return *this;
    }
    CheckedIterator operator++(int) {
        CheckedIterator previous = *this;
        ++*this;
        return previous;
    }
    friend bool operator==(const CheckedIterator& a, const CheckedIterator& b) {
        return a.owner_ == b.owner_ && a.at_ == b.at_;
    }

private:
    void Check() const {
        if (owner_->Version() != version_) CollectionErrors::ThrowModified();
    }

    const Owner* owner_ = nullptr;
    Position at_{};
    std::uint64_t version_ = 0;
};

} // namespace ZEV::Base
