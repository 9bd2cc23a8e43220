#pragma once

#include "runtime/audio/Mixer.hpp"
#include "runtime/audio/Sound.hpp"
#include "support/RuntimeTest.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

/// Plays the audio device: what the mixer puts out is kept in `heard`.
class AudioTest : public RuntimeTest
{
protected:
    /// Interleaved stereo.
    using Samples = std::vector<float>;

    /// Far below what can be heard, and above rounding.
    static constexpr double SAME = 1e-5;

    void prepare() override { mixer().setDeviceAttached(true); }

    static Mixer& mixer() { return runtime().state<Mixer>(); }
    static Ref<Sound> asset(std::string_view className)
    {
        return runtime().classes().create<Sound>(className);
    }

    /// The whole of a shipped sound, decoded without the mixer.
    static Samples decode(const std::string& name)
    {
        VorbisStream stream(runtime().assets().get("sounds/" + name + ".ogg"));
        Samples samples(2 * stream.length());
        for (std::size_t done = 0; done < samples.size(); done += 8192) {
            const std::size_t count = std::min<std::size_t>(8192, samples.size() - done);
            stream.read(static_cast<SampleTime>(done / 2), std::span(samples).subspan(done, count));
        }
        return samples;
    }

    static Samples slice(const Samples& samples, double fromMillis, double toMillis)
    {
        const auto index = [&](double millis) {
            return std::min(2 * Mixer::toSamples(millis), std::ssize(samples));
        };
        return {samples.begin() + index(fromMillis), samples.begin() + index(toMillis)};
    }

    static Samples joined(Samples first, const Samples& second)
    {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    static double peak(const Samples& samples) { return difference(samples, Samples(samples.size())); }

    /// The largest gap between `actual` and `expected` times `gain`; infinite when they cannot be compared.
    static double difference(const Samples& actual, const Samples& expected, double gain = 1)
    {
        if (actual.empty() || actual.size() != expected.size())
            return INFINITY;
        double largest = 0;
        for (std::size_t i = 0; i < actual.size(); ++i)
            largest = std::max(largest, std::abs(actual[i] - gain * expected[i]));
        return largest;
    }

    /// The device takes that much, while no frame runs.
    void pull(double millis)
    {
        Samples buffer(2 * Mixer::toSamples(millis));
        mixer().mix(buffer);
        heard.insert(heard.end(), buffer.begin(), buffer.end());
    }

    /// Runs frames, with the device keeping pace.
    void listen(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            pull(Runtime::FRAME_MILLIS);
            step();
        }
    }

    Samples heard;
};

} // namespace glisk
