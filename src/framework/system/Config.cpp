/*
 * Keeps the application's settings in the runtime's state, as a struct of typed fields beside a
 * map of free keys. A name is first looked up in one table of member pointers; a match is read or
 * written through the field's own type, and other names go to the map. A second piece of state
 * watches the stage for one object that waits for the pointer's release. That part needs the
 * `stage` field to be set beforehand.
 */
#include "framework/system/Config.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"

#include <algorithm>
#include <variant>

namespace glisk {
namespace {

struct Settings
{
    ConfigFields fields;
    Value keys = Value::map();
};

using Texts = std::vector<std::string>;

// Pairs a setting's name with a pointer to its member. The variant keeps the member's type, so
// std::visit picks the matching read() or write().
struct Field
{
    std::string_view name;
    std::variant<std::string ConfigFields::*, bool ConfigFields::*, int ConfigFields::*,
                 Texts ConfigFields::*, Stage * ConfigFields::*>
        member;
};

// A member of ConfigFields needs a row here to be reached by name. Without one, set() would store
// the value among the free keys and the field would keep its old value.
constexpr Field FIELDS[] = {
    {"version", &ConfigFields::version},
    {"bundleID", &ConfigFields::bundleID},
    {"revision", &ConfigFields::revision},
    {"versionSo", &ConfigFields::versionSo},
    {"mainPath", &ConfigFields::mainPath},
    {"kernelPath", &ConfigFields::kernelPath},
    {"gateway", &ConfigFields::gateway},
    {"language", &ConfigFields::language},
    {"languages", &ConfigFields::languages},
    {"fps", &ConfigFields::fps},
    {"debug", &ConfigFields::debug},
    {"debugGenerateBMC", &ConfigFields::debugGenerateBMC},
    {"dev", &ConfigFields::dev},
    {"transitionDeprecated", &ConfigFields::transitionDeprecated},
    {"quality", &ConfigFields::quality},
    {"stage", &ConfigFields::stage},
    {"onefile", &ConfigFields::onefile},
    {"cleanLoadersStages", &ConfigFields::cleanLoadersStages},
    {"stageUrl", &ConfigFields::stageUrl},
    {"skipFrames", &ConfigFields::skipFrames},
    {"addsBrand", &ConfigFields::addsBrand},
};

const Field* findField(std::string_view name)
{
    const auto found = std::ranges::find(FIELDS, name, &Field::name);
    return found == std::end(FIELDS) ? nullptr : found;
}

template <class T>
Value read(const T& field)
{
    // Null and empty become an unset Value, but false and 0 come back as real values, so a caller
    // can't take them for "never written".
    if constexpr (std::same_as<T, Stage*>)
        return field ? Value::object(ref(field)) : Value();
    else if constexpr (std::is_class_v<T>)
        return field.empty() ? Value() : Value(field);
    else
        return field;
}

/// False when the value cannot take the field's type.
template <class T>
bool write(T& field, const Value& value)
{
    if constexpr (std::same_as<T, std::string>) {
        field = value.toString();
    } else if constexpr (std::same_as<T, bool>) {
        field = value.toBool();
    } else if constexpr (std::same_as<T, int>) {
        field = value.toInt();
    } else if constexpr (std::same_as<T, Texts>) {
        // An unset value is let through, while a set one must be a list. The text "en,fr" for
        // `languages` is refused and the old list stays.
        if (value.isSet() && !value.isList())
            return false;
        field = value.toStrings();
    } else {
        // The cast gives null for an object of another kind, so isSet() tells a wrong object,
        // which is refused, from an unset value, which clears the field.
        const auto stage = as<Stage>(value.toObject());
        if (value.isSet() && !stage)
            return false;
        field = stage.get();
    }
    return true;
}

class ReleaseWatch : public Object
{
public:
    Ref<ReleaseOutsideListener> listener() const { return m_listener.lock(); }

    void begin(Stage& stage, const Ref<ReleaseOutsideListener>& listener)
    {
        // Drops the earlier subscription first, which may be on another stage.
        end();
        m_stage = &stage;
        m_listener = listener;
        for (const EventType type : TYPES)
            stage.addEventListener(type, {this, &ReleaseWatch::onRelease});
    }

    void end()
    {
        m_listener.reset();
        // The exchange leaves m_stage null, so a second end() has nothing to remove.
        if (Stage* stage = std::exchange(m_stage, nullptr)) {
            for (const EventType type : TYPES)
                stage->removeEventListener(type, {this, &ReleaseWatch::onRelease});
        }
    }

private:
    static constexpr EventType TYPES[] = {MouseEvent::MOUSE_UP, Event::MOUSE_LEAVE};

    void onRelease(const Event& event)
    {
        // The strong reference is taken before end() clears the weak one. Ending before the call
        // lets the listener register again from inside onReleaseOutside() without losing the new
        // registration.
        const auto told = listener();
        end();
        if (told)
            told->onReleaseOutside(event);
    }

    // Set exactly while the two events are subscribed.
    Stage* m_stage = nullptr;
    Weak<ReleaseOutsideListener> m_listener;
};

} // namespace

ConfigFields& Config::fields()
{
    return runtime().state<Settings>().fields;
}

Value Config::get(std::string_view name)
{
    if (const Field* field = findField(name))
        return std::visit([](auto member) { return read(fields().*member); }, field->member);
    return runtime().state<Settings>().keys[name];
}

void Config::set(std::string_view name, Value value)
{
    const Field* field = findField(name);
    if (!field)
        runtime().state<Settings>().keys.set(name, std::move(value));
    else if (!std::visit([&](auto member) { return write(fields().*member, value); }, field->member))
        Log::warning("Config::set: a value of the wrong type for \"{}\" is ignored", name);
}

void Config::addReleaseOutsideListener(const Ref<ReleaseOutsideListener>& listener)
{
    if (!fields().stage)
        throw Error("Config::addReleaseOutsideListener: set the stage first");
    auto& watch = runtime().state<ReleaseWatch>();
    // Registering the same object twice gives no warning; a different one replaces the holder,
    // which is not told.
    if (const auto holder = watch.listener(); holder && holder != listener) {
        const auto shown = as<DisplayObject>(holder);
        Log::warning("WARNING : Config::addReleaseOutsideListener : {} was still registered",
                     shown ? shown->toString() : "another object");
    }
    watch.begin(*fields().stage, listener);
}

void Config::removeReleaseOutsideListener(const ReleaseOutsideListener& listener)
{
    auto& watch = runtime().state<ReleaseWatch>();
    // An object that was already replaced can't cancel its successor's registration.
    if (watch.listener().get() == &listener)
        watch.end();
}

} // namespace glisk
