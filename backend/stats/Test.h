#pragma once
// A sample component of the statistics client: on a physics contact of its object, makeSomeFun builds
// a transaction on a Datapile at the development tracking server (the setting
// "datapileTestTrackingUrl", see LibraryAddresses), commits and sends it.
#include <memory>

#include "backend/stats/Datapile.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"

namespace ZevCommon {

class Test : public Engine::Behaviour, public Engine::ICollisionEnterHandler {
public:
    Test() = default;

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void makeSomeFun();
    // The pile store of the last sample.
    const std::shared_ptr<Datapile>& datapile() const { return datapile_; }

    ENGINE_DECLARE_FIELDS(Test)

private:
    std::shared_ptr<Datapile> datapile_;
};

} // namespace ZevCommon
