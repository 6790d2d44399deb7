/*
 * Writes a PNG by hand around one zlib call, trading size for speed. The pixels are first turned
 * into filtered rows, then packed in a single pass, and the header, data and end chunks are
 * appended to one string in the order the format demands.
 */
#include "platform/render/QuickPng.h"

#include <fmt/format.h>
#include <zlib.h>

namespace engine {

std::string EncodeQuickPng(const Image& image) {
    const auto bigEndian = [](std::string& to, uint32_t number) {
        for (int shift = 24; shift >= 0; shift -= 8) to += static_cast<char>(number >> shift);
    };
    std::string png = "\x89PNG\r\n\x1a\n";
    const auto chunk = [&](std::string_view type, std::string_view data) {
        bigEndian(png, static_cast<uint32_t>(data.size()));
        // The checksum covers the type and the data but not the length, so it starts here.
        const size_t start = png.size();
        png.append(type).append(data);
        const auto* bytes = reinterpret_cast<const Bytef*>(png.data() + start);
        bigEndian(png, static_cast<uint32_t>(crc32_z(0, bytes, png.size() - start)));
    };
    std::string header;
    bigEndian(header, static_cast<uint32_t>(image.Width()));
    bigEndian(header, static_cast<uint32_t>(image.Height()));
    // The length is given because a plain literal would end at its first zero byte.
    header += std::string_view("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no interlace
    chunk("IHDR", header);

    // Each row as its difference from the row above (the "up" filter), which leaves the long runs of an interface.
    const size_t rowBytes = static_cast<size_t>(image.Width()) * sizeof(Pixel);
    // Each row has one byte in front that names its filter: a picture 2 pixels wide takes 9 bytes
    // a row.
    std::string rows((rowBytes + 1) * image.Height(), '\0');
    const auto* pixels = reinterpret_cast<const unsigned char*>(image.Pixels().data());
    for (int y = 0; y < image.Height(); ++y) {
        char* row = rows.data() + (rowBytes + 1) * y;
        const unsigned char* here = pixels + rowBytes * y;
        // The first row has none above it and is stored as it is, under filter 0. Later
        // differences wrap at a byte: 10 below 20 is stored as 246, and a reader's addition wraps
        // back to 10.
        row[0] = y == 0 ? 0 : 2;
        for (size_t x = 0; x < rowBytes; ++x)
            row[1 + x] = static_cast<char>(y == 0 ? here[x] : here[x] - here[x - rowBytes]);
    }
    z_stream stream{};
    // Z_RLE looks only for repeats of the byte just before, which is quick and suits the zeros
    // that unchanged rows leave.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) throw std::bad_alloc();
    // Room for the worst case, so that one deflate call can finish.
    std::string packed(deflateBound(&stream, rows.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(rows.data());
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int finished = deflate(&stream, Z_FINISH);
    // Cuts off the part of that room which was not filled.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (finished != Z_STREAM_END)
        throw ImageError(fmt::format("{}x{} picture: cannot be packed", image.Width(), image.Height()));
    chunk("IDAT", packed);
    chunk("IEND", "");
    return png;
}

}  // namespace engine
