/*
 * Fills a component's marked reference fields with components found in the scene. Assign walks the
 * reflected members, gathers the candidates for each member's scope, and takes the first one that
 * the member can refer to.
 */
#include "foundation/binding/AutoAssignFields.h"

#include <map>

#include "platform/objects/Scene.h"
#include "platform/reflection/TypeInfo.h"

namespace {

using Scope = AutoAssignAttribute::Scope;

// The components in a scope, in the order in which they are tried.
std::vector<Component*> Candidates(const Object& from, Scope scope) {
    if (scope == Scope::Global) return Scene::FindAll<Component>();
    if (scope == Scope::Children) return from.GetAllInChildren<Component>(Among::All);
    // Starts at the object itself and climbs to the root, so the nearest match wins.
    std::vector<Component*> above;
    for (const Object* object = &from; object; object = object->Parent()) {
        for (const auto& component : object->Components()) above.push_back(component.get());
    }
    return above;
}

}  // namespace

void AutoAssignFields::Assign() const {
    // Null both for a missing component and for one without reflection; either way there is
    // nothing to fill.
    Reflected* const target = dynamic_cast<Reflected*>(component.Get());
    if (!target) return;

    std::map<Scope, std::vector<Component*>> candidates;
    for (const MemberInfo& member : target->GetType().Members()) {
        if (!member.autoAssign) continue;
        const Scope scope = member.autoAssign->scope;
        // Each scope is searched once and reused for later members.
        if (!candidates.contains(scope)) candidates[scope] = Candidates(component->Owner(), scope);
        const std::vector<Component*>& pool = candidates[scope];
        const auto found = std::find_if(pool.begin(), pool.end(), [&](Component* c) { return member->CanReferTo(*c); });
        // Without a match the field is set to null, even if it held something before.
        member->ReferTo(target, found == pool.end() ? nullptr : *found);
    }
}
