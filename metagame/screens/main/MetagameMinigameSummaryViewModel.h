#pragma once
// The metagame's hunt summary: the hunt summary filled from the backend's result reply (each prey's
// score and stars when it died, its badges and new rank from the reply's entry with its id number,
// the reply's reward), and closed into a fresh main screen.
#include <memory>

#include <google/protobuf/repeated_ptr_field.h>

#include "messages/messages.pb.h"
#include "minigame/flow/MinigameSummaryViewModel.h"

namespace Tarsk::Model {
class PreyModel;
}

namespace Tarsk::ViewModels {

class MetagameMinigameSummaryViewModel : public MinigameSummaryViewModel {
public:
    using PreyDetails = google::protobuf::RepeatedPtrField<::MinigameResultSubmitReply::PreyDetails>;

    MetagameMinigameSummaryViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Model::MinigameModel> minigame,
                                     const ::MinigameResultSubmitReply& reply);

    // The summary line of one prey; the reply's entry is the first with the prey's id number (none:
    // no badges, rank 0). The new rank is held at the 32-bit bounds.
    std::shared_ptr<Model::PreyScoreModel> Create(const Model::PreyModel& preyModel, const PreyDetails& details) const;

protected:
    // A new main screen replaces the summary; the change is not awaited.
    Engine::Task<> EndMinigame() override;

private:
    std::weak_ptr<IContext> gameContext;
};

} // namespace Tarsk::ViewModels
