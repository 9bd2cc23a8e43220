/*
 * Keeps the current interpreter in the runtime's state. Constructing one puts it in the slot in
 * place of the one before, expand() sends a text through it and falls back on the source text, and
 * destroyInstance() empties the slot.
 */
#include "framework/lang/ALocalisationInterpreter.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"

namespace glisk {
namespace {

struct CurrentInterpreter
{
    Ref<ALocalisationInterpreter> instance;
};

Ref<ALocalisationInterpreter>& current()
{
    return runtime().state<CurrentInterpreter>().instance;
}

} // namespace

Ref<ALocalisationInterpreter> ALocalisationInterpreter::getInstance()
{
    return current();
}

void ALocalisationInterpreter::destroyInstance()
{
    // The slot is emptied before destroy() runs, so getInstance() already answers null during it,
    // while the local reference keeps the object alive.
    if (const auto interpreter = std::exchange(current(), nullptr))
        interpreter->destroy();
}

std::string ALocalisationInterpreter::expand(std::string_view text)
{
    try {
        if (const auto interpreter = getInstance())
            return interpreter->doInterpretText(text);
    } catch (const std::exception& error) {
        Log::trace("ALocalisationInterpreter: a text is left unexpanded: {}", error.what());
    }
    return std::string(text);
}

std::string ALocalisationInterpreter::doInterpret(std::string_view, const Value&, bool)
{
    return {};
}

std::string ALocalisationInterpreter::doInterpretText(std::string_view, const Value&, bool)
{
    return {};
}

void ALocalisationInterpreter::construct()
{
    Object::construct();
    current() = ref(this);
}

} // namespace glisk
