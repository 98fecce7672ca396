#include "backend/stats/Test.h"

#include "backend/networking/LibraryAddresses.h"
#include "backend/stats/Util.h"

namespace ZevCommon {

void Test::OnCollisionEnter(const Engine::Collision&) { makeSomeFun(); }

void Test::makeSomeFun() {
    datapile_ = std::make_shared<Datapile>(ZEV::Networking::LibraryAddresses::Get("datapileTestTrackingUrl"));
    auto transaction = datapile_->transaction();
    auto family = transaction->ensure("mobile_test", "os_family", {{"name", "Microsoft Windows"}});
    auto os = transaction->ensure("mobile_test", "os", {{"name", "Windows 8!"}, {"os_family_id", family}});
    transaction->insert("mobile_test", "login_event", {{"player_id", 1337}, {"os_id", os}, {"ts", Util::now()}});
    transaction->commit();
    datapile_->send().Forget();
}

} // namespace ZevCommon

// The stored fields of Test's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZevCommon::Test, Engine::Behaviour)
