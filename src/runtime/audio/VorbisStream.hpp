#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace glisk {

/// A time or a length on the mixer's timeline, in samples of one side.
using SampleTime = std::int64_t;

/// Decodes an Ogg Vorbis file piece by piece, as stereo at the mixer's rate.
class VorbisStream
{
public:
    /// The bytes must outlive the stream. Throws Error unless they are mono or stereo Ogg Vorbis.
    explicit VorbisStream(std::string_view bytes);
    ~VorbisStream();

    SampleTime length() const { return m_length; }

    /// Fills interleaved samples from any position; reading on from the last call is cheapest. What is
    /// damaged, or past the end, is silence.
    void read(SampleTime position, std::span<float> samples);

private:
    struct File;

    void moveWindow(std::int64_t first, std::int64_t count);

    std::unique_ptr<File> m_file;
    /// The file's samples to one of the mixer's.
    double m_ratio = 1;
    SampleTime m_length = 0;
    /// What was decoded last, interleaved and at the file's own rate.
    std::vector<float> m_window;
    std::int64_t m_windowStart = 0;
};

} // namespace glisk
