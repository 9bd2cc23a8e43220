#pragma once

namespace glisk {

class UIContener;

/// A look of a module: a transition, or its interactive look.
class UIState
{
public:
    virtual ~UIState() = default;

    virtual void setContener(UIContener* contener) = 0;
    virtual void destroy() = 0;
};

} // namespace glisk
