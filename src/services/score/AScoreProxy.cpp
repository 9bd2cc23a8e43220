/*
 * Turns integers into base-7 text and back, and keeps the proxy constructed last in the runtime's
 * state for getInstance.
 */
#include "services/score/AScoreProxy.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"

#include <charconv>

namespace glisk {
namespace {

constexpr int BASE = 7;

struct CurrentProxy
{
    // A strong reference: the proxy lives on until another takes its place or the state goes.
    Ref<AScoreProxy> proxy;
};

} // namespace

Ref<AScoreProxy> AScoreProxy::getInstance()
{
    return runtime().state<CurrentProxy>().proxy;
}

void AScoreProxy::construct()
{
    EventDispatcher::construct();
    runtime().state<CurrentProxy>().proxy = ref(this);
}

std::string AScoreProxy::encode(int value)
{
    // A 32-bit int takes at most 12 base-7 digits and a sign.
    std::array<char, 16> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value, BASE).ptr};
}

int AScoreProxy::decode(std::string_view text)
{
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), last, value, BASE);
    // Parsing stops at the first foreign character: "128" would give 9 and leave the "8", so the
    // end is checked too.
    if (error != std::errc() || stop != last)
        throw Error("AScoreProxy::decode: \"{}\" is not a base-7 integer", text);
    return value;
}

} // namespace glisk
