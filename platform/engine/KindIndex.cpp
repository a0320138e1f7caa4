#include "platform/engine/KindIndex.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace platform {

bool KindIndex::Before(const Behaviour& a, const Behaviour& b) {
    const GameObject& x = a.gameObject();
    const GameObject& y = b.gameObject();
    // Scene order decides first: an object in scene 2 precedes one in scene 5 whatever their own
    // orders.
    if (x._scene->_order != y._scene->_order) return x._scene->_order < y._scene->_order;
    if (x._order != y._order) return x._order < y._order;
    return a._registryIndex < b._registryIndex;
}

const std::vector<KindIndex::Member>& KindIndex::Members(const std::type_info& type, Test test,
                                                         const std::vector<Behaviour*>& attached) {
    auto known = _kindOfType.find(type);
    if (known == _kindOfType.end()) {
        Kind kind{test, {}};
        for (Behaviour* behaviour : attached) {
            if (behaviour == nullptr) continue;
            if (void* asKind = test(*behaviour)) kind.members.push_back({behaviour, asKind});
        }
        kind.unordered = true;
        known = _kindOfType.emplace(type, _kinds.size()).first;
        _kinds.push_back(std::move(kind));
        _kindsOfClass.clear();  // every class may belong to the new kind
    }
    Kind& kind = _kinds[known->second];
    if (kind.unordered) {
        std::sort(kind.members.begin(), kind.members.end(),
                  [](const Member& a, const Member& b) { return Before(*a.behaviour, *b.behaviour); });
        kind.unordered = false;
    }
    return kind.members;
}

const std::vector<size_t>& KindIndex::KindsOfClass(Behaviour& behaviour) {
    // typeid gives the most derived class, so one answer serves every behaviour of that class.
    const std::type_index type(typeid(behaviour));
    if (auto known = _kindsOfClass.find(type); known != _kindsOfClass.end()) return known->second;
    std::vector<size_t> kinds;
    for (size_t i = 0; i < _kinds.size(); ++i) {
        if (_kinds[i].test(behaviour) != nullptr) kinds.push_back(i);
    }
    return _kindsOfClass.emplace(type, std::move(kinds)).first->second;
}

void KindIndex::Add(Behaviour& behaviour) {
    for (size_t index : KindsOfClass(behaviour)) {
        Kind& kind = _kinds[index];
        const Member member{&behaviour, kind.test(behaviour)};
        // New objects come last in their scene, so most members join at the end.
        if (kind.unordered || kind.members.empty() || Before(*kind.members.back().behaviour, behaviour)) {
            // An unordered list takes any newcomer at the end, since the next Members call sorts
            // it.
            kind.members.push_back(member);
            continue;
        }
        // The list is sorted here: with object orders 1, 4 and 9 in one scene, a newcomer at 6
        // goes in before 9.
        auto at = std::upper_bound(kind.members.begin(), kind.members.end(), behaviour,
                                   [](const Behaviour& b, const Member& m) { return Before(b, *m.behaviour); });
        kind.members.insert(at, member);
    }
}

void KindIndex::Remove(Behaviour& behaviour) {
    // Flagging lets one Sweep pass per list clear any number of removals.
    for (size_t index : KindsOfClass(behaviour)) _kinds[index].removals = true;
}

void KindIndex::Sweep() {
    for (Kind& kind : _kinds) {
        if (!kind.removals) continue;
        kind.removals = false;
        // Reads _removed through the member's object, so that object must not have been freed yet.
        std::erase_if(kind.members, [](const Member& m) { return m.behaviour->gameObject()._removed; });
    }
}

void KindIndex::Reorder() {
    for (Kind& kind : _kinds) kind.unordered = true;
}

}  // namespace platform
