#pragma once

#include "framework/gui/UIContener.hpp"
#include "framework/gui/UIState.hpp"
#include "framework/templates/PersistantState.hpp"

namespace glisk {

/// The base of a module's interactive look, "interS". Its clips start stopped.
class UIInteractiveState : public Sprite, public UIState, public PersistantState
{
public:
    /// Fills the look. The base sends UIInteractiveStateEvent::INITIALIZE on the event bus.
    virtual void initialize(const Value& datas = {});

    /// Its module calls it after every request for a state, so more than once.
    void setContener(UIContener* contener) override { m_contener = ref(contener); }
    /// Its owner; null before setContener(), after teardown, and when the owner is not a T.
    template <class T = UIContener>
    Ref<T> contener() const
    {
        return as<T>(m_contener.lock());
    }

    /// Switches pointer input for it and all that it holds.
    virtual void setEnabled(bool enabled) { setPointerInput(enabled); }

    /// What a module calls when it closes. An override calls its base last: that takes the children away.
    void destroy() override { destroyState(); }
    /// What every way of going ends in, possibly more than once: forgets the owner, tears the children down
    /// and detaches the look.
    void destroyState() override;
    /// Whether its children have been torn down, so that a late answer has nothing to fill.
    bool isCleaned() const { return m_cleaned; }

    const std::string& hashId() const { return m_hashId; }

protected:
    void construct() override;

    virtual void cleanChildren();

private:
    Weak<UIContener> m_contener;
    std::string m_hashId;
    bool m_cleaned = false;
};

} // namespace glisk
