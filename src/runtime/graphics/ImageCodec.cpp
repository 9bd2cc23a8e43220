/*
 * Turns PNG and JPEG bytes into a Surface, and a Surface into PNG bytes. decodeImage() picks the
 * decoder by the first bytes; either way the size in the header passes through surfaceFor() before
 * any pixels are decoded. PNG goes through cairo, with callbacks that read from and write to
 * memory, and JPEG goes through libjpeg, whose long jumps JpegReader turns into return values and
 * then into an Error.
 */
#include "runtime/graphics/ImageCodec.hpp"

#include "runtime/core/Error.hpp"

#include <bit>
#include <csetjmp>
#include <cstdio>

#include <cairo.h>
#include <jpeglib.h>

namespace glisk {

namespace {

constexpr std::uint32_t LONGEST_SIDE = 4096;
// The length is given because the text contains zeros, at the first of which it would otherwise
// end. Width and height follow straight after these 16 bytes.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view JPEG_START = "\xFF\xD8\xFF";

Surface surfaceFor(std::uint32_t width, std::uint32_t height)
{
    // The check is made on the unsigned values, before they are cast to int and multiplied into an
    // allocation. The largest picture is 4096 x 4096 pixels, or 64 MiB at four bytes each.
    if (width < 1 || height < 1 || width > LONGEST_SIDE || height > LONGEST_SIDE)
        throw Error("A picture of {} x {} is refused: a side must be from 1 to {}", width, height,
                    LONGEST_SIDE);
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Bytes 00 00 01 00 give 256. Input that ends early gives a value from the bytes there are, or 0
// from none, which surfaceFor() refuses.
std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), 4))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

Surface decodePng(std::string_view bytes)
{
    // Reading the size here refuses a huge picture before cairo allocates memory for it.
    Surface surface =
        surfaceFor(bigEndianAt(bytes, PNG_START.size()), bigEndianAt(bytes, PNG_START.size() + 4));
    const auto read = [](void* source, unsigned char* out, unsigned length) {
        // `bytes` is this function's own copy of the view, so it can shrink from the front as
        // cairo reads on.
        auto& rest = *static_cast<std::string_view*>(source);
        if (rest.size() < length)
            return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(out), length));
        return CAIRO_STATUS_SUCCESS;
    };
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
        cairo_image_surface_create_from_png_stream(read, &bytes), cairo_surface_destroy);
    // On failure cairo returns a surface in an error state and not null, so the status has to be
    // asked for.
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS)
        throw Error("The PNG picture is damaged");

    const Surface::Context context = surface.context(surface.box());
    cairo_set_source_surface(context.get(), picture.get(), 0, 0);
    cairo_paint(context.get());
    return surface;
}

/// libjpeg reports a failure by a long jump, so each step keeps objects with destructors out of its frame.
class JpegReader
{
public:
    JpegReader()
    {
        m_decoder.err = jpeg_std_error(&m_errors);
        m_decoder.client_data = this;
        m_errors.error_exit = [](j_common_ptr decoder) {
            // The jump needs the frame that last called setjmp to be still active. That is why
            // readHeader() and readRows() each set it anew.
            std::longjmp(static_cast<JpegReader*>(decoder->client_data)->m_failure, 1);
        };
        // A warning means missing or corrupt data, for which it would make up grey pixels.
        m_errors.emit_message = [](j_common_ptr decoder, int level) {
            if (level < 0)
                decoder->err->error_exit(decoder);
        };
    }

    // The decoder holds pointers to this object and to its error manager, which a copy would leave
    // pointing at the old one.
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&m_decoder); }

    Surface read(std::string_view bytes)
    {
        if (readHeader(bytes)) {
            // The surface lives in this frame, which no jump leaves, so it is destroyed in the
            // usual way when a step fails.
            Surface surface = surfaceFor(m_decoder.image_width, m_decoder.image_height);
            surface.setOpaque(true);
            if (readRows(surface))
                return surface;
        }
        throw Error("The JPEG picture is damaged");
    }

private:
    bool readHeader(std::string_view bytes)
    {
        if (setjmp(m_failure))
            return false;
        jpeg_create_decompress(&m_decoder);
        jpeg_mem_src(&m_decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        return jpeg_read_header(&m_decoder, TRUE) == JPEG_HEADER_OK;
    }

    bool readRows(Surface& surface)
    {
        if (setjmp(m_failure))
            return false;
        // Either order puts alpha in the top byte of a Pixel and blue in the lowest: in memory
        // that is blue first on a little-endian machine and alpha first on a big-endian one.
        // libjpeg-turbo fills the alpha byte with 255.
        m_decoder.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        jpeg_start_decompress(&m_decoder);
        // When the data ends early libjpeg gives a warning, which emit_message turns into a
        // failure, so a cut-off picture leaves the loop by the jump.
        while (m_decoder.output_scanline < m_decoder.output_height) {
            auto* row = reinterpret_cast<JSAMPROW>(surface.row(static_cast<int>(m_decoder.output_scanline)));
            jpeg_read_scanlines(&m_decoder, &row, 1);
        }
        return true;
    }

    // It starts zeroed so that the destructor can run even if creating the decoder fails.
    jpeg_decompress_struct m_decoder{};
    jpeg_error_mgr m_errors{};
    std::jmp_buf m_failure{};
};

} // namespace

Surface decodeImage(std::string_view bytes)
{
    if (bytes.starts_with(PNG_START))
        return decodePng(bytes);
    if (bytes.starts_with(JPEG_START))
        return JpegReader().read(bytes);
    throw Error("The picture is neither a PNG nor a JPEG");
}

std::string encodePngImage(const Surface& surface)
{
    const auto write = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    const Surface::Context context = surface.context(surface.box());
    if (const auto status = cairo_surface_write_to_png_stream(cairo_get_target(context.get()), write, &bytes))
        throw Error("Cannot make a PNG picture: {}", cairo_status_to_string(status));
    return bytes;
}

} // namespace glisk
