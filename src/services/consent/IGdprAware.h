#pragma once

namespace Kestrom {

// Something that is told when the player gives or withdraws privacy consent.
class IGdprAware {
public:
    virtual ~IGdprAware() = default;

    virtual void GrantGdpr() = 0;
    virtual void RevokeGdpr() = 0;
};

}  // namespace Kestrom
