#include "mvvm/mvvm/WatchRepository.h"

#include <map>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "mvvm/mvvm/SingleWatch.h"

namespace ZEV::MVVM {

namespace {
struct WatchMark {
    Watch watch;
    SingleWatch::SetupWatcher setupWatcher;
};
using MarkKey = std::pair<std::type_index, std::string>;

std::map<MarkKey, WatchMark>& Marks() {
    static std::map<MarkKey, WatchMark> marks;
    return marks;
}
std::unordered_map<const Engine::FieldTable*, std::vector<SingleWatch>>& Lists() {
    static std::unordered_map<const Engine::FieldTable*, std::vector<SingleWatch>> lists;
    return lists;
}
bool IsProperty(const Engine::FieldInfo& member) { return member.role() == Engine::MemberRole::Property; }
} // namespace

void WatchRepository::AddMark(const std::type_info& type, const std::string& name, Watch watch,
                              SingleWatch::SetupWatcher setupWatcher) {
    Marks().insert_or_assign(MarkKey(type, name), WatchMark{std::move(watch), setupWatcher});
}

const std::vector<SingleWatch>& WatchRepository::GetWatchList(const Engine::FieldTable& type) {
    auto found = Lists().find(&type);
    if (found == Lists().end()) {
        // The table is built (and the marks recorded) before its list is made.
        auto list = CreateWatchList(type);
        found = Lists().emplace(&type, std::move(list)).first;
    }
    return found->second;
}

std::vector<SingleWatch> WatchRepository::CreateWatchList(const Engine::FieldTable& type) {
    std::vector<const Engine::FieldTable*> chain;
    for (const Engine::FieldTable* table = &type; table; table = table->base()) chain.insert(chain.begin(), table);

    std::vector<SingleWatch> list;
    for (bool properties : {false, true}) {
        for (const Engine::FieldTable* table : chain) {
            for (const auto& member : table->ownMembers()) {
                if (IsProperty(*member) != properties || member->role() == Engine::MemberRole::Method) continue;
                const auto mark = Marks().find(MarkKey(table->type(), member->name()));
                if (mark == Marks().end()) continue;
                const Watch& watch = mark->second.watch;
                std::string targetName = watch.TargetName().empty() ? member->name() : watch.TargetName();
                list.emplace_back(*Base::ReflectionValue::Create(type, member.get()), watch, std::move(targetName),
                                  mark->second.setupWatcher);
            }
        }
    }
    return list;
}

} // namespace ZEV::MVVM
