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

    template <class Before>
    static void Merge(std::vector<T>& from, std::vector<T>& to, std::size_t begin, std::size_t middle, std::size_t end,
                      Before& before) {
        std::size_t left = begin;
        std::size_t right = middle;
        std::size_t out = begin;
        while (left < middle && right < end) {
            // Equal items keep their order: the left one goes first.
            if (before(from[right], from[left]))
                to[out++] = std::move(from[right++]);
            else
                to[out++] = std::move(from[left++]);
        }
        while (left < middle) to[out++] = std::move(from[left++]);
        while (right < end) to[out++] = std::move(from[right++]);
    }

private:
    std::vector<std::size_t> runs_;
    std::vector<T> buffer_;
};

} // namespace Engine
