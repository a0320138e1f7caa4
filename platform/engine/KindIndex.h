#pragma once

#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform {

class Behaviour;

// The attached behaviours of each class that somebody looks for, kept as behaviours are attached and removed,
// so that finding the active ones of a class costs what that class has instead of a walk over every object.
// A kind's members stay in the order a walk over the scenes would meet them: scene by scene, object by
// object as each scene holds them, an object's behaviours in the order attached.
class KindIndex {
public:
    // The behaviour seen as the class looked for (its address may differ from the behaviour's), or null.
    using Test = void* (*)(Behaviour&);
    struct Member {
        Behaviour* behaviour;
        void* asKind;
    };

    // The members of the class `type`; the first question for a class gathers them from `attached`.
    const std::vector<Member>& Members(const std::type_info& type, Test test, const std::vector<Behaviour*>& attached);

    void Add(Behaviour& behaviour);
    // The behaviour's object is being removed; its members go at the next Sweep.
    void Remove(Behaviour& behaviour);
    // Forgets the members whose objects were removed, while they still exist.
    void Sweep();
    // Objects changed places in the walk (moved to another scene): every kind is put in order again.
    void Reorder();

private:
    struct Kind {
        Test test;
        std::vector<Member> members;
        bool unordered = false;
        bool removals = false;
    };

    const std::vector<size_t>& KindsOfClass(Behaviour& behaviour);
    static bool Before(const Behaviour& a, const Behaviour& b);

    std::vector<Kind> _kinds;
    std::unordered_map<std::type_index, size_t> _kindOfType;
    // What each behaviour class belongs to, worked out once per class (a crowd is thousands of a few classes).
    std::unordered_map<std::type_index, std::vector<size_t>> _kindsOfClass;
};

}  // namespace platform
