#pragma once

#include "framework/templates/VornSprite.hpp"

namespace glisk {

/// Something that a symbol places and gives parameters to (setParameter()), after which init() runs.
/// One made by code is not started: its creator calls an entry point of the subclass.
class VornComponent : public VornSprite
{
public:
    /// True while parameters are being assigned. Every write of false runs init().
    bool componentInspectorSetting() const { return m_componentInspectorSetting; }
    virtual void setComponentInspectorSetting(bool setting)
    {
        m_componentInspectorSetting = setting;
        if (!setting)
            init();
    }

    /// For subclasses that wait for both the stage and init(): the first of the two has come.
    bool isAddedOrInit = false;

protected:
    virtual void init() {}

    void onPlaced() override { setComponentInspectorSetting(false); }

private:
    bool m_componentInspectorSetting = true;
};

} // namespace glisk
