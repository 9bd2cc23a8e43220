#pragma once

#include "runtime/DeviceFacts.hpp"
#include "runtime/System.hpp"
#include "runtime/core/Value.hpp"
#include "runtime/library/Assets.hpp"

#include <cstdint>
#include <optional>
#include <typeinfo>

namespace glisk {

class ClassScope;
class Clock;
class EventDispatcher;
class Input;
class OutsideServices;
class Random;
class Stage;

struct RuntimeSettings
{
    int screenWidth = 800;
    int screenHeight = 500;
    /// Screen pixels above the stage, kept for a host page's banner.
    int bannerHeight = 0;
    /// The same for the page on each side of the stage, and below it.
    int sideMargin = 0;
    int bottomMargin = 0;
    DeviceFacts device = DeviceFacts::of(DeviceKind::Android);
    /// A map of texts.
    Value launchParameters = Value::map();
    std::string dataDir;
    std::uint64_t seed = 1;
    /// Every library under symbols/ among them is loaded into the application's class scope.
    std::vector<EmbeddedFile> assets;
};

/// The running application: the one owner of all process-wide state. One exists at a time.
class Runtime
{
public:
    static constexpr int FRAME_MILLIS = 40;

    /// The clock must outlive the runtime.
    Runtime(RuntimeSettings settings, const Clock& clock);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Flushes the systems and lets go of everything. No event is sent, so destructors of objects must
    /// not need the runtime.
    ~Runtime();

    /// Null when none is running.
    static Runtime* current();

    Stage& stage();
    /// A plane over the whole screen, above the stage, for what is not part of the application.
    Stage& overlay();
    /// Sends Event::ACTIVATE, Event::DEACTIVATE and every key event.
    EventDispatcher& application();
    Input& input();
    ClassScope& classes();
    Assets& assets();
    OutsideServices& outside();
    Random& random();
    const Clock& clock() const;
    /// The clock's milliseconds since the start.
    std::int64_t now() const;
    const RuntimeSettings& settings() const;
    /// For a host page, which has launch parameters of its own to give.
    void setLaunchParameter(std::string_view name, std::string text);
    const DeviceFacts& device() const { return settings().device; }

    /// The one T of this run, made on first use: the home of singletons and class-level fields. An Object
    /// is made with both phases, and can already be reached from its own construct().
    template <class T>
    T& state()
    {
        if (void* found = findState(typeid(T)))
            return *static_cast<T*>(found);
        return makeState<T, T>();
    }

    /// Makes a D the one T of this run, for a build or a test that needs its own kind of T; state<T>() then
    /// returns it. Throws Error when the T of this run has already been made.
    template <class T, std::derived_from<T> D>
    D& provideState()
    {
        if (findState(typeid(T)))
            throwStateExists(typeid(T));
        return makeState<T, D>();
    }

    /// Runs one frame, without drawing.
    void step();
    /// Frames run so far.
    std::int64_t frame() const;
    /// Runs the task at the start of the next frame.
    void post(std::function<void()> task);

    /// Tells the application that it came to the front or left it.
    void setActive(bool active);
    /// Whether the application asks for the screen to stay on.
    bool keepAwake() const;
    void setKeepAwake(bool on);
    /// Resident memory of the process, in bytes.
    static std::int64_t memoryInUse();
    /// The bytes of the heap that the program holds, without what the allocator keeps free; 0 where that
    /// is unknown.
    static std::int64_t heapInUse();
    /// Gives the pages of freed memory back to the system, which the allocator otherwise keeps. It takes
    /// up to a millisecond, and what is allocated there later costs the time of fresh memory, so it is for
    /// a moment when nothing is drawn, and only when much is kept.
    static void releaseFreedMemory();

    /// Asks the host to end the application; no further frame runs.
    void exit(int status = 0);
    /// Logs why the application cannot go on, and exits with a failure.
    void fail(std::string_view reason);
    std::optional<int> exitStatus() const;

private:
    friend void retainForFrame(Ref<Object> object);
    struct Parts;

    /// Stores the state as a T, so that state<T>() finds its T part.
    template <class T, class D>
    D& makeState()
    {
        const auto made = std::make_shared<D>();
        addState(typeid(T), std::shared_ptr<T>(made));
        if constexpr (std::derived_from<T, System>)
            addSystem(*made);
        if constexpr (std::derived_from<T, Object>)
            finishConstruction(*made);
        return *made;
    }

    void* findState(const std::type_info& type) const;
    void addState(const std::type_info& type, std::shared_ptr<void> state);
    [[noreturn]] static void throwStateExists(const std::type_info& type);
    void addSystem(System& system);
    void flushSystems();

    std::unique_ptr<Parts> m_parts;
};

/// The running application. Throws Error when there is none.
Runtime& runtime();

} // namespace glisk
