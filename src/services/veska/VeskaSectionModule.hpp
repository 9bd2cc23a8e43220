#pragma once

namespace glisk {

/// A pop-up of the browser edition of which only one is open at a time: the shop, the gifts, the slot
/// machine.
class VeskaSectionModule
{
public:
    virtual ~VeskaSectionModule() = default;

    /// True when the section has closed itself, false when it stays open.
    virtual bool askClose() = 0;
};

} // namespace glisk
