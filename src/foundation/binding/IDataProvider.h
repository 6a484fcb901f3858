#pragma once

#include "platform/objects/Event.h"
#include "platform/reflection/Reflected.h"

// A component that holds one object of data for DataBinders to show, and tells them when it is replaced.
class IDataProvider {
public:
    Event<IDataProvider&, Reflected*> OnDataChangedEvent;

    virtual const TypeInfo& GetDataType() const = 0;
    virtual Reflected* GetData() = 0;  // null while there is none

protected:
    ~IDataProvider() = default;
};
