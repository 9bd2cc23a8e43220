/*
 * Renders one sound into the mixer's buffers. Planned changes wait in a list sorted by time;
 * mixInto() cuts the stretch into pieces at those changes and at the end of each pass, and
 * mixPiece() decodes and adds them while the gains glide to their target.
 */
#include "runtime/audio/Voice.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

namespace {

constexpr SampleTime PIECE = 512;
constexpr double MAX_GAIN = 1000;

} // namespace

// Three passes of 1000 samples from offset 200 last 2800. The gains begin at their target, so a
// sound starts without a ramp.
Voice::Voice(const Clip& clip, SampleTime start, const SoundTransform& transform)
    : m_clip(clip), m_start(start), m_end(start + clip.length * clip.passes - clip.offset),
      m_gains(gainsOf(transform)), m_target(m_gains)
{}

Voice::Gains Voice::gainsOf(const SoundTransform& transform)
{
    const auto gain = [&](double level) {
        const double product = level * transform.volume;
        // Clamping would let NaN through, for instance from an infinite level at volume 0, so it
        // becomes silence.
        return std::isnan(product) ? 0.0F : static_cast<float>(std::clamp(product, -MAX_GAIN, MAX_GAIN));
    };
    return {gain(transform.leftToLeft), gain(transform.leftToRight), gain(transform.rightToLeft),
            gain(transform.rightToRight)};
}

SampleTime Voice::positionAt(SampleTime time) const
{
    const SampleTime played = m_clip.offset + std::max<SampleTime>(time - m_start, 0);
    // With length 1000 and offset 200, 900 samples after the start is place 100 of the second
    // pass. The end gives the length, not 0, and an empty sound never reaches the division.
    return played < m_clip.length * m_clip.passes ? played % m_clip.length : m_clip.length;
}

void Voice::changeAt(SampleTime time, const SoundTransform& transform)
{
    // Dropping later changes keeps the list sorted, which takeDueChanges() relies on when it looks
    // at the front.
    std::erase_if(m_changes, [time](const Change& change) { return change.time >= time; });
    m_changes.push_back({time, gainsOf(transform)});
}

void Voice::cutAt(SampleTime time)
{
    m_end = std::min(m_end, time);
}

void Voice::fadeOutAt(SampleTime time)
{
    changeAt(time, {.volume = 0});
    // The end comes one ramp later, so the fade can finish, but a nearer end stays.
    cutAt(time + RAMP);
}

void Voice::skipTo(SampleTime time)
{
    takeDueChanges(time);
    m_gains = m_target;
    m_rampLeft = 0;
}

void Voice::takeDueChanges(SampleTime time)
{
    while (!m_changes.empty() && m_changes.front().time <= time) {
        m_target = m_changes.front().gains;
        m_rampLeft = RAMP;
        m_changes.erase(m_changes.begin());
    }
}

void Voice::mixInto(std::span<float> samples, SampleTime time)
{
    if (time <= m_start)
        skipTo(m_start);

    const SampleTime until = std::min(m_end, time + std::ssize(samples) / 2);
    for (SampleTime at = std::max(time, m_start); at < until;) {
        takeDueChanges(at);
        const SampleTime position = positionAt(at);
        const SampleTime nextChange = m_changes.empty() ? until : m_changes.front().time;
        // Due changes are gone and the sound is not over, so each of these is positive and the
        // loop advances. At place 900 of 1000 a piece has at most 100 samples, and the next begins
        // at 0.
        const SampleTime count = std::min({PIECE, until - at, nextChange - at, m_clip.length - position});
        mixPiece(samples.subspan(2 * (at - time), 2 * count), position);
        at += count;
    }
}

void Voice::mixPiece(std::span<float> samples, SampleTime position)
{
    if (m_gains == Gains{} && m_target == Gains{})
        return;
    if (!m_stream)
        m_stream = std::make_unique<VorbisStream>(m_clip.oggBytes);

    std::array<float, 2 * PIECE> source{};
    m_stream->read(position, std::span(source).first(samples.size()));

    for (std::size_t i = 0; i < samples.size(); i += 2) {
        if (m_rampLeft > 0) {
            // Shares of 1/220, 1/219 and so on up to 1 make equal steps that land exactly on the
            // target.
            const float share = 1 / static_cast<float>(m_rampLeft--);
            for (std::size_t route = 0; route < m_gains.size(); ++route)
                m_gains[route] = std::lerp(m_gains[route], m_target[route], share);
        }
        samples[i] += source[i] * m_gains[0] + source[i + 1] * m_gains[2];
        samples[i + 1] += source[i] * m_gains[1] + source[i + 1] * m_gains[3];
    }
}

} // namespace glisk
