#pragma once

#include "runtime/display/Sprite.hpp"

namespace glisk {

class Perso;

/// A ramp, sliding up the slope toward the rider. Outside a run it stays where it is put.
class Rampe : public Sprite
{
public:
    void doAction();
    /// Whether it has gone by. It then waits, hidden, at its start point.
    bool isSpent() const { return m_spent; }
    void destroy();

protected:
    void construct() override;

private:
    Weak<Perso> m_rider;
    bool m_spent = false;
};

} // namespace glisk
