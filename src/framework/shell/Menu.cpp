/*
 * Takes an animated menu from its opening to the chosen operation. The timeline's hooks switch the
 * stage's quality and admit pointer input only on the idle frame. A button's choice is stored
 * while the closing plays, and passed on when it ends.
 */
#include "framework/shell/Menu.hpp"

#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"

namespace glisk {

namespace {

Weak<MenuReceiver>& sharedReceiver()
{
    return runtime().state<Weak<MenuReceiver>>();
}

} // namespace

void Menu::initialize(const Ref<MenuReceiver>& receiver)
{
    sharedReceiver() = receiver;
}

void Menu::destroy()
{
    Log::trace("menu static destroy");
    sharedReceiver().reset();
}

void Menu::construct()
{
    VornMovieClip::construct();
    // Keeps the buttons dead during the opening, until init() enables them.
    addEventListener(Event::ADDED_TO_STAGE, {this, [this] { setEnabled(false); }});
}

void Menu::onFrameCall(std::string_view hook)
{
    if (hook == "begin")
        begin();
    else if (hook == "init")
        init();
    else if (hook == "end")
        end();
    else
        VornMovieClip::onFrameCall(hook);
}

void Menu::begin(const Ref<MenuReceiver>& receiver)
{
    // Without a stage there is no quality to save, so the timeline is halted instead.
    if (!stage()) {
        stop();
        return;
    }
    // The frame hook passes no receiver, which keeps one set earlier.
    if (receiver)
        m_receiver = receiver;
    m_savedQuality = stage()->quality();
    setQuality(getSQuality());
}

void Menu::init()
{
    stop();
    setEnabled(true);
    setQuality(Q_INIT);
}

void Menu::goLabel(std::string_view label)
{
    m_label = label;
    setEnabled(false);
    setQuality(getSQuality());
    play();
}

void Menu::end()
{
    // Empty if begin() never ran on a stage; the quality is then left alone.
    if (m_savedQuality)
        setQuality(*m_savedQuality);
    stop();
    callLabel();
}

void Menu::callLabel()
{
    // Expired covers both a receiver never set and one that is gone; either falls back to the
    // shared one.
    const auto receiver = (m_receiver.expired() ? sharedReceiver() : m_receiver).lock();
    if (!receiver || m_label.empty())
        return;
    // A label comes from the menu's art, so one that names nothing is a fault of the art, not of the game.
    if (const std::string label = m_label; !receiver->runMenuOperation(label))
        Log::error("The menu {} chose \"{}\", which its receiver does not offer; the choice is ignored",
                   name(), label);
}

StageQuality Menu::getSQuality() const
{
    return qualityNamed(Config::fields().quality);
}

void Menu::setQuality(StageQuality quality)
{
    if (stage())
        stage()->setQuality(quality);
}

} // namespace glisk
