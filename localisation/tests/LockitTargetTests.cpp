/*
 * Checks the component that expands the references in its text and writes the result to the label
 * on the same object. A test usually creates the manager first, because the processor shared by
 * all targets takes its manager at first use. It then instantiates an authored object, or adds a
 * target by hand, and reads the label. The remaining tests cover edit mode, clearing the shared
 * processor, and copies.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/assets/Scenes.h"
#include "localisation/TextLockitTarget.h"
#include "localisation/tests/LocalisationTest.h"

namespace ZEV::LockitManager::Testing {
namespace {

using Mode = LockitManagerMode;
using Engine::PlainText;

class LockitTargetTest : public LocalisationTest {
protected:
    // Create also makes the manager the shared instance, which keeps it alive; tests that drop the
    // returned pointer rely on that.
    static std::shared_ptr<LockitManager> Manager(const LockitMap& lockits, Mode mode = Mode::Production) {
        auto manager = LockitManager::Create(mode, std::make_shared<FixedLanguage>("en"), Source(lockits), nullptr, nullptr);
        Finished(manager->Initialize());
        return manager;
    }

    // An object with a label and a target whose text was authored before the object came into the scene.
    static Engine::Ref<Engine::SceneObject> Authored(const std::string& text) {
        Engine::Ref<Engine::SceneObject> original;
        {
            // Inside this scope the object is only a template, so its target does not show
            // anything before its text is in place.
            Engine::TemplateScope scope;
            original = Engine::SceneObject::CreateUI("label");
            original->AddComponent<PlainText>()->SetText("authored label text");
            auto target = original->AddComponent<TextLockitTarget>();
            // Writes the stored field directly, as loading an authored object would, and so
            // bypasses SetText and its refresh.
            Engine::Fields::FromJsonOverwrite(Engine::Json{{"text", text}}, *target);
        }
        // The copy is made after the scope has ended, so it is a live object whose target fills
        // the label on creation.
        return Engine::Object::Instantiate(original);
    }
};

TEST_F(LockitTargetTest, ShowsTheExpandedTextWhenCreatedAndEachTimeItIsSet) {
    auto manager = Manager({{"HUNT", "Hunt"}, {"START", "Start the {:HUNT}"}});
    auto object = Authored("{:START}!");
    auto label = object->GetComponent<PlainText>();
    auto target = object->GetComponent<TextLockitTarget>();
    // Expansion is nested: "{:START}!" becomes "Start the {:HUNT}!" and then "Start the Hunt!".
    // The target keeps the unexpanded text, so a later refresh can expand it anew.
    EXPECT_EQ(label->text(), "Start the Hunt!");
    EXPECT_EQ(target->Text(), "{:START}!");

    target->SetText("{:HUNT} {:nothing}");
    EXPECT_EQ(label->text(), "Hunt {missing:nothing}");
    EXPECT_EQ(target->Text(), "{:HUNT} {:nothing}");

    // Through the base, as bindings set it.
    Engine::Ref<LockitTarget> base = target;
    base->SetText("{:HUNT");
    EXPECT_EQ(label->text(), "{:HUNT");
}

TEST_F(LockitTargetTest, DoesNotFollowTheManagersReloadByItself) {
    auto manager = Manager({{"HUNT", "Hunt"}});
    auto object = Authored("{:HUNT}");
    auto label = object->GetComponent<PlainText>();
    int reloads = 0;
    manager->reload.Add([&] { ++reloads; });

    manager->SetMode(Mode::Preview);
    EXPECT_EQ(reloads, 1);
    // The label still shows the text of the old mode; whoever changes the mode has to refresh the
    // targets.
    EXPECT_EQ(label->text(), "Hunt");

    object->GetComponent<TextLockitTarget>()->Refresh();
    EXPECT_EQ(label->text(), "{:HUNT}"); // Preview shows the reference itself
}

TEST_F(LockitTargetTest, WithoutALabelTheTextIsOnlyStored) {
    Manager({{"HUNT", "Hunt"}});
    auto object = Engine::SceneObject::CreateUI("no label");
    auto target = object->AddComponent<TextLockitTarget>();
    target->SetText("{:HUNT}");
    EXPECT_EQ(target->Text(), "{:HUNT}");

    // While playing, a label added later is not looked for again.
    auto label = object->AddComponent<PlainText>();
    target->SetText("{:HUNT}.");
    EXPECT_EQ(label->text(), "");
    // LoadTarget looks for the label again, and Refresh then writes the text stored by the last
    // SetText, including its full stop.
    target->LoadTarget();
    target->Refresh();
    EXPECT_EQ(label->text(), "Hunt.");
}

TEST_F(LockitTargetTest, WhileEditingEveryRefreshLooksForTheLabel) {
    Engine::Application::SetIsPlaying(false);
    LockitManager::SetInstance(Manager({{"HUNT", "Hunt"}}));
    auto object = Engine::SceneObject::CreateUI("edited");
    auto target = object->AddComponent<TextLockitTarget>();
    // The label comes after the target here too, but outside play SetText alone finds it, with no
    // call of LoadTarget.
    auto label = object->AddComponent<PlainText>();
    target->SetText("{:HUNT}");
    EXPECT_EQ(label->text(), "Hunt");
}

TEST_F(LockitTargetTest, TheSharedProcessorKeepsTheManagerOfItsFirstUseUntilCleared) {
    // No manager at the first use: texts show as written, also once a manager exists.
    auto object = Authored("{:HUNT}");
    auto label = object->GetComponent<PlainText>();
    auto target = object->GetComponent<TextLockitTarget>();
    EXPECT_EQ(LockitTarget::Processor()->Manager(), nullptr);
    EXPECT_EQ(label->text(), "{:HUNT}");
    auto first = Manager({{"HUNT", "first"}});
    // The processor was made without a manager and keeps that state, so even an explicit refresh
    // leaves the reference as written.
    target->Refresh();
    EXPECT_EQ(label->text(), "{:HUNT}");

    // Clears the manager instance along with the processor, so a new manager must exist before the
    // next use of the processor.
    LockitTarget::Clear();
    EXPECT_EQ(LockitManager::Instance(), nullptr);
    first = Manager({{"HUNT", "first"}});
    const auto processor = LockitTarget::Processor();
    EXPECT_EQ(processor->Manager(), first);
    // The second manager becomes the instance, but the processor stays bound to the first, and so
    // the label below shows "first".
    auto second = Manager({{"HUNT", "second"}});
    EXPECT_EQ(LockitTarget::Processor(), processor);
    target->Refresh();
    EXPECT_EQ(label->text(), "first");
}

TEST_F(LockitTargetTest, CopiesKeepTheTextAndFillTheirOwnLabel) {
    Manager({{"HUNT", "Hunt"}, {"CLOSE", "Close"}});
    auto object = Authored("{:HUNT}");
    auto copy = Engine::Object::Instantiate(object);
    auto copied = copy->GetComponent<TextLockitTarget>();
    EXPECT_EQ(copied->Text(), "{:HUNT}");
    EXPECT_EQ(copy->GetComponent<PlainText>()->text(), "Hunt");

    // Changing the copy must not reach the original's label, which shows that the copied target
    // holds its own label and not the one it was copied with.
    copied->SetText("{:CLOSE}");
    EXPECT_EQ(copy->GetComponent<PlainText>()->text(), "Close");
    EXPECT_EQ(object->GetComponent<PlainText>()->text(), "Hunt");
}

} // namespace
} // namespace ZEV::LockitManager::Testing
