#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

/// Bytes of the file in progress.
struct FileProgress
{
    double loaded = -1;
    double total = -1;
};

/// Bytes and files of a whole load.
struct QueueProgress
{
    double loaded = -1;
    double total = -1;
    double filesLoaded = -1;
    int nbFiles = -1;
};

class VornLoaderEvent : public Event
{
public:
    /// Every frame of a load; describes the file in progress by its name.
    static constexpr EventType PROGRESS = "progress";
    /// After each file; describes it by its registry id.
    static constexpr EventType CURRENT_COMPLETE = "currentComplete";
    /// After the last file; describes all of them by their names, joined by commas.
    static constexpr EventType COMPLETE = "complete";
    static constexpr EventType END = "end";
    /// A file that failed, described by its name, or a refused add.
    static constexpr EventType ERROR = "error";
    /// On the event bus.
    static constexpr EventType LOADINGBAR_READY = "VornLoaderEvent.LOADINGBAR_READY";
    /// On the stage.
    static constexpr EventType FONT_LOADED = "VornLoaderEvent.FONT_LOADED";

    explicit VornLoaderEvent(EventType type, std::string about = {}, const FileProgress& current = {},
                             const QueueProgress& total = {});

    std::string toString() const;

    std::string description;
    double currentLoaded;
    double currentTotal;
    double totalLoaded;
    double totalTotal;
    /// Whole files done, plus the fraction of the one in progress.
    double filesLoaded;
    int nbFiles;
};

} // namespace glisk
