/*
 * Decodes an Ogg Vorbis file held in memory and delivers it as stereo at the mixer's rate, from
 * whatever position is asked for. The constructor refuses formats outside its limits and works out
 * the length in mixer samples. read() turns positions into places in the file, has moveWindow()
 * bring the decoded samples around them into m_window, and interpolates between neighbours.
 */
#include "runtime/audio/VorbisStream.hpp"

#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Error.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace glisk {

namespace {

constexpr long MIN_RATE = 1'000;
constexpr long MAX_RATE = 192'000;
constexpr std::int64_t MAX_SECONDS = 3'600;

struct MemoryReader
{
    std::string_view bytes;
    std::size_t offset = 0;

    static std::size_t read(void* into, std::size_t size, std::size_t count, void* source)
    {
        auto& self = *static_cast<MemoryReader*>(source);
        const std::size_t copied = self.bytes.copy(static_cast<char*>(into), size * count, self.offset);
        self.offset += copied;
        return copied / size;
    }

    static int seek(void* source, ogg_int64_t distance, int whence)
    {
        auto& self = *static_cast<MemoryReader*>(source);
        const ogg_int64_t size = std::ssize(self.bytes);
        const ogg_int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_END ? size : tell(source);
        // Keeps the offset between 0 and the size, as copy() in read() throws beyond that. The
        // size itself is allowed, so a seek to the end followed by tell() gives the length.
        if (distance < -origin || distance > size - origin)
            return -1;
        self.offset = static_cast<std::size_t>(origin + distance);
        return 0;
    }

    static long tell(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->offset); }
};

} // namespace

struct VorbisStream::File
{
    explicit File(std::string_view bytes) : reader{bytes}
    {
        // There is no function to close the source, because the bytes belong to someone else.
        const ov_callbacks callbacks{MemoryReader::read, MemoryReader::seek, nullptr, MemoryReader::tell};
        if (ov_open_callbacks(&reader, &vorbis, nullptr, 0, callbacks) != 0)
            throw Error("not an Ogg Vorbis file");
    }
    // The decoder holds the address of this reader, which a copy would go on using.
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ov_clear(&vorbis); }

    /// Appends up to `count` stereo samples; false when there are no more.
    bool decode(std::vector<float>& into, std::int64_t count)
    {
        float** sides = nullptr;
        // May give fewer samples than asked for, so moveWindow() calls again. Zero is the end and
        // a negative number an error; both count as no more.
        const long decoded = ov_read_float(&vorbis, &sides, static_cast<int>(count), nullptr);
        if (decoded <= 0)
            return false;
        // Mono sound goes to both sides.
        const float* right = sides[ov_info(&vorbis, -1)->channels > 1 ? 1 : 0];
        for (long i = 0; i < decoded; ++i) {
            into.push_back(sides[0][i]);
            into.push_back(right[i]);
        }
        return true;
    }

    MemoryReader reader;
    OggVorbis_File vorbis{};
    bool exhausted = false;
};

VorbisStream::VorbisStream(std::string_view bytes) : m_file(std::make_unique<File>(bytes))
{
    const vorbis_info& format = *ov_info(&m_file->vorbis, -1);
    if (format.channels > 2 || format.rate < MIN_RATE || format.rate > MAX_RATE)
        throw Error("{} channels at {} Hz cannot be played", format.channels, format.rate);
    const std::int64_t total = ov_pcm_total(&m_file->vorbis, -1);
    if (total < 0 || total > MAX_SECONDS * format.rate)
        throw Error("its length is unknown or above {} seconds", MAX_SECONDS);

    m_ratio = static_cast<double>(format.rate) / Mixer::SAMPLE_RATE;
    // Multiplying first keeps the precision: 22050 samples at 22050 Hz become 44100. The limits
    // above keep the product far below what 64 bits hold.
    m_length = total * Mixer::SAMPLE_RATE / format.rate;
}

VorbisStream::~VorbisStream() = default;

void VorbisStream::read(SampleTime position, std::span<float> samples)
{
    // Worked out from the full position each time, so rounding does not add up and successive
    // reads join.
    const auto inFile = [&](SampleTime index) { return static_cast<double>(position + index) * m_ratio; };
    const SampleTime count = std::ssize(samples) / 2;
    const auto first = static_cast<std::int64_t>(inFile(0));
    // The last sample also needs its right-hand neighbour. At ratio 0.5, four samples from
    // position 3 cover 1.5 to 3.0 in the file, so 1 to 4 are fetched.
    moveWindow(first, static_cast<std::int64_t>(inFile(count)) - first + 2);

    for (SampleTime i = 0; i < count; ++i) {
        const double exact = inFile(i);
        const auto whole = static_cast<std::int64_t>(exact);
        const auto fraction = static_cast<float>(exact - static_cast<double>(whole));
        const float* pair = &m_window[2 * (whole - first)];
        samples[2 * i] = pair[0] + fraction * (pair[2] - pair[0]);
        samples[2 * i + 1] = pair[1] + fraction * (pair[3] - pair[1]);
    }
}

void VorbisStream::moveWindow(std::int64_t first, std::int64_t count)
{
    const auto held = [this] { return std::ssize(m_window) / 2; };
    // A start inside the window, or right at its end, lets decoding go on without a seek. With 100
    // to 149 held, 120 drops twenty samples and 150 drops all fifty; going back to 0 for a loop
    // has to seek.
    if (first >= m_windowStart && first <= m_windowStart + held()) {
        m_window.erase(m_window.begin(), m_window.begin() + 2 * (first - m_windowStart));
    } else {
        m_window.clear();
        m_file->exhausted = ov_pcm_seek(&m_file->vorbis, first) != 0;
    }
    m_windowStart = first;

    // Decoding stops at the count, so the decoder stands exactly where the window ends, as the
    // case without a seek requires.
    while (held() < count && !m_file->exhausted)
        m_file->exhausted = !m_file->decode(m_window, count - held());
    // Silence fills what the file could not give, so read() finds each pair it asks for.
    if (held() < count)
        m_window.resize(2 * count);
}

} // namespace glisk
