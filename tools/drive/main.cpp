/*
 * Reads commands from standard input line by line, runs them on one harness and answers each in
 * JSON.
 */
#include "drive/Commands.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/io/Json.hpp"

#include <iostream>

int main(int argc, char** argv)
try {
    using namespace glisk;
    const auto parsed = parseCommandLine(Program::Driver, argc, argv);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const auto& options = std::get<Options>(parsed);
    Log::setVerbose(options.verbose);

    Harness harness(options);
    // The exit status is tested before reading, so no further line is consumed once it is set;
    // endl flushes each answer.
    for (std::string line; !runtime().exitStatus() && std::getline(std::cin, line);)
        std::cout << json::encode(runCommand(harness, line)) << std::endl;
    return runtime().exitStatus().value_or(EXIT_SUCCESS);
} catch (const std::exception& failure) {
    glisk::Log::error("{}", failure.what());
    return EXIT_FAILURE;
}
