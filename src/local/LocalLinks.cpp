/*
 * Records the address and takes the conduct as the answer; canOpen() also demands an HTTP address,
 * after recording it.
 */
#include "local/LocalLinks.hpp"

#include "runtime/io/Url.hpp"

namespace glisk {

bool LocalLinks::canOpen(const std::string& address)
{
    return receive("canOpen", Value::list({address})) == Conduct::Answer && url::isHttp(address);
}

bool LocalLinks::open(const std::string& address)
{
    return receive("open", Value::list({address})) == Conduct::Answer;
}

} // namespace glisk
