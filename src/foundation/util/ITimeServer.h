#pragma once

#include "foundation/util/DateTime.h"

namespace Kestrom {

// A source of the true time. It is asked on a worker thread and may block.
class ITimeServer {
public:
    virtual ~ITimeServer() = default;

    // UTC, or the year 1 when there is no answer.
    virtual DateTime GetTime() = 0;
};

}  // namespace Kestrom
