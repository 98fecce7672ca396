/*
 * Tests named values that are stored in a ValueLibrary, read through its repositories, and
 * inherited from a chain of base libraries. Values are written to the public dictionaries (floats,
 * ints) and read through the matching accessors (Floats(), Ints()), which look in the library
 * itself before they follow its base. ValueFromRepository sits on top: it holds either a value of
 * its own or the name of one in a bound library. The last test covers loading and saving both as
 * JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ValueFromRepository.h"
#include "core/base/ValueLibrary.h"
#include "engine/base/Exceptions.h"
#include "engine/testing/EngineTest.h"

using namespace ZEV::Base;
using Engine::Object;
using Engine::Ref;
using Names = std::vector<std::string>;

namespace {

class ValueLibraryTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        library = Object::Create<ValueLibrary>();
        base = Object::Create<ValueLibrary>();
    }

    Ref<ValueLibrary> library;
    Ref<ValueLibrary> base;
};

TEST_F(ValueLibraryTest, LookupPrefersTheLibraryThenFollowsTheBaseChain) {
    Ref<ValueLibrary> deepest = Object::Create<ValueLibrary>();
    library->baseLibrary = base;
    base->baseLibrary = deepest;
    base->floats.Set("speed", 2);
    base->floats.Set("onlyBase", 7);
    library->floats.Set("speed", 3);
    deepest->floats.Set("deep", 9);

    EXPECT_EQ(library->Floats().GetValue("speed"), 3);
    EXPECT_EQ(base->Floats().GetValue("speed"), 2);
    EXPECT_EQ(library->Floats().GetValue("onlyBase"), 7);
    // Found two steps down the chain: library, base, deepest.
    EXPECT_EQ(library->Floats().GetValue("deep"), 9);
    // A name found nowhere gives the type's zero value and no error, so a misspelt name cannot be
    // told from a stored zero.
    EXPECT_EQ(library->Floats().GetValue("nowhere"), 0);
    EXPECT_EQ(library->Colors().GetValue("nowhere"), Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(library->Strings().GetValue("nowhere"), "");
    EXPECT_EQ(&library->Floats().BaseRepository()->Library(), base.get());
    EXPECT_EQ(&library->Floats(), &library->Floats()) << "the repository is made once";

    // The repositories read the dictionaries live; a destroyed base ends the chain.
    library->floats.Set("speed", 4);
    EXPECT_EQ(library->Floats().GetValue("speed"), 4);
    Object::DestroyImmediate(base);
    EXPECT_EQ(library->Floats().BaseRepository(), nullptr);
    // The name was stored only in the destroyed base, so the lookup falls back to zero.
    EXPECT_EQ(library->Floats().GetValue("onlyBase"), 0);
}

TEST_F(ValueLibraryTest, FirstStoredEntryOfANameWins) {
    // Adding to data directly bypasses Set, which is how a name can be stored twice. Lookup takes
    // the first entry, LocalValues lists the entries as stored, and AllValues drops the repeat.
    library->ints.data.Add({"twice", 1});
    library->ints.data.Add({"twice", 2});
    EXPECT_EQ(library->Ints().GetValue("twice"), 1);
    EXPECT_EQ(library->Ints().LocalValues(), (Names{"twice", "twice"}));
    EXPECT_EQ(library->Ints().AllValues(), (Names{"twice"}));
}

TEST_F(ValueLibraryTest, AllValuesListsTheDeepestBaseFirstAndEachNameOnce) {
    library->baseLibrary = base;
    base->bools.Set("x", true);
    base->bools.Set("y", true);
    library->bools.Set("y", false);
    library->bools.Set("z", false);

    // The name y keeps the place it got from the base, although the library overrides its value.
    EXPECT_EQ(library->Bools().AllValues(), (Names{"x", "y", "z"}));
    // BaseValues leaves out the library's own entries, so z is missing while y stays, because the
    // base has it too.
    EXPECT_EQ(library->Bools().BaseValues(), (Names{"x", "y"}));
    EXPECT_EQ(library->Bools().LocalValues(), (Names{"y", "z"}));
    EXPECT_EQ(base->Bools().BaseValues(), Names{});
}

TEST_F(ValueLibraryTest, ALoopOfBaseLibrariesEndsAtALibraryAlreadyVisited) {
    library->baseLibrary = base;
    base->baseLibrary = library;
    library->ints.Set("a", 1);
    base->ints.Set("b", 2);

    EXPECT_EQ(library->Ints().GetValue("b"), 2);
    EXPECT_EQ(library->Ints().GetValue("missing"), 0);
    // The walk goes from library to base and stops on meeting library again; listed deepest first,
    // that gives b, then a.
    EXPECT_EQ(library->Ints().AllValues(), (Names{"b", "a"}));
    // Here the walk starts at base and reaches library as its deepest member, so the order is
    // reversed and the library's own name appears among its base values.
    EXPECT_EQ(library->Ints().BaseValues(), (Names{"a", "b"}));

    Ref<ValueLibrary> self = Object::Create<ValueLibrary>();
    // The shortest loop, a library that is its own base, must end as well.
    self->baseLibrary = self;
    EXPECT_EQ(self->Ints().GetValue("missing"), 0);
    EXPECT_EQ(self->Ints().AllValues(), Names{});
}

TEST_F(ValueLibraryTest, ValueFromRepositoryReadsTheLibraryUntilAValueIsWritten) {
    library->floats.Set("known", 1.5f);
    ValueFromRepository<float> field;
    field.useValueFromLibrary = true;
    field.idFromLibrary = "missing";
    // Reading a value without a repository throws, while listing the names gives an empty list.
    EXPECT_THROW(field.Value(), Engine::NullReferenceException) << "no repository yet";
    EXPECT_EQ(field.AllValuesInRepositories(), Names{});

    // The library is passed along with its repository, and the two must belong together; the
    // mismatched pair further down is refused.
    field.SetRepository({library, &library->Floats()});
    EXPECT_EQ(field.Value(), 0);
    field.idFromLibrary = "known";
    EXPECT_EQ(field.Value(), 1.5f);
    EXPECT_EQ(field.AllValuesInRepositories(), Names{"known"});
    EXPECT_THROW(field.SetRepository({base, &library->Floats()}), Engine::ArgumentException)
        << "a repository of another library";

    // A destroyed library reads as none: the field is unbound again.
    Object::DestroyImmediate(library);
    EXPECT_EQ(field.Repository(), nullptr);
    EXPECT_THROW(field.Value(), Engine::NullReferenceException);
    EXPECT_EQ(field.AllValuesInRepositories(), Names{});

    // Writing a value also switches the field off the library, so it can be read again although it
    // is still unbound.
    field.SetValue(5);
    EXPECT_EQ(field.Value(), 5);
    EXPECT_FALSE(field.useValueFromLibrary);
}

TEST_F(ValueLibraryTest, LoadsAndCopiesItsStoredDictionaries) {
    Engine::Fields::FromJsonOverwrite(Engine::Fields::Parse(R"({
        "floats": {"data": [{"key": "speed", "value": 2.5}, {"key": "noValue"}]},
        "colors": {"data": [{"key": "tint", "value": {"r": 1, "g": 0.5, "b": 0, "a": 1}}]},
        "curves": {"data": [{"key": "ramp", "value": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]}}]},
        "vectors2": {"data": [{"key": "offset", "value": {"x": 1, "y": 2}}]}
    })"), *library);

    EXPECT_EQ(library->Floats().GetValue("speed"), 2.5f);
    // An entry without a value is still loaded and its name listed.
    EXPECT_EQ(library->Floats().LocalValues(), (Names{"speed", "noValue"}));
    EXPECT_EQ(library->Colors().GetValue("tint"), Engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(library->Curves().GetValue("ramp").length(), 2);
    EXPECT_EQ(library->Vectors2().GetValue("offset"), Engine::Vector2(1, 2));

    const auto stored = Engine::Fields::ToJson(*library);
    Ref<ValueLibrary> loaded = Object::Create<ValueLibrary>();
    Engine::Fields::FromJsonOverwrite(stored, *loaded);
    // Comparing the JSON of both objects covers every stored dictionary at once, including those
    // not checked above.
    EXPECT_EQ(Engine::Fields::ToJson(*loaded), stored);

    // A number stands where a list is expected, so the load throws; the speed loaded earlier must
    // survive it.
    EXPECT_THROW(Engine::Fields::FromJsonOverwrite(Engine::Fields::Parse(R"({"ints": {"data": 3}})"), *library),
                 Engine::ArgumentException);
    EXPECT_EQ(library->Floats().GetValue("speed"), 2.5f) << "a failed load changes nothing";

    const auto field = Engine::Fields::FromJson<ValueFromRepository<int>>(
        Engine::Fields::Parse(R"({"useValueFromLibrary": true, "idFromLibrary": "level", "value": 3})"));
    EXPECT_TRUE(field.useValueFromLibrary);
    EXPECT_EQ(field.idFromLibrary, "level");
    // The stored member is read directly, since Value() would throw here: the field is set to use
    // a library but has none bound.
    EXPECT_EQ(field.value, 3);
}

} // namespace
