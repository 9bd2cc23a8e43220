/*
 * Forwards a call to the page service, which is looked up anew each time rather than kept.
 */
#include "runtime/outside/HostPage.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/outside/OutsideServices.hpp"

namespace glisk {

Value callHostPage(const std::string& function, const Value::List& args)
{
    HostPage* page = runtime().outside().find<HostPage>();
    return page ? page->call(function, args) : Value();
}

} // namespace glisk
