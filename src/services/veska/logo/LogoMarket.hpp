#pragma once

#include "framework/gui/UIButtonMobile.hpp"

namespace glisk {

/// A button that leads to the game's page in a mobile store, and hides where the game came from one. It
/// does not listen for clicks: the screen that holds it calls onClick().
class LogoMarket : public UIButtonMobile
{
public:
    void setEnableByConfig(const Event* event = nullptr);
    virtual void onClick();

protected:
    void added(const Event* event = nullptr) override;

    /// The setting names the string that holds the store's address.
    static void openStore(std::string_view setting, std::string_view trackedAs);
};

class LogoAndoidMarket : public LogoMarket
{
public:
    void onClick() override { openStore("shopMobileGoogle", "Android GooglePlay"); }
};

class LogoAppStore : public LogoMarket
{
public:
    void onClick() override { openStore("shopMobileApple", "iOS AppStore"); }
};

class LogoBBStore : public LogoMarket
{
public:
    void onClick() override { openStore("shopMobileRIM", "BB AppWorld"); }
};

class LogoWinphoneMarket : public LogoMarket
{
public:
    void onClick() override { openStore("shopMobileMicrosoft", "WinPhone MarketPlace"); }
};

} // namespace glisk
