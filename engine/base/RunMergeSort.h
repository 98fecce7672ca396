#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

// A stable merge sort that takes the runs already in order as they come, so a list that is nearly in
// order (last time's order with a few items moved) sorts in about linear time. The working buffers are kept by the caller, so a warm sort allocates nothing. It
// stays within the list and ends with some order of the same items even when `before` is no
// consistent ordering.
template <class T>
class RunMergeSort {
public:
    template <class Before>
    void Sort(std::vector<T>& items, Before&& before) {
        const std::size_t n = items.size();
        if (n < 2) return;
        FindRuns(items, before);
        if (runs_.size() <= 2) return; // one run: already in order
        buffer_.resize(n);
        std::vector<T>* from = &items;
        std::vector<T>* to = &buffer_;
        while (runs_.size() > 2) {
            // Merges neighbouring runs pairwise; a run left over is copied as it is.
            std::size_t kept = 0;
            std::size_t r = 0;
            for (; r + 2 < runs_.size(); r += 2) {
                Merge(*from, *to, runs_[r], runs_[r + 1], runs_[r + 2], before);
                runs_[kept++] = runs_[r];
            }
            if (r + 1 < runs_.size()) {
                std::move(from->begin() + static_cast<std::ptrdiff_t>(runs_[r]),
                          from->begin() + static_cast<std::ptrdiff_t>(runs_[r + 1]),
                          to->begin() + static_cast<std::ptrdiff_t>(runs_[r]));
                runs_[kept++] = runs_[r];
            }
            runs_[kept++] = n;
            runs_.resize(kept);
            std::swap(from, to);
        }
        if (from != &items) std::move(from->begin(), from->end(), items.begin());
    }

private:
    // Run starts, then the end. A strictly descending run is reversed in place (stable: no two of its
    // items are equal).
    template <class Before>
    void FindRuns(std::vector<T>& items, Before& before) {
        const std::size_t n = items.size();
        runs_.clear();
        std::size_t start = 0;
        while (start < n) {
            runs_.push_back(start);
            std::size_t end = start + 1;
            if (end < n && before(items[end], items[start])) {
                while (end < n && before(items[end], items[end - 1])) ++end;
                std::reverse(items.begin() + static_cast<std::ptrdiff_t>(start), items.begin() + static_cast<std::ptrdiff_t>(end));
            } else {
                while (end < n && !before(items[end], items[end - 1])) ++end;
            }
            start = end;
        }
        runs_.push_back(n);
    }

    // Merges [begin, middle) and [middle, end) of `from` into `to`. The leading items of the left run
    // that sort before the right run's first, and the trailing items of the right run that sort after
    // the left run's last, are found by binary search and moved as blocks: runs that barely overlap
    // (an item or two out of place) merge with a few comparisons.
    template <class Before>
    static void Merge(std::vector<T>& from, std::vector<T>& to, std::size_t begin, std::size_t middle, std::size_t end,
                      Before& before) {
        const auto at = [&from](std::size_t i) { return from.begin() + static_cast<std::ptrdiff_t>(i); };
        const auto out = [&to](std::size_t i) { return to.begin() + static_cast<std::ptrdiff_t>(i); };
        // Left items not after the right run's first stay in front (equal items keep their order).
        const std::size_t leftKeep = static_cast<std::size_t>(
            std::upper_bound(at(begin), at(middle), from[middle], before) - at(begin)) + begin;
        // Right items not before the left run's last go at the end.
        const std::size_t rightTail = static_cast<std::size_t>(
            std::lower_bound(at(middle), at(end), from[middle - 1], before) - at(middle)) + middle;
        std::move(at(begin), at(leftKeep), out(begin));
        std::size_t left = leftKeep;
        std::size_t right = middle;
        std::size_t next = leftKeep;
        while (left < middle && right < rightTail) {
            // Equal items keep their order: the left one goes first.
            if (before(from[right], from[left]))
                to[next++] = std::move(from[right++]);
            else
                to[next++] = std::move(from[left++]);
        }
        while (left < middle) to[next++] = std::move(from[left++]);
        while (right < end) to[next++] = std::move(from[right++]);
    }

private:
    std::vector<std::size_t> runs_;
    std::vector<T> buffer_;
};

} // namespace Engine
