#pragma once

#include "framework/utils/StateMgr.hpp"
#include "runtime/display/MovieClip.hpp"

namespace glisk {

/// Makes a container show one of its looks at a time: see StateMgr. After construct() the topmost look is
/// shown; the looks that its symbol placed are gone, and are reached through view().
template <class Base>
class WithStates : public Base
{
public:
    /// Shows a fresh instance of the look of that name. False, with nothing changed, when that look is
    /// already shown or there is none.
    virtual bool setState(std::string_view state)
    {
        m_state = state;
        if (!m_stateMgr->setState(state))
            return false;
        onChangeState();
        return true;
    }

    /// The shown look; null when there is none, or it is not a T.
    template <class T = Sprite>
    Ref<T> view() const
    {
        return m_stateMgr ? m_stateMgr->state<T>() : nullptr;
    }

    Ref<Sprite> getState() const { return view(); }
    /// Throws Error when the shown look is not a clip.
    Ref<MovieClip> getStateClip() const { return m_stateMgr->stateClip(); }
    /// The name last asked for.
    const std::string& getStateToString() const { return m_state; }

    /// Made in construct(). After the full teardown it has no states.
    StateMgr& stateMgr() const { return *m_stateMgr; }

    void addOnChangeListener(const Listener& listener) { m_stateMgr->addOnChangeListener(listener); }
    void removeOnChangeListener(const Listener& listener) { m_stateMgr->removeOnChangeListener(listener); }

protected:
    void construct() override
    {
        Base::construct();
        preParsing();
        m_stateMgr = make<StateMgr>(*this);
    }

    /// Runs while the looks are still children, and before there is a state manager.
    virtual void preParsing() {}
    /// Runs after every switch that setState() makes, and after the change event.
    virtual void onChangeState() {}

    void destroyStates()
    {
        m_stateMgr->flush();
        m_stateMgr->destroy();
    }

private:
    Ref<StateMgr> m_stateMgr;
    std::string m_state;
};

} // namespace glisk
