/*
 * Ties the game's main clip to its time on the stage. Construction publishes the clip as the
 * current one and as the receiver of menu choices, and reaching the stage runs the loading hook.
 * Leaving the stage undoes both registrations and takes the clip apart. Menu choices arrive by
 * name and end in the virtual hooks that a game overrides.
 */
#include "framework/shell/AMain.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {
namespace {

constexpr int BEFORE_OTHER_HANDLERS = 1;

struct CurrentMain
{
    // An owning reference: the clip stays alive until destroy() clears it or a newer main clip
    // takes its place.
    Ref<AMain> clip;
};

} // namespace

Ref<AMain> AMain::getInstance()
{
    return runtime().state<CurrentMain>().clip;
}

void AMain::construct()
{
    MovieClip::construct();
    runtime().state<CurrentMain>().clip = ref(this);
    Menu::initialize(ref(this));
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &AMain::destroy});
    addEventListener(Event::ADDED_TO_STAGE, {this, &AMain::init});
}

void AMain::init(const Event* event)
{
    loadInQueue();
    // A direct call without an event keeps the listener, so reaching the stage later still runs
    // loadInQueue().
    if (event)
        removeEventListener(Event::ADDED_TO_STAGE, {this, &AMain::init});
}

void AMain::start(const Event* event)
{
    Log::trace("AMain.start {}", event ? event->type() : "null");
}

void AMain::destroy(const Event*)
{
    if (std::exchange(m_destroyed, true))
        return;
    // Clearing the shared reference below could otherwise release the clip while this method is
    // still running.
    retainForFrame(ref(this));
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &AMain::destroy});
    removeEventListener(Event::ADDED_TO_STAGE, {this, &AMain::init});
    runtime().state<CurrentMain>().clip = nullptr;
    shell = nullptr;
    Menu::destroy();
    gotoAndStop(1);
    removeChildren();
}

BitmapGroup AMain::getBmpGroup() const
{
    return {.file = "main" + std::string(ClassScope::LIBRARY_EXTENSION)};
}

void AMain::soundBtn(EventDispatcher& button, bool affect)
{
    // Built anew on each call, so removal relies on two listeners with the same object and method
    // being equal.
    const Listener onClick(this, &AMain::releaseBtn);
    const Listener onOver(this, &AMain::overBtn);
    if (affect) {
        button.addEventListener(MouseEvent::CLICK, onClick, BEFORE_OTHER_HANDLERS);
        button.addEventListener(MouseEvent::MOUSE_OVER, onOver, BEFORE_OTHER_HANDLERS);
    } else {
        button.removeEventListener(MouseEvent::CLICK, onClick);
        button.removeEventListener(MouseEvent::MOUSE_OVER, onOver);
    }
}

bool AMain::runMenuOperation(std::string_view name)
{
    // The lambdas fill in the default arguments: backToMainMenu() gets a null event and exitGame()
    // an empty state.
    static constexpr std::array<Operation<AMain>, 6> OPERATIONS{{
        {"startGame", [](AMain& main) { main.startGame(); }},
        {"backToMainMenu", [](AMain& main) { main.backToMainMenu(); }},
        {"onGameWon", [](AMain& main) { main.onGameWon(); }},
        {"onGameLose", [](AMain& main) { main.onGameLose(); }},
        {"exitGame", [](AMain& main) { main.exitGame(); }},
        {"onTitlecardNext", [](AMain& main) { main.onTitlecardNext(); }},
    }};
    return runFrom(OPERATIONS, *this, name);
}

} // namespace glisk
