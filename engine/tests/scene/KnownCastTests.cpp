/*
 * Compares KnownCast with dynamic_cast, whose answer is the measure, over class shapes with
 * several bases and virtual bases. One test repeats the casts over several objects and rounds, so
 * that remembered answers are checked as well as first ones. The other casts while an object is
 * being destroyed, when its dynamic type is that of a base.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/KnownCast.h"

namespace {

using Engine::detail::KnownCast;

struct Root {
    virtual ~Root() = default;
    int root = 0;
};
// Unrelated to Root, so reaching it from a Root* depends on what the complete object is.
struct Side {
    virtual ~Side() = default;
    int side = 1;
};
struct Shared {
    virtual ~Shared() = default;
    int shared = 2;
};
struct A : Root {
    int a = 3;
};
struct B : Root, Side {
    int b = 4;
};
struct C : A, Side {
    int c = 5;
};
struct W : Root, virtual Shared {
    int w = 6;
};
struct X : Side, W {
    int x = 7;
};
// Shared is named here and again through W, but being virtual it occurs once, so a cast to it is
// unambiguous.
struct Y : X, virtual Shared {
    int y = 8;
};

// Casts itself from the destructor of a base with a virtual base: the object's table is then the base's
// within the complete type, where the virtual base sits elsewhere than in a complete base.
struct Probe : Root, virtual Shared {
    // fromDestructor must be set before the object dies, as it is used here without a check.
    // Inside an Outer the dynamic type is already Probe while this runs, so the cast to Side must
    // give null.
    ~Probe() override {
        Root* self = this;
        fromDestructor->push_back(KnownCast<Shared>(self) == dynamic_cast<Shared*>(self));
        fromDestructor->push_back(KnownCast<Side>(self) == dynamic_cast<Side*>(self));
    }
    std::vector<bool>* fromDestructor = nullptr;
};
struct Outer : Side, Probe {
    // Moves the virtual Shared farther from the Probe part than it lies in a complete Probe.
    char pad[40] = {};
};

template <class T>
void ExpectSameAsDynamicCast(Root* from, const std::string& what) {
    EXPECT_EQ(KnownCast<T>(from), dynamic_cast<T*>(from)) << what;
    EXPECT_EQ(KnownCast<const T>(static_cast<const Root*>(from)), dynamic_cast<const T*>(from)) << what;
}

TEST(KnownCastTest, AnswersAsDynamicCastForEveryTypeAndTargetSeenAgain) {
    std::vector<std::unique_ptr<Root>> owned;
    std::vector<std::pair<Root*, std::string>> objects;
    for (int copy = 0; copy < 3; ++copy) {
        owned.push_back(std::make_unique<Root>());
        owned.push_back(std::make_unique<A>());
        owned.push_back(std::make_unique<B>());
        owned.push_back(std::make_unique<C>());
        owned.push_back(std::make_unique<W>());
        owned.push_back(std::make_unique<X>());
        owned.push_back(std::make_unique<Y>());
    }
    for (auto& o : owned) objects.emplace_back(o.get(), typeid(*o).name());
    // A Root seen through each of Y's two Root positions is a different source.
    auto y = std::make_unique<Y>();
    objects.emplace_back(static_cast<W*>(y.get()), "Y through W");
    Root* none = nullptr;
    objects.emplace_back(none, "null");

    for (int round = 0; round < 3; ++round) // the first fills the tables, the rest answer from them
        for (auto& [from, what] : objects) {
            ExpectSameAsDynamicCast<Root>(from, what);
            ExpectSameAsDynamicCast<Side>(from, what);
            ExpectSameAsDynamicCast<Shared>(from, what);
            ExpectSameAsDynamicCast<A>(from, what);
            ExpectSameAsDynamicCast<B>(from, what);
            ExpectSameAsDynamicCast<C>(from, what);
            ExpectSameAsDynamicCast<W>(from, what);
            ExpectSameAsDynamicCast<X>(from, what);
            ExpectSameAsDynamicCast<Y>(from, what);
        }
}

TEST(KnownCastTest, ABaseUnderDestructionIsNotTakenForACompleteOneOfItsType) {
    std::vector<bool> results;
    for (int round = 0; round < 2; ++round) {
        // The complete Probe goes first, so its answer is already known when the Probe inside
        // Outer asks.
        auto complete = std::make_unique<Probe>();
        complete->fromDestructor = &results;
        Root* asRoot = complete.get();
        EXPECT_EQ(KnownCast<Shared>(asRoot), dynamic_cast<Shared*>(asRoot));
        complete.reset();
        auto outer = std::make_unique<Outer>();
        outer->fromDestructor = &results;
        asRoot = outer.get();
        EXPECT_EQ(KnownCast<Side>(asRoot), dynamic_cast<Side*>(asRoot));
        EXPECT_EQ(KnownCast<Shared>(asRoot), dynamic_cast<Shared*>(asRoot));
        outer.reset();
    }
    // Two casts in a destructor, two objects a round and two rounds make 8.
    ASSERT_EQ(results.size(), 8u);
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_TRUE(results[i]) << "cast " << i;
}

} // namespace
