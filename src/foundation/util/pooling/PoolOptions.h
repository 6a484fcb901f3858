#pragma once

#include <vector>

#include "platform/objects/Object.h"

// The copies of one template in a Pool. It keeps every copy it ever made and hands them out oldest first.
class PoolOptions {
public:
    explicit PoolOptions(Template prefab, int count = 1) : prefab(std::move(prefab)), count(count) {}

    Template prefab;
    int count;  // copies made at the start

    void Init(Object& parent);
    Object& Active(float3 position, float rotation);
    void Deactive(Object& copy);
    bool IsActive(const Object& copy) const;

private:
    Object& Make(float3 position, float rotation) const;

    std::vector<Ref<Object>> active;
    std::vector<Ref<Object>> inactive;
    Ref<Object> container;
};
