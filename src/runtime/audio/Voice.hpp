#pragma once

#include "runtime/audio/SoundTransform.hpp"
#include "runtime/audio/VorbisStream.hpp"

#include <array>

namespace glisk {

/// The mixer's side of a channel: a sound laid out on the timeline, with the changes planned for it.
/// The mixer's lock guards it; only the main thread moves its start and end, and may read them freely.
class Voice
{
public:
    /// Changes of level are spread over 5 ms, so that they do not click.
    static constexpr SampleTime RAMP = 220;

    struct Clip
    {
        std::string_view oggBytes;
        SampleTime length = 0;
        /// Where the first pass starts.
        SampleTime offset = 0;
        int passes = 1;
    };

    Voice(const Clip& clip, SampleTime start, const SoundTransform& transform);

    SampleTime end() const { return m_end; }
    /// The place within the sound at a time of the timeline.
    SampleTime positionAt(SampleTime time) const;

    /// Replaces the changes planned for that time or later.
    void changeAt(SampleTime time, const SoundTransform& transform);
    void cutAt(SampleTime time);
    void fadeOutAt(SampleTime time);

    /// Adds its part of the stretch that begins at `time` to interleaved samples.
    void mixInto(std::span<float> samples, SampleTime time);
    /// Lets time pass unheard.
    void skipTo(SampleTime time);
    /// Frees the decoder, which a channel that somebody still holds has no more use for.
    void release() { m_stream.reset(); }

private:
    /// Left to left, left to right, right to left, right to right.
    using Gains = std::array<float, 4>;

    struct Change
    {
        SampleTime time;
        Gains gains;
    };

    static Gains gainsOf(const SoundTransform& transform);
    void takeDueChanges(SampleTime time);
    void mixPiece(std::span<float> samples, SampleTime position);

    Clip m_clip;
    SampleTime m_start;
    SampleTime m_end;
    Gains m_gains;
    Gains m_target;
    SampleTime m_rampLeft = 0;
    std::vector<Change> m_changes;
    /// Opened when first heard: starting a sound costs the frame nothing, and a silent one is never decoded.
    std::unique_ptr<VorbisStream> m_stream;
};

} // namespace glisk
