#pragma once

namespace glisk {

/// Registers every creatable class with the running runtime.
void defineApplicationClasses();

/// Puts the application on the stage, which starts it.
void launchApplication();

} // namespace glisk
