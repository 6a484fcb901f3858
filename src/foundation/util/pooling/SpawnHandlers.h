#pragma once

namespace vek::pooling {

// A component of a pooled copy that wants to know when the copy is handed out.
class ISpawnHandler {
public:
    virtual void OnSpawn() = 0;

protected:
    ~ISpawnHandler() = default;
};

// A component of a pooled copy that wants to know when the copy is given back.
class IDespawnHandler {
public:
    virtual void OnDespawn() = 0;

protected:
    ~IDespawnHandler() = default;
};

}  // namespace vek::pooling
