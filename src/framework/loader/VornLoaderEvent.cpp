/*
 * Copies the two progress records into the flat fields of an event and writes the event out as
 * text for reading.
 */
#include "framework/loader/VornLoaderEvent.hpp"

#include <fmt/core.h>

namespace glisk {

VornLoaderEvent::VornLoaderEvent(EventType type, std::string about, const FileProgress& current,
                                 const QueueProgress& total)
    : Event(type), description(std::move(about)), currentLoaded(current.loaded), currentTotal(current.total),
      totalLoaded(total.loaded), totalTotal(total.total), filesLoaded(total.filesLoaded),
      nbFiles(total.nbFiles)
{}

std::string VornLoaderEvent::toString() const
{
    std::string details;
    if (type() == PROGRESS || type() == ERROR)
        details = fmt::format(" description=\"{}\"", description);
    // The byte counts follow the description set above, so a progress event shows both;
    // filesLoaded and nbFiles are left out of the text.
    if (type() == PROGRESS)
        details += fmt::format(" currentLoaded={} currentTotal={} totalLoaded={} totalTotal={}",
                               currentLoaded, currentTotal, totalLoaded, totalTotal);
    return fmt::format("[VornLoaderEvent type=\"{}\"{}]", type(), details);
}

} // namespace glisk
