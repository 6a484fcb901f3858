#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/objects/Component.h"

class Pool;

// The scene's pools, by the names of their objects.
class ObjectPoolManager : public Component {
public:
    // Found in the scene, so it need not have woken yet.
    static ObjectPoolManager* Instance();

    void AddNewPool(Pool& pool);
    Pool* Find(std::string_view name) const;

private:
    static inline Ref<ObjectPoolManager> instance;

    std::map<std::string, Ref<Pool>, std::less<>> pools;
};
