/*
 * Gives each number to the first pooled item that is not active in the scene, and adds an item
 * when all are busy. Nothing hands an item back: it counts as free once it has hidden itself or
 * its parent is inactive.
 */
#include "presentation/effects/DamageContainer.h"

#include "presentation/effects/DamageItem.h"

void DamageContainer::Show(SecuredDouble damage, float3 pos, Object* parent) {
    if (damage == 0) return;
    DamageItem& item = FreeItem();
    // The item stays under the parent of its last use, so parent, position and scale are all set
    // anew.
    item.Owner().SetParent(parent);
    item.Owner().SetPosition(pos);
    item.Owner().SetLocalScale(1);
    item.Owner().SetActive(true);
    item.Show(damage);
}

DamageItem& DamageContainer::FreeItem() {
    std::erase(objs, nullptr);  // an item is destroyed with the object that it last rose from
    for (DamageItem* item : objs) {
        if (!item->Owner().ActiveInScene()) return *item;
    }
    return CreateDamageItem();
}

DamageItem& DamageContainer::CreateDamageItem() {
    return *objs.emplace_back(itemTemplate.Instantiate(&Owner()).Get<DamageItem>());
}
