// Grows a uniform list view from empty to 100 and to 10,000 items in one set-up and reports the time
// per item created; the two should stay within 1.2 times of each other (the view's own work per item is
// constant; what grows with the list is the engine's).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/UniformListView.h"

namespace {

class Entry : public Engine::Behaviour, public ZEV::Base::ISetupable<int> {
public:
    int shown = 0;
    void Setup(int value) override { shown = value; }
    ENGINE_DERIVED_FIELDS(Entry, Engine::Behaviour)
};

class EntryList : public Tarsk::Views::UniformListView<int> {};

// The best of `runs` growths, in nanoseconds per item; clearing (and the frame that destroys the
// items) is not timed.
double NanosecondsPerItem(int count, int runs) {
    Engine::Application::ResetForTests();
    auto entry = Engine::SceneObject::CreateUI("entry");
    entry->AddComponent<Entry>();
    Engine::SceneObject::CreateUI("label", entry->transform())->AddComponent<Engine::Image>();
    entry->SetActive(false);
    auto root = Engine::SceneObject::CreateUI("list");
    auto list = root->AddComponent<EntryList>();
    list->itemTemplate = entry;
    list->itemContainer = Engine::SceneObject::CreateUI("container", root->transform());
    std::vector<int> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = i;

    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        list->Setup(values);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, std::chrono::duration<double, std::nano>(elapsed).count() / count);
        list->Setup(std::nullopt);
        Engine::Application::Step(0);
    }
    Engine::Application::ResetForTests();
    return best;
}

} // namespace

int main() {
    // Keep freed memory in the process: otherwise each large run pays the first-touch page faults of
    // memory the allocator gave back, which the small runs never see.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    const double small = NanosecondsPerItem(100, 1000);
    const double large = NanosecondsPerItem(10000, 10);
    std::printf("%-8s %14s\n", "items", "ns/item");
    std::printf("%-8d %14.0f\n", 100, small);
    std::printf("%-8d %14.0f\n", 10000, large);
    const double ratio = large / small;
    std::printf("10,000 / 100: %.2fx (aim: within 1.2x) %s\n", ratio, ratio <= 1.2 ? "ok" : "OVER");
    return EXIT_SUCCESS;
}
