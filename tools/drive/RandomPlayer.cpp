/*
 * Plays the application with random input and throws as soon as it logs an error, fails or traps
 * the player. Each round of play sends one event, runs some frames, may draw a picture and checks
 * the outcome; then it starts the application anew if it has ended, or now and then proves the way
 * out. All choices draw from one generator, so adding, removing or reordering a draw changes
 * everything that follows for a given seed. The Harness is replaced at each start, while the tally
 * and the virtual date carry on.
 */
#include "drive/RandomPlayer.hpp"

#include "drive/Controls.hpp"
#include "drive/RunPlayer.hpp"
#include "game/Gmgr.hpp"
#include "host/Viewport.hpp"
#include "local/StandIn.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/graphics/Renderer.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/outside/OutsideServices.hpp"

#include <algorithm>

namespace glisk {
namespace {

// An average, as each event has one chance in this many.
constexpr int EVENTS_PER_WAY_OUT = 300;
constexpr int EVENTS_PER_PICTURE = 200;
constexpr int MOST_CLICKS_OUT = 300;
constexpr int MOST_CLICKS_OUT_IN_ALL = 3000;
constexpr int FRAMES_PER_CLICK_OUT = 10;
constexpr std::int64_t HOUR_MILLIS = 3'600'000;

// Puts back the state without faults, whatever changeNetwork has set.
void mendNetwork()
{
    runtime().state<Conducts>() = {};
}

// Leaving at the first chance would never end a run, nor get far into a screen. The host page's banner is
// always there, and leaves whatever is under it.
int reluctanceFor(const Ref<DisplayObject>& control)
{
    // A result of N means that a control picked by chance is really clicked once in N times, so 1
    // is no reluctance at all.
    const bool inRun = Gmgr::getInstance() != nullptr;
    if (labelOf(*control).starts_with("PageBanner/"))
        return inRun ? 100 : 10;
    if (inRun && control->name() == "btnBack")
        return 200;
    return leadsOut(control) ? 3 : 1;
}

} // namespace

/// Keeps its renderer from one picture to the next, as a window does.
class RandomPlayer::Screen
{
public:
    void draw()
    {
        const Viewport& viewport = runtime().state<Viewport>();
        const auto [width, height] = viewport.window;
        // The buffer is reused and follows the window, which may differ after a start.
        m_pixels.resize(static_cast<std::size_t>(width) * height);
        m_renderer.render({m_pixels.data(), width, height, width * 4}, viewport.screenToWindow());
    }

private:
    std::vector<std::uint32_t> m_pixels;
    Renderer m_renderer;
};

// The seed is read from m_options, since the parameter has been moved from by then. This needs
// m_options to be declared before m_random.
RandomPlayer::RandomPlayer(Options options) : m_options(std::move(options)), m_random(m_options.seed)
{
    start();
}

// Defined here because Screen is complete only in this file, and destroying its unique_ptr needs
// that.
RandomPlayer::~RandomPlayer() = default;

int RandomPlayer::below(int limit)
{
    // Cuts off the fraction, so a draw of 0.37 with a limit of 20 gives 7. With a limit of 1 it
    // gives 0, which makes oneIn(1) true.
    return static_cast<int>(m_random.next() * limit);
}

// Reaches 5% beyond each edge: on a width of 800, x goes from -40 to 840.
Point RandomPlayer::anywhere()
{
    // A drag reports positions beyond the window.
    const auto along = [this](int length) { return (m_random.next() * 1.1 - 0.05) * length; };
    return {along(runtime().settings().screenWidth), along(runtime().settings().screenHeight)};
}

void RandomPlayer::start()
{
    constexpr const char* LANGUAGES[] = {"en", "fr", "de", "es", "pt", "ja"};
    constexpr ScreenSize SIZES[] = {{800, 500}, {640, 480}, {854, 480}, {1050, 450}};
    // Has to be read before the old application goes. Up to 29 hours are added, so the next start
    // may fall on the next day.
    if (m_app)
        m_epochMillis += m_app->clock().millis() + below(30) * HOUR_MILLIS;
    // The old application is gone before the new one is built, since both would use the one global
    // runtime.
    m_screen.reset();
    m_app.reset();

    // The second kind of name puts an accent, markup and an ampersand wherever the application
    // shows or sends it.
    m_options.player = oneIn(3) ? "Ada" : fmt::format("Cléo <b>& {}", below(20));
    m_options.language = anyOf(LANGUAGES);
    m_options.size = anyOf(SIZES);
    m_options.parameters.set("startingEnergy", oneIn(3) ? "0" : "100");
    // Gives each start a seed of its own. The player's generator took its seed earlier and is not
    // affected.
    ++m_options.seed;
    m_app = std::make_unique<Harness>(m_options, nullptr, m_epochMillis);
    m_screen = std::make_unique<Screen>();
    ++m_tally.starts;
}

void RandomPlayer::step(int frames)
{
    m_app->step(frames);
    m_tally.frames += frames;
}

void RandomPlayer::check()
{
    // The log is cleared at the end of each check, so an error found here came up since the last
    // one.
    if (const auto errors = m_log.lines(Log::Level::Error); !errors.empty())
        throw Error("after {} events: {}", m_tally.events, errors.front());
    // Still running counts as 0, like an ordinary exit, which play answers with a new start.
    if (runtime().exitStatus().value_or(0) != 0)
        throw Error("after {} events the application failed", m_tally.events);
    const auto run = Gmgr::getInstance();
    // A run stays over for many checks. The exchange remembers it and compares it with the one
    // before, so that it is counted once.
    if (run && run->isOver() && std::exchange(m_endedRun, run).lock() != run)
        ++m_tally.runsEnded;
    m_log.clear();
    runtime().outside().takeCalls();
}

void RandomPlayer::play(int events)
{
    for (int i = 0; i < events; ++i) {
        ++m_tally.events;
        sendEvent();
        // Several events often come within one frame, and sometimes none for a long while.
        step(oneIn(200) ? below(400) : oneIn(8) ? below(16) : below(2));
        if (oneIn(EVENTS_PER_PICTURE))
            m_screen->draw();
        // Comes before the restart, so that an error logged on the way to the exit is reported
        // first.
        check();
        if (runtime().exitStatus())
            start();
        else if (oneIn(EVENTS_PER_WAY_OUT))
            proveWayOut();
    }
    // Covers a start or a way out that followed the last event's own check.
    check();
}

void RandomPlayer::sendEvent()
{
    using Action = void (RandomPlayer::*)();
    // The shares add up to 1000, so every draw from 0 to 999 finds an action.
    constexpr std::pair<int, Action> PER_THOUSAND[] = {
        {300, &RandomPlayer::clickControl}, {100, &RandomPlayer::clickAnywhere},
        {250, &RandomPlayer::point},        {120, &RandomPlayer::pressOrRelease},
        {110, &RandomPlayer::ride},         {60, &RandomPlayer::pressKey},
        {30, &RandomPlayer::type},          {25, &RandomPlayer::leaveOrReturn},
        {4, &RandomPlayer::changeNetwork},  {1, &RandomPlayer::end}};
    int draw = below(1000);
    for (const auto& [share, action] : PER_THOUSAND) {
        // A draw of 350 is 50 after the first share and -50 after the second, so it clicks
        // anywhere.
        if ((draw -= share) < 0)
            return (this->*action)();
    }
}

void RandomPlayer::click(const DisplayObject& control)
{
    // Named before the click, which may take the control off its parent, and labelOf needs the
    // parent.
    ++m_tally.clicks[labelOf(control)];
    runtime().input().click(Harness::screenBounds(control).center());
}

void RandomPlayer::clickControl()
{
    const Controls controls = usableControls();
    if (controls.empty())
        return clickAnywhere();
    const auto& control = anyOf(controls);
    if (!oneIn(reluctanceFor(control)))
        return ride();
    // Worked out beforehand, as the click may move or remove the control. The second click, 0 to 3
    // frames later, then hits whatever is there by now.
    const Point place = Harness::screenBounds(*control).center();
    click(*control);
    if (oneIn(8)) {
        step(below(4));
        runtime().input().click(place);
    }
}

void RandomPlayer::clickAnywhere()
{
    runtime().input().click(anywhere());
}

void RandomPlayer::point()
{
    // Aims at a control a third of the time, and otherwise mostly anywhere.
    const Controls controls = oneIn(3) ? usableControls() : Controls();
    if (!controls.empty())
        runtime().input().movePointer(Harness::screenBounds(*anyOf(controls)).center());
    else if (oneIn(20))
        runtime().input().leave();
    else
        runtime().input().movePointer(anywhere());
}

void RandomPlayer::pressOrRelease()
{
    // Presses and releases are not paired, so either may come twice in a row.
    oneIn(2) ? runtime().input().pressPointer() : runtime().input().releasePointer();
}

void RandomPlayer::ride()
{
    using enum RunPlayer::Style;
    // Crash is listed twice to make it twice as likely.
    constexpr RunPlayer::Style STYLES[] = {Perfect, Stumble, Crash, Crash, Idle};
    const auto run = Gmgr::getInstance();
    if (!run)
        return point();
    // A long ride stops where the run ends, to leave what follows to the other events.
    RunPlayer player(*m_app, anyOf(STYLES));
    // Usually at most 19 frames, but one ride in 50 may take up to 1999, which is 80 seconds of
    // virtual time.
    for (int left = below(oneIn(50) ? 2000 : 20); left > 0 && !run->isOver(); --left) {
        player.step();
        // The player steps the application itself, past the step method that counts frames.
        ++m_tally.frames;
    }
}

void RandomPlayer::pressKey()
{
    using Key = KeyboardEvent;
    constexpr int KEYS[] = {Key::BACKSPACE, Key::TAB, Key::ENTER, Key::ENTER, Key::SPACE,
                            Key::END,       Key::UP,  Key::LEFT,  Key::RIGHT, Key::DELETE};
    // A third of the keys are any code from '0' to 'Z', 43 in all.
    const int key = oneIn(3) ? '0' + below('Z' - '0' + 1) : anyOf(KEYS);
    runtime().input().keyDown(key, key);
    // One key in ten stays down.
    if (!oneIn(10))
        runtime().input().keyUp(key, key);
}

void RandomPlayer::type()
{
    // Beside plain words there are a lone blank, characters of several bytes, markup, and a byte
    // that is not valid UTF-8.
    constexpr const char* TEXTS[] = {"WELCOME", "POWDER", "LASTWINTER", "a", " ", "é雪🏂", "<b>&'\"{", "\xFF"};
    runtime().input().type(anyOf(TEXTS));
}

void RandomPlayer::leaveOrReturn()
{
    runtime().setActive(!oneIn(4));
}

void RandomPlayer::changeNetwork()
{
    using enum Conduct;
    constexpr std::pair<const char*, Conduct> FAULTS[] = {
        {"server", Refuse}, {"server", Fail}, {"server", Silent}, {"facebook", Refuse}, {"facebook", Fail}};
    // Mending first means that at most one fault is set at a time. Half of the calls only mend.
    mendNetwork();
    if (oneIn(2)) {
        const auto& [service, conduct] = anyOf(FAULTS);
        runtime().state<Conducts>().set(service, "", conduct);
    }
}

void RandomPlayer::end()
{
    if (oneIn(3))
        runtime().exit();
    else
        runtime().input().keyDown(oneIn(2) ? KeyboardEvent::BACK : KeyboardEvent::HOME);
}

bool RandomPlayer::reachMenu()
{
    // Cleared so that an error message lists the clicks of this try alone.
    m_clicksOut.clear();
    // Closing a pop-up counts as getting somewhere, since pop-ups may wait in a long line, as the gifts of
    // many players do. Screens that lead round in a circle still meet the larger limit.
    for (int stuck = 0, all = 0;
         stuck < MOST_CLICKS_OUT && all < MOST_CLICKS_OUT_IN_ALL && !usablePlayButton(); ++all) {
        Controls controls = usableControls();
        std::erase_if(controls, [](const auto& control) { return control->name() == "btnQuit"; });
        // Four times in five only the controls that lead out are kept, if there are any. The fifth
        // time anything goes, for screens where something else must be clicked first.
        if (std::ranges::any_of(controls, leadsOut) && !oneIn(5))
            std::erase_if(controls, std::not_fn(leadsOut));
        Ref<DisplayObject> clicked;
        if (!controls.empty()) {
            clicked = anyOf(controls);
            ++m_clicksOut[labelOf(*clicked)];
            click(*clicked);
        }
        step(FRAMES_PER_CLICK_OUT);
        check();
        // Counts as progress only when a control that leads out was clicked and no longer shows 10
        // frames later.
        stuck = clicked && leadsOut(clicked) && !Harness::isShown(*clicked) ? 0 : stuck + 1;
    }
    return usablePlayButton() != nullptr;
}

std::string RandomPlayer::clicksOut() const
{
    std::vector<std::pair<std::string, int>> clicks(m_clicksOut.begin(), m_clicksOut.end());
    // Sorts by count, highest first, so the control that was clicked in vain most often heads the
    // message.
    std::ranges::sort(clicks, std::greater(), &std::pair<std::string, int>::second);
    std::string listed;
    for (const auto& [control, times] : clicks)
        listed += fmt::format("{}{} {}", listed.empty() ? "" : ", ", times, control);
    return listed.empty() ? "nothing" : listed;
}

void RandomPlayer::proveWayOut()
{
    // A paused application or a failing network could block the way for reasons that are no fault
    // of the screens, so both are put right first.
    runtime().setActive(true);
    mendNetwork();
    if (!reachMenu())
        throw Error("after {} events no control leads to the main menu; clicked {}", m_tally.events,
                    clicksOut());

    click(*usablePlayButton());
    // Play gets 50 frames, 2 seconds of virtual time, to make the button unusable.
    if (!m_app->stepUntil([] { return !usablePlayButton(); }, 5 * FRAMES_PER_CLICK_OUT))
        throw Error("after {} events the main menu shows, but Play does nothing", m_tally.events);
    // Once in three the way back is not tried, which leaves the random events to go on from behind
    // Play.
    if (!oneIn(3) && !reachMenu())
        throw Error("after {} events no control leads back from Play; clicked {}", m_tally.events,
                    clicksOut());
    ++m_tally.waysOut;
}

} // namespace glisk
