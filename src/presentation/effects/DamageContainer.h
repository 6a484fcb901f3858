#pragma once

#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Component.h"

class DamageItem;

// The pool of the quieter kind of damage number, which rises from any object instead of being thrown.
class DamageContainer : public Component {
public:
    static inline Ref<DamageContainer> instance;

    Template itemTemplate;  // of an object with DamageItem

    // No damage shows nothing.
    void Show(SecuredDouble damage, float3 pos, Object* parent);

private:
    void Awake() override { instance = this; }
    DamageItem& FreeItem();
    DamageItem& CreateDamageItem();

    std::vector<Ref<DamageItem>> objs;
};
