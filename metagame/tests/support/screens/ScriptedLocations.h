/*
 * Answers location queries from public containers that a test fills directly, so a change shows in
 * the next call. Models, lures and locks are held separately and joined only by id: a lock or a
 * lure list can exist for an id that has no model.
 */
#pragma once
// A location system whose locations, lures per location, locks and equipped location the test sets.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "metagame/tests/support/screens/ScreenFakes.h"

namespace Tarsk::Testing {

class ScriptedLocations : public FakeLocationSystem {
public:
    ScriptedLocations() : FakeLocationSystem("forest") {}

    std::vector<std::shared_ptr<Model::LocationModel>> list;
    std::map<std::string, std::vector<std::shared_ptr<Systems::ILureModel>>> lures;
    std::set<std::string> locked;
    std::string equipped = "forest";

    const std::vector<std::shared_ptr<Model::LocationModel>>& LocationModels() const override { return list; }
    const std::string& EquippedLocationId() const override { return equipped; }
    std::shared_ptr<Model::LocationModel> GetLocationModel(const std::string& identifier) const override {
        // With duplicate ids the model added first wins.
        for (const auto& model : list)
            if (model->Identifier() == identifier) return model;
        throw Engine::KeyNotFoundException(identifier);
    }
    // Throws while `list` holds no model for `equipped`, which is the case at the start, when the
    // list is empty.
    std::shared_ptr<Model::LocationModel> GetEquippedLocationModel() const override { return GetLocationModel(equipped); }
    std::vector<std::shared_ptr<Systems::ILureModel>> GetLocationLureModels(const std::string& identifier) const override {
        auto found = lures.find(identifier);
        return found == lures.end() ? std::vector<std::shared_ptr<Systems::ILureModel>>{} : found->second;
    }
    bool IsLocationLocked(const std::string& identifier) const override { return locked.count(identifier) > 0; }
};

} // namespace Tarsk::Testing
