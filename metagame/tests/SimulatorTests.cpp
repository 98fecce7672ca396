/*
 * Checks which requests are answered on the device by server simulators and which go on to the
 * backend. Simulators placed under a root scene object join the root's list, and a connection
 * system built around that root consults them in joining order before a scripted client sees the
 * request. Members are added before the connection system and its context are built, because their
 * entries are registered during that set-up; signing in follows. Replies coming back from the
 * client, and loaded content, pass through the same members and may be edited. Some tests leave
 * the connection out and call the set-up, simulate and modify steps directly.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/WebRequestTestServer.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/ContentSystem.h"
#include "metagame/simulators/BuyShopItemServerSimulator.h"
#include "metagame/simulators/ComplexServerSimulator.h"
#include "metagame/simulators/ModifyPreyNamesServerSimulator.h"
#include "metagame/simulators/ServerSimulator.h"
#include "metagame/simulators/ServerSimulatorSystem.h"
#include "metagame/simulators/ShowLevelUpServerSimulator.h"
#include "metagame/tests/support/ConnectionTestContext.h"

namespace {

using namespace Tarsk::Systems;
using Tarsk::Code::Simulator::ModifyPreyNamesServerSimulator;
using Tarsk::Code::Simulator::ShowLevelUpServerSimulator;
using Tarsk::Simulator::BuyShopItemServerSimulator;
using Engine::Ref;
using Engine::SceneObject;

// A plain simulator whose entries the test adds.
class PlainSimulator : public ServerSimulator {
public:
    // Has to be assigned before SetupContext, since that is when Register runs and reads it. If
    // left empty, nothing is registered.
    std::function<void(PlainSimulator&)> onRegister;
    // Forwards to the base's registration so that a callback outside the class can add entries.
    template <class TResp, class F> void Modify(F f) { RegisterResponseModify<TResp>(std::move(f)); }

protected:
    void Register() override {
        if (onRegister) onRegister(*this);
    }
};

// A scene simulator whose entries the test adds.
class ScriptedSceneSimulator : public BaseServerSimulator {
public:
    // Used like the callback of the plain simulator: assigned before the set-up and run once for
    // each set-up.
    std::function<void(ScriptedSceneSimulator&)> onRegister;
    template <class TResp, class F> void Modify(F f) { RegisterResponseModify<TResp>(std::move(f)); }
    // An entry is tied to both a request type and a reply type, and a request is only answered
    // when both fit.
    template <class TReq, class TResp, class F> void Simulate(F f) { RegisterResponseSimulate<TReq, TResp>(std::move(f)); }
    ENGINE_DERIVED_FIELDS(ScriptedSceneSimulator, BaseServerSimulator)

protected:
    void Register() override {
        // The base adds the entry that answers reward claims. Leaving this call out would send
        // claims for the simulator's own rewards to the backend. The test's entries come after it.
        BaseServerSimulator::Register();
        if (onRegister) onRegister(*this);
    }
};

// A root in the scene with the connection system consulting it, in a context with a server
// simulator system, the settings and (for content edits) a content system.
class Simulators : public Tarsk::Testing::ConnectionTest {
protected:
    Ref<SceneObject> rootObject;
    Ref<ComplexServerSimulator> root;
    // Filled only when BuildWithRoot is asked for content; otherwise it stays null.
    std::shared_ptr<ContentSystem> content;

    void SetUp() override {
        ConnectionTest::SetUp();
        // The root has to exist before Member is called, as members are made as children of its
        // transform.
        rootObject = SceneObject::Create("Simulators");
        root = rootObject->AddComponent<ComplexServerSimulator>();
    }

    // Being a child of the root object is what makes the new component join the root's list; no
    // explicit AddSimulator call is needed.
    template <class T> Ref<T> Member(const std::string& name) {
        Ref<SceneObject> object = SceneObject::Create(name, rootObject->transform());
        return object->template AddComponent<T>();
    }

    // Call after the members have been added and the settings adjusted: the simulators are set up
    // while the context is created and initialised here.
    void BuildWithRoot(bool withContent = false) {
        auto factory = [this](const ConnectionConfig&, int bufferSize) {
            auto made = std::make_shared<Tarsk::Testing::ScriptedClient>();
            made->outputBufferSize = bufferSize;
            // Each client the connection system asks for is also kept in clients, so the test can
            // inspect what was sent and script the answers.
            clients.push_back(made);
            return made;
        };
        // The same shared root goes to the connection system, which consults it, and to the
        // simulator system, so entries set up through one are seen by the other.
        std::shared_ptr<IServerSimulator> rootSimulator = root.Lock();
        system = std::make_shared<ConnectionSystem>(settings, rootSimulator, factory, overlays);
        context = std::make_shared<Tarsk::Testing::TestContext>();
        // The signal is added whether or not there is a content system, so a context without
        // content has it too.
        context->addSignals = [](Tarsk::Testing::TestContext& c) { c.Signals().Add<ContentLoadedSignal>(); };
        context->addSystems = [this, rootSimulator, withContent](Tarsk::Testing::TestContext& c) {
            c.Add<Project::Settings::GameSettings>(settings.Lock());
            if (withContent) {
                content = std::make_shared<ContentSystem>();
                c.Add<IContentSystem>(content);
            }
            c.Add<IConnectionSystem>(system);
            c.Add<ServerSimulatorSystem>(std::make_shared<ServerSimulatorSystem>(rootSimulator));
        };
        context->Create(nullptr);
        Engine::Task<> init = context->Init();
        // The initialisation must finish without a frame being run. A failed ASSERT leaves only
        // this helper, not the test that called it.
        ASSERT_TRUE(init.IsCompletedSuccessfully());
    }

    static ClaimGrantedItemPackRequest Claim(std::int64_t id) {
        ClaimGrantedItemPackRequest request;
        request.set_id(id);
        return request;
    }
};

TEST_F(Simulators, WithoutMembersEverythingGoesToTheBackendUnchanged) {
    BuildWithRoot();
    SignIn();
    std::vector<std::string> seen;
    // The one reply has to reach both this registered handler and the awaiting caller below.
    system->Register<GetShopOfferReply>([&](const GetShopOfferReply& r) { seen.push_back(r.categories(0).name_id()); });
    auto waiting = system->SendRequestAsync<GetShopOfferReply>(GetShopOfferRequest());
    ASSERT_EQ(Client().SentOf<GetShopOfferRequest>().size(), 1u);
    GetShopOfferReply reply;
    reply.add_categories()->set_name_id("weapons");
    Client().AnswerNext<GetShopOfferRequest>(reply);
    Frames(1);
    ASSERT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(waiting.Result().categories(0).name_id(), "weapons");
    EXPECT_EQ(seen, std::vector<std::string>{"weapons"});
}

TEST_F(Simulators, ClaimsGoToTheMemberThatMadeTheRewardInJoiningOrder) {
    auto a = Member<ScriptedSceneSimulator>("A");
    auto b = Member<ScriptedSceneSimulator>("B");
    BuildWithRoot();
    // The ids come from one counter shared by the members, starting at 100000 here. A takes
    // 100000, then B takes 100001 and 100002, so no two members can claim the same reward.
    EXPECT_EQ(a->CreateReward().id(), 100000);
    EXPECT_EQ(b->CreateReward().id(), 100001);
    EXPECT_EQ(b->CreateCurrencyReward(1, 0).id(), 100002);
    // Each member remembers only the ids it made, and that is how it tells its own rewards from
    // others.
    EXPECT_EQ(a->CreatedRewards(), std::vector<std::int64_t>{100000});
    SignIn();
    // Taken after signing in, so that messages sent by the sign-in do not count.
    const std::size_t before = Client().sent.size();
    auto first = system->SendRequestAsync<ClaimGrantedItemPackReply>(Claim(100000));
    auto second = system->SendRequestAsync<ClaimGrantedItemPackReply>(Claim(100001));
    EXPECT_EQ(Client().sent.size(), before) << "both answered on the device";
    // Neither member made reward 42, so the claim falls through to the client. Nobody answers it
    // there, which is why it is still pending at the end.
    auto foreign = system->SendRequestAsync<ClaimGrantedItemPackReply>(Claim(42));
    ASSERT_EQ(Client().SentOf<ClaimGrantedItemPackRequest>().size(), 1u);
    EXPECT_EQ(Client().SentOf<ClaimGrantedItemPackRequest>()[0]->id(), 42);
    // Twenty steps of 0.02 add up to 0.4 seconds, enough for the answers made on the device to
    // arrive.
    Frames(20, 0.02f);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(foreign.IsCompleted());
    // The root asks A first; A declines a reward it did not make, B answers.
    EXPECT_EQ(root->Simulators().front(), static_cast<IServerSimulator*>(a.get()));
    // A false here means declined, not failed: it lets the root go on to the next member.
    EXPECT_FALSE(a->SimulateResponse<ClaimGrantedItemPackReply>(Claim(100001)));
    EXPECT_TRUE(b->SimulateResponse<ClaimGrantedItemPackReply>(Claim(100001)));
}

TEST_F(Simulators, ARemovedMemberIsNoLongerHeard) {
    auto member = Member<ShowLevelUpServerSimulator>("LevelUp");
    BuildWithRoot();
    SignIn();
    int levelUps = 0;
    system->Register<LevelUpInfo>([&](const LevelUpInfo&) { ++levelUps; });
    // The handler runs inside this call; no frame is needed before the count is checked.
    member->SendLevelUp();
    EXPECT_EQ(levelUps, 1);
    // Read before the removal. The member still remembers this reward afterwards, so the claim
    // below reaches the backend only because the root no longer asks the member.
    const std::int64_t reward = member->CreatedRewards().front();
    root->RemoveSimulator(member.get());
    member->SendLevelUp();
    EXPECT_EQ(levelUps, 1);
    auto claim = system->SendRequestAsync<ClaimGrantedItemPackReply>(Claim(reward));
    EXPECT_EQ(Client().SentOf<ClaimGrantedItemPackRequest>().size(), 1u);
}

// Compares how three kinds of simulator combine several modify entries for one reply type, then
// what a repeated set-up does. The shared calls list records the order and is cleared before each
// new comparison.
TEST_F(Simulators, ModifyResultsAndDoubleSetup) {
    // ServerSimulator: only the first accepting entry, always true.
    PlainSimulator plain;
    std::vector<std::string> calls;
    plain.onRegister = [&](PlainSimulator& s) {
        s.Modify<GetEventsReply>([&](const google::protobuf::Message*, GetEventsReply&) { calls.push_back("p1"); });
        s.Modify<GetEventsReply>([&](const google::protobuf::Message*, GetEventsReply&) { calls.push_back("p2"); });
    };
    // Registering entries needs no context, so null is enough here.
    plain.SetupContext(nullptr);
    GetEventsReply events;
    EXPECT_TRUE(plain.ModifyResponse(nullptr, events));
    // The second entry accepts the same reply type but is not reached, since the plain simulator
    // stops at the first match.
    EXPECT_EQ(calls, std::vector<std::string>{"p1"});

    // BaseServerSimulator: every accepting entry, a false not stopping the next; the AND.
    auto scene = Member<ScriptedSceneSimulator>("Scene");
    calls.clear();
    scene->onRegister = [&](ScriptedSceneSimulator& s) {
        s.Modify<GetEventsReply>([&](const google::protobuf::Message*, GetEventsReply&) {
            calls.push_back("b1");
            return false;
        });
        s.Modify<GetEventsReply>([&](const google::protobuf::Message*, GetEventsReply&) { calls.push_back("b2"); });
    };
    scene->SetupContext(nullptr);
    // The false from b1 makes the whole result false, but b2 still runs.
    EXPECT_FALSE(scene->ModifyResponse(nullptr, events));
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "b2"}));
    GetShopOfferReply shop;
    EXPECT_TRUE(scene->ModifyResponse(nullptr, shop)) << "true with no accepting entry";

    // The root calls every member and ANDs them.
    root->AddSimulator(&plain);
    calls.clear();
    // The scene simulator gives false and the plain one true, so the result is false; p1 in the
    // list shows that the false did not cut the round short.
    EXPECT_FALSE(root->ModifyResponse(nullptr, events));
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "b2", "p1"}));
    root->RemoveSimulator(&plain);

    // A second set-up doubles every entry: the first simulate entry answers, a modify entry runs twice.
    scene->SetupContext(nullptr);
    // The test adds no simulate entry of its own, so each set-up contributes just the base's claim
    // entry: one and one make two.
    EXPECT_EQ(scene->SimulateEntries().size(), 2u);
    calls.clear();
    scene->ModifyResponse(nullptr, events);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "b2", "b1", "b2"}));
    const std::int64_t id = scene->CreateReward().id();
    EXPECT_TRUE(scene->SimulateResponse<ClaimGrantedItemPackReply>(Claim(id)));
}

TEST_F(Simulators, SimulationAcceptsTheExactReplyTypeOnly) {
    auto scene = Member<ScriptedSceneSimulator>("Scene");
    scene->onRegister = [](ScriptedSceneSimulator& s) {
        s.Simulate<GetEventsRequest, GetEventsReply>(
            [](const GetEventsRequest&) -> std::unique_ptr<GetEventsReply> { return std::make_unique<GetEventsReply>(); });
    };
    scene->SetupContext(nullptr);
    EXPECT_TRUE(scene->SimulateResponse<GetEventsReply>(GetEventsRequest()));
    // The request fits the entry, but another reply type is asked for, so it is not answered.
    EXPECT_FALSE(scene->SimulateResponse<GetShopOfferReply>(GetEventsRequest()));
}

TEST_F(Simulators, RewardsAndRankings) {
    auto scene = Member<ScriptedSceneSimulator>("Scene");
    // The first amount is HC and the second SC. An amount of zero adds no entry, so (0, 50) yields
    // a single SC entry, while (10, 1) below yields HC first and then SC.
    GrantedItemPackInfo soft = scene->CreateCurrencyReward(0, 50);
    ASSERT_EQ(soft.currencies_size(), 1);
    EXPECT_EQ(soft.currencies(0).currency(), SC);
    EXPECT_EQ(soft.currencies(0).amount(), 50);
    GrantedItemPackInfo both = scene->CreateCurrencyReward(10, 1);
    ASSERT_EQ(both.currencies_size(), 2);
    EXPECT_EQ(both.currencies(0).currency(), HC);
    EXPECT_EQ(both.currencies(0).amount(), 10);
    EXPECT_EQ(both.currencies(1).currency(), SC);
    EXPECT_EQ(both.currencies(1).amount(), 1);
    EXPECT_EQ(both.source(), GrantedItemPackInfo::OTHER);
    // The reward above took 100000, so this one is the next in the counter.
    EXPECT_EQ(both.id(), 100001);

    struct Case {
        int neighboursTop;
        std::vector<std::int64_t> ranks;
    };
    // Both rows fit a first rank of myRank - neighboursTop / 2 in whole numbers: 20 - 4 / 2 = 18,
    // and 20 - (-3 / 2) = 20 + 1 = 21, because C++ division drops the fraction towards zero. The
    // number of neighbours stays three in both.
    for (const Case& c : {Case{4, {18, 19, 20}}, Case{-3, {21, 22, 23}}}) {
        BaseServerSimulator::RankingInfo ranking;
        ranking.topCount = 3;
        ranking.neighboursTop = c.neighboursTop;
        ranking.myRank = 20;
        ranking.Generate();
        ASSERT_EQ(ranking.top.size(), 3u);
        ASSERT_EQ(ranking.neighbours.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ranking.top[i].rank, i + 1);
            EXPECT_EQ(ranking.top[i].entry.name, "Top " + std::to_string(i + 1));
            // Scores drop by one per place, from 100000 to 99998. The neighbours start again from
            // 100000 below, whatever their ranks are.
            EXPECT_EQ(ranking.top[i].score, 100000.0 - i);
            EXPECT_EQ(ranking.neighbours[i].rank, c.ranks[i]);
            EXPECT_EQ(ranking.neighbours[i].entry.name, "Neighbour " + std::to_string(i + 1));
            EXPECT_EQ(ranking.neighbours[i].score, 100000.0 - i);
        }
        PlayerPublicInfo me;
        me.set_player_id(7);
        // The own entry is put together from two sources: the player comes from the argument, the
        // rank from myRank.
        PlayerRankingPosition proto = ranking.ToProto(me);
        EXPECT_EQ(proto.top(2).entry().name(), "Top 3");
        EXPECT_EQ(proto.self().entry().player_id(), 7);
        EXPECT_EQ(proto.self().rank(), 20);
    }
    BaseServerSimulator::RankingInfo kept;
    kept.topCount = 3;
    // A list that already holds something is left as it is, even though topCount asks for three.
    // The neighbours list is empty and is still filled, so the two are decided separately.
    kept.top.push_back({BaseServerSimulator::PlayerInfo("scene"), 9, 1.0});
    kept.Generate();
    ASSERT_EQ(kept.top.size(), 1u);
    EXPECT_EQ(kept.top[0].entry.name, "scene");
    EXPECT_EQ(kept.neighbours.size(), 3u);
}

// The simulator learns its stock from the shop reply as it passes from the backend to the caller,
// so an offer has to arrive before a purchase can be answered.
TEST_F(Simulators, TheShopSimulatorSellsWhatTheLastOffersListed) {
    auto shop = Member<BuyShopItemServerSimulator>("Shop");
    BuildWithRoot();
    SignIn();
    GetShopOfferReply offer;
    auto* first = offer.add_categories();
    first->add_shop_items()->set_id("a");
    auto* b = first->add_shop_items();
    b->set_id("b");
    b->set_limit(1);
    auto* second = offer.add_categories();
    auto* bPrime = second->add_shop_items();
    // The id b is listed a second time with another limit, to show which of the two counts.
    bPrime->set_id("b");
    bPrime->set_limit(2);
    second->add_shop_items()->set_id("c");
    auto offers = system->SendRequestAsync<GetShopOfferReply>(GetShopOfferRequest());
    Client().AnswerNext<GetShopOfferRequest>(offer);
    Frames(1);
    ASSERT_TRUE(offers.IsCompletedSuccessfully());
    // Four items were listed but b appears twice, so three ids remain.
    EXPECT_EQ(shop->Infos().size(), 3u);

    const std::size_t before = Client().sent.size();
    PurchaseShopItemRequest buy;
    buy.set_id("b");
    auto bought = system->SendRequestAsync<PurchaseShopItemReply>(buy);
    Frames(20, 0.02f);
    ASSERT_TRUE(bought.IsCompletedSuccessfully());
    // The limit is 2, from the later listing of b, so a repeated id overwrites the earlier one.
    EXPECT_EQ(bought.Result().purchased_item().limit(), 2);
    ASSERT_EQ(bought.Result().reward().currencies_size(), 1);
    EXPECT_EQ(bought.Result().reward().currencies(0).currency(), HC);
    EXPECT_EQ(bought.Result().reward().currencies(0).amount(), 999);

    // An unlisted id is not passed on to the backend, unlike a claim for a foreign reward. The
    // task fails at once, without a frame, and reading its result throws the stored exception.
    buy.set_id("zz");
    auto unknown = system->SendRequestAsync<PurchaseShopItemReply>(buy);
    ASSERT_TRUE(unknown.IsFaulted());
    EXPECT_THROW(unknown.Result(), Engine::KeyNotFoundException);
    EXPECT_EQ(Client().sent.size(), before);
}

TEST_F(Simulators, ALevelUpIsInjectedAndItsRewardClaimedOnTheDevice) {
    auto member = Member<ShowLevelUpServerSimulator>("LevelUp");
    BuildWithRoot();
    SignIn();
    std::vector<LevelUpInfo> seen;
    system->Register<LevelUpInfo>([&](const LevelUpInfo& info) { seen.push_back(info); });
    member->SendLevelUp();
    ASSERT_EQ(seen.size(), 1u);
    // This refers into the vector, so it stays valid only while no further level-up is added to
    // seen.
    const LevelUpInfo& info = seen[0];
    EXPECT_EQ(info.level(), 3);
    ASSERT_EQ(info.reward().currencies_size(), 2);
    EXPECT_EQ(info.reward().currencies(0).currency(), HC);
    EXPECT_EQ(info.reward().currencies(0).amount(), 10);
    EXPECT_EQ(info.reward().currencies(1).amount(), 1);
    // The reward carries a booster next to its own currencies, and the booster has its own
    // currencies with SC before HC, the reverse of the reward's order.
    ASSERT_EQ(info.reward().boosters_size(), 1);
    const BoosterInfo& booster = info.reward().boosters(0);
    EXPECT_EQ(booster.booster_id(), "sample_booster");
    ASSERT_EQ(booster.currencies_size(), 2);
    EXPECT_EQ(booster.currencies(0).currency(), SC);
    EXPECT_EQ(booster.currencies(0).amount(), 99);
    EXPECT_EQ(booster.currencies(1).currency(), HC);
    EXPECT_EQ(booster.currencies(1).amount(), 8);
    ASSERT_EQ(booster.drawn_cards_size(), 1);
    EXPECT_EQ(booster.drawn_cards(0).prey_id(), "zombie_big");
    EXPECT_EQ(booster.drawn_cards(0).amount(), 8);

    const std::size_t before = Client().sent.size();
    // The reward's id was handed out by the member itself, so the member recognises the claim and
    // nothing is sent.
    auto claim = system->SendRequestAsync<ClaimGrantedItemPackReply>(Claim(info.reward().id()));
    EXPECT_EQ(Client().sent.size(), before);
    Frames(20, 0.02f);
    EXPECT_TRUE(claim.IsCompletedSuccessfully());
}

TEST_F(Simulators, PreyNamesAreEditedForEveryReaderOfTheContent) {
    auto names = Member<ModifyPreyNamesServerSimulator>("Names");
    names->newName = "renamed";
    BuildWithRoot(true);
    std::shared_ptr<const Tarsk::Content::Model::ContentModel> announced;
    // The signal belongs to the context, so the listener can only be added once BuildWithRoot has
    // made it, and it must be there before the loading starts.
    context->Signals().Get<ContentLoadedSignal>()->AddListener(
        ContentLoadedSignal::Callback([&](const std::shared_ptr<const Tarsk::Content::Model::ContentModel>& m) {
            announced = m;
        }));
    auto loading = content->LoadLocal(R"({"prey":{"boar":{"titleId":"boar_title"},"stag":{"titleId":"stag_title"}}})");
    // Loading takes a number of frames that the test does not fix, so it steps until the task has
    // ended and then checks how it ended.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return loading.IsCompleted(); }));
    ASSERT_TRUE(loading.IsCompletedSuccessfully());
    ASSERT_TRUE(announced);
    // The announced model and the one the system hands out are the same object, so listeners and
    // later readers both see the edited names.
    EXPECT_EQ(announced, content->Content());
    ASSERT_EQ(announced->prey.size(), 2u);
    for (const auto& [id, prey] : announced->prey) EXPECT_EQ(prey.titleId, std::optional<std::string>("renamed")) << id;
    EXPECT_EQ(content->GetPreyContentModel("boar")->titleId, std::optional<std::string>("renamed"));
}

TEST_F(Simulators, SceneMembersJoinWhenEnabledAndLeaveWhenDisabled) {
    auto member = Member<ScriptedSceneSimulator>("Member");
    // Joining happens as the component is added; neither the connection system nor a context has
    // been built at this point.
    ASSERT_EQ(root->Simulators().size(), 1u);
    member->SetEnabled(false);
    EXPECT_TRUE(root->Simulators().empty());
    member->SetEnabled(true);
    EXPECT_EQ(root->Simulators().size(), 1u);

    Ref<SceneObject> elsewhere = SceneObject::Create("Elsewhere");
    // This object is not under the root, so its simulator joins nothing and the count stays at
    // one.
    auto alone = elsewhere->AddComponent<ScriptedSceneSimulator>();
    EXPECT_EQ(root->Simulators().size(), 1u);
    // The collection on the member's own object counts too.
    auto own = rootObject->AddComponent<ScriptedSceneSimulator>();
    EXPECT_EQ(root->Simulators().size(), 2u);
    (void)alone;
    (void)own;
}

TEST_F(Simulators, OutsideDevelopmentNothingIsSimulated) {
    // Has to be set before BuildWithRoot, where it is decided whether the simulators are set up.
    settings->isDev = false;
    auto shop = Member<BuyShopItemServerSimulator>("Shop");
    auto levelUp = Member<ShowLevelUpServerSimulator>("LevelUp");
    auto names = Member<ModifyPreyNamesServerSimulator>("Names");
    names->newName = "renamed";
    BuildWithRoot(true);
    SignIn();
    EXPECT_TRUE(shop->SimulateEntries().empty()) << "the root was never set up";
    PurchaseShopItemRequest buy;
    buy.set_id("b");
    auto bought = system->SendRequestAsync<PurchaseShopItemReply>(buy);
    // With no entries registered, the purchase goes to the client although a shop simulator is a
    // member of the root.
    EXPECT_EQ(Client().SentOf<PurchaseShopItemRequest>().size(), 1u);
    int levelUps = 0;
    system->Register<LevelUpInfo>([&](const LevelUpInfo&) { ++levelUps; });
    levelUp->SendLevelUp();
    EXPECT_EQ(levelUps, 0);
    auto loading = content->LoadLocal(R"({"prey":{"boar":{"titleId":"boar_title"}}})");
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return loading.IsCompleted(); }));
    // The title from the loaded text is kept, so the rename was not applied either.
    EXPECT_EQ(content->GetPreyContentModel("boar")->titleId, std::optional<std::string>("boar_title"));
}

} // namespace
