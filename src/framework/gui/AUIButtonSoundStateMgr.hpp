#pragma once

#include "framework/gui/ASoundStateMgr.hpp"

namespace glisk {

/// A button's sound hook. This one is silent; a subclass replaces the two functions.
class AUIButtonSoundStateMgr : public ASoundStateMgr
{
public:
    using Factory = std::function<Ref<AUIButtonSoundStateMgr>()>;

    /// Makes the hook of every new button; while it is empty, buttons have none.
    static Factory& currentClass();

    template <class T>
    static void setCurrentClass()
    {
        currentClass() = [] { return make<T>(); };
    }

    void destroy() override;

    /// The pointer entered the button, or pressed it.
    std::function<void()> askOver = [] {};
    std::function<void()> askDown = [] {};
};

} // namespace glisk
