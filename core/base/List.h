/*
 * Wraps a standard container in an int-indexed list that validates its arguments before touching
 * the elements. Single-element and range operations funnel into a few overloads that do the checks
 * and the work: AddRange goes through InsertRange, Remove through RemoveAt, and each search
 * through its longest overload. Elements are handed out as const references, so a write has to
 * pass through a method that also advances version_, the counter iterators and ForEach rely on.
 * The Boxed overloads convert first and then join the typed path. Storage is a vector except for
 * bool, which uses a deque and has no real capacity.
 */
#pragma once
// The growable array list the collections of the base library keep inside: the operations the game's
// code uses of a list, with its index checks and fail-fast enumeration. Every change bumps a version;
// an iterator (and ForEach) whose list changed under it raises InvalidOperationException.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/base/Boxed.h"
#include "core/base/CheckedIterator.h"
#include "core/base/CollectionErrors.h"
#include "core/base/Ordering.h"
#include "core/base/TypeName.h"
#include "engine/base/Exceptions.h"

namespace ZEV::Base {

template <class T>
class List {
public:
    using value_type = T;
    using Predicate = std::function<bool(const T&)>;
    // Negative, 0 or positive as the first argument sorts before, with or after the second.
    using Comparison = std::function<int(const T&, const T&)>;

    using const_iterator = CheckedIterator<List, T, std::size_t>;
    using iterator = const_iterator;

    List() = default;
    // Reserves room but adds no elements. The form of the call matters for integer lists:
    // List<int>(5) is empty with room for 5, while List<int>{5} picks the initializer list and
    // holds the single element 5. For bool the argument is only checked for being negative.
    explicit List(int capacity) {
        if (capacity < 0) CollectionErrors::ThrowRange("capacity");
        if constexpr (kContiguous) items_.reserve(static_cast<std::size_t>(capacity));
    }
    List(std::initializer_list<T> items) : items_(items) {}
    // List itself is excluded because this template would otherwise be a better match than the
    // copy constructor for a non-const List argument.
    template <std::ranges::input_range R>
        requires(!std::is_same_v<std::remove_cvref_t<R>, List> && std::is_convertible_v<std::ranges::range_reference_t<R>, T>)
    explicit List(R&& items) : items_(std::ranges::begin(items), std::ranges::end(items)) {}

    List(const List& other) : items_(other.items_) {}
    // The source loses its elements, so its version advances and iterators still open on it
    // notice. The new list starts at version 0, since nothing can be iterating it yet.
    List(List&& other) noexcept : items_(std::move(other.items_)) { ++other.version_; }
    // Advances its own version instead of taking over the other's. If both stood at 5 and the
    // number were copied, an iterator opened on this list at 5 would miss that the contents were
    // replaced; moving on to 6 exposes it.
    List& operator=(const List& other) {
        if (this != &other) {
            items_ = other.items_;
            ++version_;
        }
        return *this;
    }
    List& operator=(List&& other) noexcept {
        if (this != &other) {
            items_ = std::move(other.items_);
            ++version_;
            ++other.version_;
        }
        return *this;
    }

    const_iterator begin() const { return const_iterator(this, std::size_t{0}); }
    const_iterator end() const { return const_iterator(this, items_.size()); }

    int Count() const { return static_cast<int>(items_.size()); }
    int Capacity() const {
        if constexpr (kContiguous)
            return static_cast<int>(items_.capacity());
        else
            return Count();
    }
    // Changes the room, not the contents, so the version stays and iterators remain usable. A
    // capacity below Count() is refused rather than cutting off elements.
    void SetCapacity(int capacity) {
        if (capacity < Count()) CollectionErrors::ThrowRange("value");
        if constexpr (kContiguous) {
            if (capacity > Capacity())
                items_.reserve(static_cast<std::size_t>(capacity));
            else if (capacity < Capacity()) {
                // A vector's reserve never shrinks, so a smaller capacity needs new storage. With
                // 3 elements and capacity 8, SetCapacity(4) reserves 4 in a fresh vector, copies
                // the 3 elements and swaps it in.
                Storage smaller;
                smaller.reserve(static_cast<std::size_t>(capacity));
                smaller.assign(items_.begin(), items_.end());
                items_.swap(smaller);
            }
        }
    }
    void TrimExcess() { items_.shrink_to_fit(); }
    bool IsReadOnly() const { return false; }
    bool IsFixedSize() const { return false; }
    bool IsSynchronized() const { return false; }

    // The reference points into the storage, so it must not be kept across an operation that adds,
    // removes or reallocates.
    const T& operator[](int index) const {
        CheckIndex(index);
        return items_[static_cast<std::size_t>(index)];
    }
    // Counts as a change even when the new value equals the old one, so calling it from inside
    // ForEach ends that loop with a failure.
    void Set(int index, T value) {
        CheckIndex(index);
        items_[static_cast<std::size_t>(index)] = std::move(value);
        ++version_;
    }

    void Add(T item) {
        items_.push_back(std::move(item));
        ++version_;
    }
    template <std::ranges::input_range R>
    void AddRange(const R& items) {
        InsertRange(Count(), items);
    }
    void Insert(int index, T item) {
        // An index equal to Count() is allowed and appends.
        if (index < 0 || index > Count()) CollectionErrors::ThrowIndex();
        items_.insert(items_.begin() + index, std::move(item));
        ++version_;
    }
    // Takes a copy first, so a list may insert itself and a failing sequence changes nothing.
    template <std::ranges::input_range R>
    void InsertRange(int index, const R& items) {
        if (index < 0 || index > Count()) CollectionErrors::ThrowIndex();
        Storage copy(std::ranges::begin(items), std::ranges::end(items));
        // The temporary copy is discarded afterwards, so its elements are moved into place instead
        // of being copied a second time.
        items_.insert(items_.begin() + index, std::make_move_iterator(copy.begin()),
                      std::make_move_iterator(copy.end()));
        // Advances for an empty sequence too, so AddRange with nothing to add still invalidates
        // open iterators.
        ++version_;
    }

    // Removes the first equal element only; later duplicates stay.
    bool Remove(const T& item) {
        int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int index) {
        CheckIndex(index);
        items_.erase(items_.begin() + index);
        ++version_;
    }
    // Asks the predicate about every element before removing any, so a failing predicate changes nothing.
    int RemoveAll(const Predicate& match) {
        std::vector<char> doomed(items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i) doomed[i] = match(items_[i]) ? 1 : 0;
        std::size_t kept = 0;
        // Closes the gaps in one pass, keeping the order. For 1, 2, 3, 4 with the even numbers
        // doomed, 1 stays, 3 moves to slot 1, kept ends at 2, and the two leftover slots are
        // erased, giving 2 as the result.
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (doomed[i]) continue;
            // Skipping kept == i avoids moving an element onto itself, which may leave some types
            // without their value.
            if (kept != i) items_[kept] = std::move(items_[i]);
            ++kept;
        }
        int removed = static_cast<int>(items_.size() - kept);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
        if (removed > 0) ++version_;
        return removed;
    }
    void RemoveRange(int index, int count) {
        CheckRange(index, count);
        // Comes after the range check, so a bad index raises even with a count of 0. A valid empty
        // range leaves the version alone.
        if (count == 0) return;
        items_.erase(items_.begin() + index, items_.begin() + index + count);
        ++version_;
    }
    // Keeps the vector's capacity for reuse, and advances the version even if the list was already
    // empty.
    void Clear() {
        items_.clear();
        ++version_;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const { return IndexOf(item, 0, Count()); }
    int IndexOf(const T& item, int index) const {
        // An index equal to Count() is accepted and searches nothing, giving -1.
        if (index < 0 || index > Count()) CollectionErrors::ThrowIndex();
        return IndexOf(item, index, Count() - index);
    }
    int IndexOf(const T& item, int index, int count) const {
        if (index < 0 || index > Count()) CollectionErrors::ThrowIndex();
        // Compares by subtraction because index + count could overflow an int when count is very
        // large.
        if (count < 0 || index > Count() - count) CollectionErrors::ThrowRange("count");
        for (int i = index; i < index + count; ++i)
            if (DefaultEquals(items_[static_cast<std::size_t>(i)], item)) return i;
        return -1;
    }
    int LastIndexOf(const T& item) const { return Count() == 0 ? -1 : LastIndexOf(item, Count() - 1, Count()); }
    int LastIndexOf(const T& item, int index) const {
        if (Count() == 0) return -1;
        if (index >= Count()) CollectionErrors::ThrowIndex();
        // A negative index is caught by the overload called here: -1 becomes index -1 with count 0
        // and raises there.
        return LastIndexOf(item, index, index + 1);
    }
    // Searches backwards from index over count elements.
    int LastIndexOf(const T& item, int index, int count) const {
        // An empty list answers -1 before any argument is looked at, so even an out-of-range index
        // does not raise here.
        if (Count() == 0) return -1;
        if (index < 0 || index >= Count()) CollectionErrors::ThrowIndex();
        // Going backwards from index there are index + 1 elements: from index 2 these are 2, 1 and
        // 0, so a count of 4 is refused.
        if (count < 0 || count > index + 1) CollectionErrors::ThrowRange("count");
        for (int i = index; i > index - count; --i)
            if (DefaultEquals(items_[static_cast<std::size_t>(i)], item)) return i;
        return -1;
    }

    void CopyTo(std::span<T> array) const { CopyTo(0, array, 0, Count()); }
    void CopyTo(std::span<T> array, int arrayIndex) const { CopyTo(0, array, arrayIndex, Count()); }
    void CopyTo(int index, std::span<T> array, int arrayIndex, int count) const {
        CheckRange(index, count);
        if (arrayIndex < 0) CollectionErrors::ThrowRange("arrayIndex");
        // Adds as std::size_t so that two large ints cannot overflow, and checks before copying,
        // so a destination that is too small is left untouched.
        if (static_cast<std::size_t>(arrayIndex) + static_cast<std::size_t>(count) > array.size())
            CollectionErrors::ThrowArrayTooSmall();
        std::copy(items_.begin() + index, items_.begin() + index + count, array.begin() + arrayIndex);
    }

    // The index of the item in the sorted range, or the bitwise complement of where it would go.
    int BinarySearch(const T& item) const { return BinarySearch(0, Count(), item, {}); }
    int BinarySearch(const T& item, const Comparison& comparer) const {
        return BinarySearch(0, Count(), item, comparer);
    }
    // The range must already be ascending by the same ordering that is passed here. With several
    // equal elements the one the halving meets first is returned, not necessarily the lowest
    // index.
    int BinarySearch(int index, int count, const T& item, const Comparison& comparer) const {
        CheckRange(index, count);
        int lo = index, hi = index + count - 1;
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            const T& probe = items_[static_cast<std::size_t>(mid)];
            // The list element is passed first and the wanted item second, so a negative result
            // means the search goes on to the right. An empty comparer falls back to
            // CompareOrdering.
            int order = comparer ? comparer(probe, item) : CompareOrdering(probe, item);
            if (order == 0) return mid;
            if (order < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        // Searching 25 in 10, 20, 30, 40 probes 20, then 30, and stops with lo at 2. The result is
        // ~2, or -3, and applying ~ again gives the insertion index 2. The complement is negative
        // even for position 0, which keeps it apart from a match at 0.
        return ~lo;
    }

    bool Exists(const Predicate& match) const { return FindIndex(match) >= 0; }
    // True for an empty list, where there is no element to fail the predicate.
    bool TrueForAll(const Predicate& match) const {
        return std::all_of(items_.begin(), items_.end(), [&](const T& e) { return match(e); });
    }
    // The first match, or the default value.
    T Find(const Predicate& match) const {
        int index = FindIndex(match);
        // The default value looks the same as a matching element that equals it; where that
        // matters, FindIndex or Exists tells the two apart.
        return index < 0 ? T{} : items_[static_cast<std::size_t>(index)];
    }
    List FindAll(const Predicate& match) const {
        List found;
        for (const T& e : items_)
            if (match(e)) found.items_.push_back(e);
        return found;
    }
    int FindIndex(const Predicate& match) const { return FindIndex(0, Count(), match); }
    int FindIndex(int startIndex, const Predicate& match) const {
        if (startIndex < 0 || startIndex > Count()) CollectionErrors::ThrowIndex("startIndex");
        return FindIndex(startIndex, Count() - startIndex, match);
    }
    int FindIndex(int startIndex, int count, const Predicate& match) const {
        if (startIndex < 0 || startIndex > Count()) CollectionErrors::ThrowIndex("startIndex");
        if (count < 0 || startIndex > Count() - count) CollectionErrors::ThrowRange("count");
        for (int i = startIndex; i < startIndex + count; ++i)
            if (match(items_[static_cast<std::size_t>(i)])) return i;
        return -1;
    }
    T FindLast(const Predicate& match) const {
        int index = FindLastIndex(match);
        return index < 0 ? T{} : items_[static_cast<std::size_t>(index)];
    }
    int FindLastIndex(const Predicate& match) const {
        return Count() == 0 ? -1 : FindLastIndex(Count() - 1, Count(), match);
    }
    int FindLastIndex(int startIndex, const Predicate& match) const {
        // Accepts -1 as the start for an empty list, because callers naturally pass Count() - 1.
        // Other starts on an empty list raise, unlike in LastIndexOf.
        if (Count() == 0 && startIndex == -1) return -1;
        if (startIndex < 0 || startIndex >= Count()) CollectionErrors::ThrowIndex("startIndex");
        return FindLastIndex(startIndex, startIndex + 1, match);
    }
    // Searches backwards from startIndex over count elements.
    int FindLastIndex(int startIndex, int count, const Predicate& match) const {
        if (Count() == 0 && startIndex == -1 && count == 0) return -1;
        if (startIndex < 0 || startIndex >= Count()) CollectionErrors::ThrowIndex("startIndex");
        if (count < 0 || count > startIndex + 1) CollectionErrors::ThrowRange("count");
        for (int i = startIndex; i > startIndex - count; --i)
            if (match(items_[static_cast<std::size_t>(i)])) return i;
        return -1;
    }

    // Calls the action on every element; a change of the list by the action stops it with a failure.
    template <class F>
    void ForEach(F&& action) const {
        // The version is compared after each call, so a change made during the last element also
        // raises. What the action did before that is not undone.
        const std::uint64_t started = version_;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            action(items_[i]);
            if (version_ != started) CollectionErrors::ThrowModified();
        }
    }

    List GetRange(int index, int count) const {
        CheckRange(index, count);
        List range;
        range.items_.assign(items_.begin() + index, items_.begin() + index + count);
        return range;
    }
    std::vector<T> ToArray() const { return std::vector<T>(items_.begin(), items_.end()); }
    // A read-only view of this list (not a copy).
    const List& AsReadOnly() const { return *this; }
    template <class TOutput, class F>
    List<TOutput> ConvertAll(F&& converter) const {
        // The parentheses select the capacity constructor; with braces an integer TOutput would
        // get a list already holding one element.
        List<TOutput> converted(Count());
        for (const T& e : items_) converted.Add(converter(e));
        return converted;
    }

    void Reverse() { Reverse(0, Count()); }
    // Advances the version even for ranges of 0 or 1 elements, where nothing moves.
    void Reverse(int index, int count) {
        CheckRange(index, count);
        std::reverse(items_.begin() + index, items_.begin() + index + count);
        ++version_;
    }
    // The empty comparison makes the main overload order by CompareOrdering.
    void Sort() { Sort(0, Count(), {}); }
    void Sort(const Comparison& comparison) { Sort(0, Count(), comparison); }
    // Sorts a copy and takes it only when the comparison did not fail, so a failing comparison loses
    // nothing; a comparison that is not a consistent ordering gives some order of the same elements.
    void Sort(int index, int count, const Comparison& comparison) {
        CheckRange(index, count);
        // Only the chosen part is copied and sorted; elements outside it keep their places. The
        // sort is stable, so elements that compare equal keep their relative order.
        Storage sorted(items_.begin() + index, items_.begin() + index + count);
        if (comparison)
            std::stable_sort(sorted.begin(), sorted.end(),
                             [&](const T& a, const T& b) { return comparison(a, b) < 0; });
        else
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const T& a, const T& b) { return CompareOrdering(a, b) < 0; });
        std::move(sorted.begin(), sorted.end(), items_.begin() + index);
        ++version_;
    }

    // The untyped list operations: values converted as a cast from a plain object would.
    Boxed GetBoxed(int index) const { return Boxed((*this)[index]); }
    void Set(int index, const Boxed& value) {
        // Checked before converting, so a bad index is reported ahead of a value of the wrong
        // type.
        CheckIndex(index);
        Set(index, UnboxOrThrowCast(value));
    }
    // Returns the index of the new element: adding to a list of 3 gives 3.
    int Add(const Boxed& value) {
        Add(UnboxOrThrowArgument(value));
        return Count() - 1;
    }
    // The conversion runs before the typed Insert checks the index, so here a wrong value is
    // reported first, the reverse of Set.
    void Insert(int index, const Boxed& value) { Insert(index, UnboxOrThrowArgument(value)); }
    // A value of another type is not in the list: nothing is removed.
    void Remove(const Boxed& value) {
        T item{};
        if (Unbox(value, item) == UnboxResult::Converted) Remove(item);
    }
    bool Contains(const Boxed& value) const { return IndexOf(value) >= 0; }
    int IndexOf(const Boxed& value) const {
        T item{};
        // A none that T cannot hold is treated like a value of another type: it is not found, and
        // nothing is raised.
        return Unbox(value, item) == UnboxResult::Converted ? IndexOf(item) : -1;
    }
    void CopyTo(std::span<Boxed> array, int arrayIndex) const {
        if (arrayIndex < 0) CollectionErrors::ThrowRange("arrayIndex");
        if (static_cast<std::size_t>(arrayIndex) + items_.size() > array.size()) CollectionErrors::ThrowArrayTooSmall();
        for (std::size_t i = 0; i < items_.size(); ++i) array[static_cast<std::size_t>(arrayIndex) + i] = Boxed(items_[i]);
    }

    // Bumped by every change; iterators compare it to see whether the list changed under them.
    std::uint64_t Version() const { return version_; }

private:
    // Gives the iterator access to ElementAt, which does no index check of its own.
    friend const_iterator;
    const T& ElementAt(std::size_t index) const { return items_[index]; }

    void CheckIndex(int index) const {
        if (index < 0 || index >= Count()) CollectionErrors::ThrowIndex();
    }
    void CheckRange(int index, int count) const {
        if (index < 0) CollectionErrors::ThrowRange("index");
        if (count < 0) CollectionErrors::ThrowRange("count");
        // Subtracting avoids overflow and also catches an index beyond the end. With 5 elements,
        // index 4 and count 2 leaves 1 < 2 and raises, index 5 with count 0 passes, and index 7
        // with count 0 gives -2 < 0 and raises.
        if (Count() - index < count) CollectionErrors::ThrowInvalidRange();
    }
    // Reports none for a plain-value type and a mismatched type through the same failure, whereas
    // UnboxOrThrowCast raises a different exception for each.
    static T UnboxOrThrowArgument(const Boxed& value) {
        T item{};
        if (Unbox(value, item) != UnboxResult::Converted)
            CollectionErrors::ThrowWrongValueType(value.TypeName(), TypeName::Of<T>());
        return item;
    }
    static T UnboxOrThrowCast(const Boxed& value) {
        T item{};
        switch (Unbox(value, item)) {
        case UnboxResult::Converted: return item;
        case UnboxResult::NoneToValue: throw Engine::NullReferenceException();
        case UnboxResult::WrongType: break;
        }
        throw Engine::InvalidCastException();
    }

    // vector<bool> hands out proxies, not references; a deque of bool gives real ones.
    using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;
    // A deque has neither reserve nor capacity, so code using them must sit behind if constexpr on
    // this flag to compile for bool.
    static constexpr bool kContiguous = !std::is_same_v<T, bool>;

    Storage items_;
    // A new method that alters the elements must advance this, or open iterators will carry on
    // over changed contents. Methods that only adjust capacity leave it alone.
    std::uint64_t version_ = 0;
};

// A list is stored as a JSON array of its elements.
template <class BasicJsonType, class T>
void to_json(BasicJsonType& json, const List<T>& list) {
    // Set up front so that an empty list is stored as an empty array and not as null.
    json = BasicJsonType::array();
    for (const T& item : list) json.push_back(item);
}
template <class BasicJsonType, class T>
void from_json(const BasicJsonType& json, List<T>& list) {
    // Fills a separate list first, so an element that fails to convert leaves the target as it
    // was. The final move assignment advances the target's version.
    List<T> loaded;
    for (const auto& item : json) loaded.Add(item.template get<T>());
    list = std::move(loaded);
}

} // namespace ZEV::Base
