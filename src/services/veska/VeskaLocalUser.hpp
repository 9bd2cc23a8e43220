#pragma once

#include "framework/shell/ALocalUser.hpp"

namespace glisk {

/// The key-value store "veska".
class VeskaLocalUser : public ALocalUser
{
public:
    /// On, and stored as such, when nothing is stored yet.
    bool soundOn();
    /// Written at once: the Back key ends the application without warning.
    void setSoundOn(bool on);

    /// The next of `count` advertisements, in rotation from 0.
    int getIndAds(int count);

protected:
    std::string getNameSO() const override { return "veska"; }
};

} // namespace glisk
