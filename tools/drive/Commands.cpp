/*
 * Turns one line of text into an action on the running application and a value that tells how it
 * went. runCommand wraps the line in Arguments, carryOut takes the first word to pick a branch,
 * and the branch takes its own arguments from left to right and may add to the answer. Failures
 * are thrown as exceptions and become an answer in one place, at the end, so a branch needs no
 * error handling of its own.
 */
#include "drive/Commands.hpp"

#include "drive/RunPlayer.hpp"
#include "host/Viewport.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/outside/OutsideServices.hpp"

#include <cmath>

namespace glisk {
namespace {

/// Takes a command line apart from left to right.
class Arguments
{
public:
    explicit Arguments(std::string_view line) : m_rest(text::trim(line)) {}

    // Empty when nothing is left, so a missing argument ends in the error of whoever asked for the
    // word.
    std::string word()
    {
        // Without a blank the search gives npos, and substr then takes all that is left. "play
        // crash 25" gives "play" and leaves "crash 25".
        std::string first(m_rest.substr(0, m_rest.find_first_of(" \t")));
        m_rest = text::trim(m_rest.substr(first.size()));
        return first;
    }

    // Blanks inside are kept, so a file name or a typed text may have spaces.
    std::string rest() { return std::string(std::exchange(m_rest, {})); }

    std::string requiredRest(std::string_view what)
    {
        if (m_rest.empty())
            throw Error("{} is missing", what);
        return rest();
    }

    /// The one argument left, as a whole number that is not negative.
    int count()
    {
        const std::string given = rest();
        // The limit on length keeps the value within an int: 999999999 still fits, while ten
        // digits might not.
        if (!text::isDigits(given) || given.size() > 9)
            throw Error("expected a whole number, not \"{}\"", given);
        return toInt(parseNumber(given));
    }

    /// The two arguments left.
    Point point()
    {
        const std::string x = word();
        const std::string y = rest();
        // The sum is finite only when both numbers are, so one test covers both.
        if (y.empty() || !std::isfinite(parseNumber(x) + parseNumber(y)))
            throw Error("expected X and Y");
        return {parseNumber(x), parseNumber(y)};
    }

private:
    std::string_view m_rest;
};

void pressKey(int code)
{
    // Space, Enter and the codes from '0' to 'Z', 48 to 90, also go along as the character.
    // Others, such as an arrow, send 0 for it.
    const bool character =
        code == KeyboardEvent::SPACE || code == KeyboardEvent::ENTER || (code >= '0' && code <= 'Z');
    runtime().input().keyDown(code, character ? code : 0);
    runtime().input().keyUp(code, character ? code : 0);
}

RunPlayer::Style styleNamed(std::string_view name)
{
    using enum RunPlayer::Style;
    // The first entry fixes the type of the list, which lets the others do with bare braces.
    for (const auto& [known, style] :
         {std::pair{"perfect", Perfect}, {"stumble", Stumble}, {"crash", Crash}, {"idle", Idle}}) {
        if (name == known)
            return style;
    }
    throw Error("expected perfect, stumble, crash or idle, not \"{}\"", name);
}

Value tree(const std::string& name)
{
    // No name means the whole screen. A name that is not found gives an empty Value and is not an
    // error.
    if (name.empty())
        return Harness::describeScreen();
    const auto found = Harness::find(name);
    return found ? Harness::describe(*found) : Value();
}

Value calls()
{
    Value list = Value::list();
    for (const OutsideCall& each : runtime().outside().takeCalls())
        list.push(Value::map({{"service", each.service}, {"call", each.call}, {"args", each.args}}));
    return list;
}

void carryOut(Harness& harness, Arguments arguments, Value& answer)
{
    const std::string command = arguments.word();
    if (command == "step") {
        harness.step(arguments.count());
        answer.set("frame", runtime().frame());
    } else if (command == "play") {
        // The style has to be taken in a statement of its own before the count, since count() uses
        // up the whole rest of the line.
        const RunPlayer::Style style = styleNamed(arguments.word());
        RunPlayer(harness, style).step(arguments.count());
        answer.set("frame", runtime().frame());
    } else if (command == "move") {
        // Positions come in window pixels, as `tree` reports them, and input wants those of the
        // runtime's screen.
        runtime().input().movePointer(runtime().state<Viewport>().toScreen(arguments.point()));
    } else if (command == "click") {
        runtime().input().click(runtime().state<Viewport>().toScreen(arguments.point()));
    } else if (command == "key") {
        pressKey(arguments.count());
    } else if (command == "type") {
        runtime().input().type(arguments.requiredRest("TEXT"));
    } else if (command == "deactivate" || command == "activate") {
        runtime().setActive(command == "activate");
    } else if (command == "tree") {
        answer.set("tree", tree(arguments.rest()));
    } else if (command == "calls") {
        answer.set("calls", calls());
    } else if (command == "shot") {
        Harness::shot(arguments.requiredRest("FILE"));
    } else if (command == "sheet") {
        const std::string className = arguments.word();
        Harness::sheet(className, arguments.requiredRest("FILE"));
    } else if (command == "quit") {
        runtime().exit();
    } else {
        throw Error("unknown command \"{}\"", command);
    }
}

} // namespace

Value runCommand(Harness& harness, std::string_view line)
{
    try {
        // A failure drops this answer with whatever was set in it, but what the command did to the
        // application until then stays done.
        Value answer = Value::map({{"ok", true}});
        carryOut(harness, Arguments(line), answer);
        return answer;
    } catch (const std::exception& failure) {
        return Value::map({{"ok", false}, {"error", failure.what()}});
    }
}

} // namespace glisk
