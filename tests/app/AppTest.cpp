/*
 * Runs the game frame by frame and reads what its display tree shows. Nearly everything rests on
 * shown(): the waits step until its answer changes and throw at their limit, while click() and
 * textOf() wait first and then act on the object found. A start has to come before stepping,
 * waiting or clicking, because these use the running application without checking for it. Each
 * stop adds the time that was played to the epoch, so a later start in the same test happens later
 * on the clock.
 */
#include "app/AppTest.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "runtime/text/TextField.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {
namespace {

void collectTexts(const DisplayObject& object, std::vector<std::string>& texts)
{
    // An invisible object hides its whole branch, even children that are themselves visible. Texts
    // come in child order, and empty fields are skipped so that they leave no blank lines.
    if (!object.visible())
        return;
    if (const auto* field = dynamic_cast<const TextField*>(&object); field && !field->text().empty())
        texts.push_back(field->text());
    if (const Sprite* container = object.asSprite()) {
        for (const auto& child : container->children())
            collectTexts(*child, texts);
    }
}

} // namespace

AppTest::AppTest()
{
    options.dataDir = dataDir.path();
    options.player = "Ada";
}

void AppTest::TearDown()
{
    // Stopping comes first, so that errors logged while the game shuts down fail the test too.
    stop();
    EXPECT_EQ(takeErrors(), "");
}

void AppTest::start(const std::function<void()>& beforeLaunch)
{
    // The old run has to end before the new one is built, since stopping also moves on the epoch
    // that the new one receives.
    stop();
    app = std::make_unique<Harness>(options, beforeLaunch, epochMillis);
}

void AppTest::startToMenu(const std::function<void()>& beforeLaunch)
{
    start(beforeLaunch);
    waitFor("btnPlay", options.device == DeviceKind::Browser ? LONG_WAIT : PATIENCE);
}

void AppTest::stop()
{
    // The clock goes with the application, so it is read before the reset.
    if (app)
        epochMillis += app->clock().millis();
    app.reset();
}

Ref<DisplayObject> AppTest::shown(std::string_view path)
{
    Ref<DisplayObject> found;
    // For "_Gmgr/mcPlan1", the first name is searched from null and the second inside the object
    // found for the first. Each link has to show, and only the one match found for a name is
    // followed.
    for (const std::string& name : text::split(path, "/")) {
        found = Harness::find(name, found.get());
        if (!found || !Harness::isShown(*found))
            return nullptr;
    }
    return found;
}

Ref<DisplayObject> AppTest::waitFor(std::string_view path, int mostFrames)
{
    if (!app->stepUntil([path] { return shown(path) != nullptr; }, mostFrames))
        throw Error("{} did not show", path);
    return shown(path);
}

void AppTest::waitUntilGone(std::string_view path, int mostFrames)
{
    if (!app->stepUntil([path] { return shown(path) == nullptr; }, mostFrames))
        throw Error("{} did not go away", path);
}

void AppTest::click(std::string_view path, int mostFrames)
{
    const auto reachable = [path] {
        const auto object = shown(path);
        return object && isReachable(*object);
    };
    if (!app->stepUntil(reachable, mostFrames))
        throw Error("{} {}", path, shown(path) ? "shows but takes no click" : "did not show");
    // The click enters as pointer input at the centre of the object's bounds on the screen, not as
    // an event sent to the object. The frame after it lets the game react before the caller looks.
    runtime().input().click(Harness::screenBounds(*shown(path)).center());
    step();
}

std::string AppTest::textOf(std::string_view path)
{
    std::vector<std::string> texts;
    collectTexts(*waitFor(path), texts);
    return text::join(texts, "\n");
}

bool AppTest::isRunMoving(int frames)
{
    // A run has to be under way, because the ground is used without a check for null. Any change
    // in its description counts as movement.
    const auto ground = shown("_Gmgr/mcPlan1");
    const Value before = Harness::describe(*ground);
    step(frames);
    return Harness::describe(*ground) != before;
}

VeskaLoader& AppTest::veska()
{
    return VeskaLoader::getInstance();
}

void AppTest::tell(const std::string& service, const std::string& call, Conduct conduct)
{
    runtime().state<Conducts>().set(service, call, conduct);
}

std::vector<std::string> AppTest::takeCalls()
{
    std::vector<std::string> lines;
    // Arguments follow as JSON, so a call without any reads "page.onShopModuleOpen []".
    for (const OutsideCall& each : runtime().outside().takeCalls())
        lines.push_back(each.service + "." + each.call + " " + json::encode(each.args));
    return lines;
}

std::string AppTest::takeErrors()
{
    std::string errors = text::join(log.lines(Log::Level::Error), "\n");
    // This empties the whole log, so warnings and other lines from before are gone for later
    // checks as well.
    log.clear();
    return errors;
}

} // namespace glisk
