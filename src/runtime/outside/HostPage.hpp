#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

/// The web page around the browser edition.
class HostPage
{
public:
    virtual ~HostPage() = default;

    /// Calls a function of the page and gives its answer at once; unset when it has none.
    virtual Value call(const std::string& function, const Value::List& args) = 0;
};

/// Does nothing, and answers unset, where there is no page.
Value callHostPage(const std::string& function, const Value::List& args = {});

} // namespace glisk
