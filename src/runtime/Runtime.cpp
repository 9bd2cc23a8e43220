/*
 * Owns the state of the running application and drives it frame by frame. The constructor makes
 * the parts, registers the run and loads the symbol libraries; after that the host calls step()
 * until an exit status is set. Singletons are made on demand and kept in order of creation, and
 * those that are systems are also called at frame start and on flush. Teardown goes the other way,
 * with a last flush while everything still exists.
 */
#include "runtime/Runtime.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "runtime/time/Clock.hpp"
#include "runtime/time/Scheduler.hpp"

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fstream>
#include <unordered_map>

namespace glisk {
namespace {

// The one way in to all other state.
Runtime* running = nullptr;

} // namespace

struct Runtime::Parts
{
    // Members are made in the order of their declaration, not of this list, so settings must stay
    // declared before random and assets, and clock before startMillis. The seed and the assets are
    // read from the member because `given` has been moved from by then.
    Parts(RuntimeSettings given, const Clock& givenClock)
        : settings(std::move(given)), clock(givenClock), startMillis(clock.millis()), random(settings.seed),
          assets(settings.assets)
    {}

    ~Parts()
    {
        // What was made later may lean on what was made earlier.
        tasks.clear();
        retained.clear();
        overlay.reset();
        stage.reset();
        // Popped one by one because a vector does not promise to destroy its elements from last to
        // first.
        while (!states.empty())
            states.pop_back();
    }

    RuntimeSettings settings;
    const Clock& clock;
    std::int64_t startMillis;
    Random random;
    Assets assets;
    Ref<ClassScope> classes = make<ClassScope>();
    OutsideServices outside;
    Input input;
    Ref<EventDispatcher> application = make<EventDispatcher>();
    // What the margins and banner leave of the screen: 800 by 500 with side margins of 100, a
    // banner of 50 and a bottom margin of 30 gives a stage of 600 by 420.
    Ref<Stage> stage = make<Stage>(settings.screenWidth - 2 * settings.sideMargin,
                                   settings.screenHeight - settings.bannerHeight - settings.bottomMargin);
    Ref<Stage> overlay = make<Stage>(settings.screenWidth, settings.screenHeight);

    // Owns the states in order of creation. The map and the systems below only point into them, so
    // a state must not be removed while the run goes on.
    std::vector<std::shared_ptr<void>> states;
    std::unordered_map<const std::type_info*, void*> stateByType;
    std::vector<System*> systems;
    std::vector<std::function<void()>> tasks;
    std::vector<Ref<Object>> retained;

    std::int64_t frame = 0;
    bool active = true;
    bool keepAwake = false;
    // Empty until the application is to end; from then on step() does nothing.
    std::optional<int> exitStatus;
};

Runtime::Runtime(RuntimeSettings settings, const Clock& clock)
{
    if (running)
        throw Error("an application is already running; end it before starting another");
    m_parts = std::make_unique<Parts>(std::move(settings), clock);
    // While the parts were being made, runtime() still threw; from here on it works, also for the
    // library loading below.
    running = this;

    stage().setName("stage");
    overlay().setName("overlay");
    stage().setX(m_parts->settings.sideMargin);
    stage().setY(m_parts->settings.bannerHeight);
    classes().define<Sprite>("Sprite");
    classes().define<MovieClip>("MovieClip");
    classes().define<SimpleButton>("SimpleButton");
    for (const auto& [path, bytes] : m_parts->settings.assets) {
        if (path.starts_with("symbols/") && path.ends_with(ClassScope::LIBRARY_EXTENSION))
            runHandler("symbol library",
                       [&, path = path, bytes = bytes] { classes().loadLibrary(bytes, path); });
    }
}

Runtime::~Runtime()
{
    // The systems flush while runtime() still works. The parts are destroyed only after this body,
    // with `running` already null, so during teardown runtime() throws and retainForFrame() keeps
    // nothing.
    flushSystems();
    running = nullptr;
}

Runtime* Runtime::current()
{
    return running;
}

Runtime& runtime()
{
    if (!running)
        throw Error("no application is running");
    return *running;
}

// Keeps the object alive until the end of the current step(), or of the next one when called
// between frames. With no application running, the reference is simply let go.
void retainForFrame(Ref<Object> object)
{
    if (running)
        running->m_parts->retained.push_back(std::move(object));
}

// clang-format off
Stage& Runtime::stage() { return *m_parts->stage; }
Stage& Runtime::overlay() { return *m_parts->overlay; }
EventDispatcher& Runtime::application() { return *m_parts->application; }
Input& Runtime::input() { return m_parts->input; }
ClassScope& Runtime::classes() { return *m_parts->classes; }
Assets& Runtime::assets() { return m_parts->assets; }
OutsideServices& Runtime::outside() { return m_parts->outside; }
Random& Runtime::random() { return m_parts->random; }
const Clock& Runtime::clock() const { return m_parts->clock; }
std::int64_t Runtime::now() const { return m_parts->clock.millis() - m_parts->startMillis; }
const RuntimeSettings& Runtime::settings() const { return m_parts->settings; }
std::int64_t Runtime::frame() const { return m_parts->frame; }
bool Runtime::keepAwake() const { return m_parts->keepAwake; }
void Runtime::setKeepAwake(bool on) { m_parts->keepAwake = on; }
std::optional<int> Runtime::exitStatus() const { return m_parts->exitStatus; }
// clang-format on

void Runtime::setLaunchParameter(std::string_view name, std::string text)
{
    m_parts->settings.launchParameters.set(name, std::move(text));
}

void* Runtime::findState(const std::type_info& type) const
{
    const auto found = m_parts->stateByType.find(&type);
    return found == m_parts->stateByType.end() ? nullptr : found->second;
}

void Runtime::addState(const std::type_info& type, std::shared_ptr<void> state)
{
    // The pointer is that of the T part, because makeState() passes a shared_ptr<T>; state<T>()
    // can therefore cast it straight back even when the object made is of a derived class.
    m_parts->stateByType[&type] = state.get();
    m_parts->states.push_back(std::move(state));
}

void Runtime::throwStateExists(const std::type_info& type)
{
    throw Error("the {} of this run has already been made", type.name());
}

void Runtime::addSystem(System& system)
{
    m_parts->systems.push_back(&system);
}

void Runtime::flushSystems()
{
    // Walks a copy, since a flush may use a state for the first time and so add a system to the
    // list. Such a newcomer is not flushed in this round.
    for (System* system : std::vector(m_parts->systems))
        runHandler("flush", [system] { system->flush(); });
}

void Runtime::step()
{
    if (m_parts->exitStatus)
        return;
    ++m_parts->frame;

    // The tasks are taken out before any system or task runs, so one posted during this frame
    // waits for the next, and a task that posts itself again cannot hold up the frame.
    const auto tasks = std::exchange(m_parts->tasks, {});
    for (System* system : std::vector(m_parts->systems))
        runHandler("frame start", [system] { system->beginFrame(); });
    for (const auto& task : tasks)
        runHandler("posted task", task);
    Scheduler::get().runFrame();
    // Comes after the scheduler, so the hover follows what this frame has changed.
    input().refreshHover();
    // The list is emptied before its objects are let go, so an object retained by a destructor
    // goes into the new list and lasts until the next frame ends.
    std::exchange(m_parts->retained, {});
}

void Runtime::post(std::function<void()> task)
{
    m_parts->tasks.push_back(std::move(task));
}

void Runtime::setActive(bool active)
{
    // Only a change sends an event. The run starts active, so a first setActive(true) does
    // nothing.
    if (std::exchange(m_parts->active, active) == active)
        return;
    application().dispatchEvent(Event(active ? Event::ACTIVATE : Event::DEACTIVATE));
    // Flushing after the event also writes what its handlers have changed.
    if (!active)
        flushSystems();
}

std::int64_t Runtime::memoryInUse()
{
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    // The first figure is read only to reach the second. With 5,000 resident pages of 4,096 bytes
    // the result is 20,480,000; if the file cannot be read it is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::int64_t Runtime::heapInUse()
{
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted in hblkhd alone, so both figures are
    // needed.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#else
    return 0;
#endif
}

void Runtime::releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Runtime::exit(int status)
{
    // The first status stays: an exit(0) after fail() does not hide the failure.
    if (!m_parts->exitStatus)
        m_parts->exitStatus = status;
}

void Runtime::fail(std::string_view reason)
{
    Log::error("{}", reason);
    exit(EXIT_FAILURE);
}

} // namespace glisk
