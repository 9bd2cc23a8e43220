#pragma once

#include <string>
#include <vector>

namespace glisk {

class ClassScope;

/// Holds a scope against the lists of the classes that the application must be able to create by name.
/// Each that it lacks is given as "List: Class".
std::vector<std::string> findMissingClasses(const ClassScope& scope);

} // namespace glisk
