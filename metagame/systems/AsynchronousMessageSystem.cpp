/*
 * Queues messages for the player and shows them one after another by handing each to the system
 * that owns its kind. InitImpl looks up the reward and level-up systems and subscribes to the
 * level-up signal, whose listener only enqueues. Nothing is shown until someone calls
 * ProcessQueue, which takes messages from the front and awaits ShowMessage for each. The
 * processing flag keeps a second call from showing messages alongside the first.
 */
#include "metagame/systems/AsynchronousMessageSystem.h"

#include <exception>
#include <string>

#include "engine/base/Exceptions.h"
#include "game/context/IContext.h"
#include "metagame/systems/LevelUpAsynchronousMessage.h"
#include "metagame/systems/LevelUpSignal.h"
#include "metagame/systems/LevelUpSystem.h"
#include "metagame/systems/RewardAsynchronousMessage.h"

namespace Tarsk::System {

Engine::Task<> AsynchronousMessageSystem::InitImpl() {
    auto context = Context();
    // Without a context both systems stay null and no listener is added; a message shown later
    // then ends in the null checks of ShowMessage.
    if (!context) co_return;
    rewardSystem = context->Get<IRewardSystem>();
    levelUpSystem = context->Get<Systems::LevelUpSystem>();
    // The listener holds a weak pointer so that the signal does not keep this system alive; once
    // the system is gone, a level-up is ignored.
    std::weak_ptr<AsynchronousMessageSystem> weak =
        std::static_pointer_cast<AsynchronousMessageSystem>(shared_from_this());
    context->Signals().Get<Systems::LevelUpSignal>()->AddListener([weak](const ::LevelUpInfo& info) {
        if (auto self = weak.lock()) self->Enqueue(std::make_shared<Model::LevelUpAsynchronousMessage>(info));
    });
}

void AsynchronousMessageSystem::Enqueue(std::shared_ptr<Model::IAsynchronousMessageModel> model) {
    eventQueue.push_back(std::move(model));
}

Engine::Task<> AsynchronousMessageSystem::ProcessQueue() {
    if (eventQueue.empty() || isProcessingMessage) co_return;
    // Keeps the system alive while the coroutine is suspended, as the loop touches its members
    // after each await.
    auto self = shared_from_this();
    // The queue is tested again after each message. With A and B queued and C added while A is on
    // screen, this same call shows A, B and C.
    while (!eventQueue.empty()) {
        isProcessingMessage = true;
        std::shared_ptr<Model::IAsynchronousMessageModel> message = eventQueue.front();
        // Removed before it is shown, so a message that fails is not tried again by the next call.
        eventQueue.pop_front();
        std::exception_ptr failure;
        try {
            auto showing = ShowMessage(std::move(message));
            co_await showing;
        } catch (...) {
            // Held until the flag is cleared; rethrowing straight from here would leave the flag
            // set, and later calls would return at once.
            failure = std::current_exception();
        }
        isProcessingMessage = false;
        if (failure) std::rethrow_exception(failure);
    }
}

Engine::Task<>
AsynchronousMessageSystem::ShowMessage(std::shared_ptr<Model::IAsynchronousMessageModel> message) {
    // Enqueue does not check for null, so a null message is caught only here.
    if (!message) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'message')");
    switch (message->Type()) {
    case Model::AsynchronousMessageType::Reward: {
        // The cast is unchecked and trusts Type(), so a model that returns Reward must be a
        // RewardAsynchronousMessage; the same holds for LevelUp below.
        const auto& reward = static_cast<const Model::RewardAsynchronousMessage&>(*message).Reward();
        if (!rewardSystem)
            throw Engine::NullReferenceException("AsynchronousMessageSystem: there is no reward system");
        if (!reward)
            throw Engine::NullReferenceException(
                "AsynchronousMessageSystem: the reward message has no reward");
        auto showing = rewardSystem->ShowAndClaim(reward->Id());
        co_await showing;
        break;
    }
    case Model::AsynchronousMessageType::LevelUp: {
        const auto& info = static_cast<const Model::LevelUpAsynchronousMessage&>(*message).Proto();
        if (!levelUpSystem)
            throw Engine::NullReferenceException("AsynchronousMessageSystem: there is no level-up system");
        auto showing = levelUpSystem->ShowLevelUp(info);
        co_await showing;
        break;
    }
    // Reached by a type with no case above: a value of 2 gives "Unknown async message type: 2".
    default: {
        std::string text = "Unknown async message type: ";
        text += std::to_string(static_cast<int>(message->Type()));
        throw Engine::ArgumentOutOfRangeException(text);
    }
    }
}

} // namespace Tarsk::System
