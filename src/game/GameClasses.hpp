#pragma once

namespace glisk {

class ClassScope;

/// Registers the classes of this layer that symbols build on, or that are created by name.
void defineGameClasses(ClassScope& scope);

} // namespace glisk
