#pragma once

namespace glisk {

/// A look that holds something which must be released before it is taken off its container.
class PersistantState
{
public:
    virtual ~PersistantState() = default;

    virtual void destroyState() = 0;
};

} // namespace glisk
