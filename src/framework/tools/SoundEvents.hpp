#pragma once

#include "runtime/events/Event.hpp"

namespace glisk {

class SoundChannelMgr;

class ASoundEvent : public Event
{
public:
    explicit ASoundEvent(EventType type, std::string about = {}) : Event(type), description(std::move(about))
    {}

    std::string toString() const;

    std::string description;
};

class SoundManagerEvent : public ASoundEvent
{
public:
    /// The description is read and the groups are built.
    static constexpr EventType ON_READY = "ON_READY";
    static constexpr EventType ERROR = "error";
    /// A request for sections is done; described by their ids, joined by commas.
    static constexpr EventType COMPLETE = "complete";

    using ASoundEvent::ASoundEvent;
};

class SoundChannelMgrEvent : public ASoundEvent
{
public:
    static constexpr EventType COMPLETE = "complete";
    static constexpr EventType STOP = "stop";

    using ASoundEvent::ASoundEvent;
};

class SoundGroupEvent : public ASoundEvent
{
public:
    static constexpr EventType UPDATE_VOLUME = "update_volume";
    static constexpr EventType STOP = "stop";

    using ASoundEvent::ASoundEvent;
};

class VornSoundEvent : public ASoundEvent
{
public:
    /// One of the sound's channels played to its end. A sound started by a listener follows without a gap.
    static constexpr EventType COMPLETE = "complete";
    /// From a sound or a group.
    static constexpr EventType FADING_COMPLETE = "fading_complete";
    static constexpr EventType SWITCHING_COMPLETE = "switching_complete";
    static constexpr EventType STARTING = "starting";

    explicit VornSoundEvent(EventType type, SoundChannelMgr* ended = nullptr)
        : ASoundEvent(type), channel(ended)
    {}

    /// Set for COMPLETE only.
    SoundChannelMgr* channel;
};

} // namespace glisk
