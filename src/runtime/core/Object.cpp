/*
 * Gives factories a way into the protected second phase of construction.
 */
#include "runtime/core/Object.hpp"

namespace glisk {

Object::~Object() = default;

void finishConstruction(Object& object)
{
    object.construct();
}

} // namespace glisk
