#pragma once

#include <memory>
#include <string>

#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Event.h"

// A node of the formula graph. A change is pushed upwards at once through Changed, while values are computed only
// when they are read. Nodes are shared: each keeps its inputs alive, and the graph must have no cycle.
class IParameter : public Tracked, public std::enable_shared_from_this<IParameter> {
public:
    IParameter(const IParameter&) = delete;
    IParameter& operator=(const IParameter&) = delete;
    virtual ~IParameter() = default;

    Event<IParameter&> Changed;

    virtual SecuredDouble Value() const = 0;
    virtual void SetValue(SecuredDouble newValue) = 0;

    virtual const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    virtual std::string Description() const { return Name(); }

protected:
    explicit IParameter(std::string name) : name(std::move(name)) {}

    void RaiseChanged() {
        // A handler may drop the node's last owner.
        const auto held = weak_from_this().lock();
        Changed(*this);
    }

private:
    std::string name;
};

using ParameterPtr = std::shared_ptr<IParameter>;
