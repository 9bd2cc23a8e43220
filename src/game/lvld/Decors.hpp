#pragma once

#include "runtime/display/MovieClip.hpp"

#include <optional>

namespace glisk {

class Gmgr;
class Perso;

/// A tree that slides by at the rider's speed, and comes again after a pause. Its frames are labelled "net"
/// and "blur".
class Decors : public MovieClip
{
public:
    /// It starts from where it is drawn.
    void init(const Gmgr& gmgr);
    void doAction();

private:
    void slide(double speed);
    void wait();

    Weak<Perso> m_rider;
    /// The frames left to wait; unset while it slides.
    std::optional<int> m_countdown;
};

} // namespace glisk
