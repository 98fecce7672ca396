/*
 * Decodes PNG or JPEG bytes into RGBA rows after the header reader has named the format and the
 * size has been checked. PNG goes through libpng's simplified API, which reports failure by return
 * value. JPEG goes through libjpeg, whose errors leave by longjmp and are turned back into a false
 * return and a message. Both decoders check the size again from what the library itself read, and
 * set the kind, width and height only on success.
 */
#include "engine/render/ImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace Engine {

namespace {

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

bool DecodePng(std::span<const std::uint8_t> bytes, DecodedImage& image, std::string* error, int maxDimension) {
    png_image png;
    // The simplified API expects a zeroed structure with the version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return Fail(error, std::string("PNG: ") + png.message);
    if (png.width == 0 || png.height == 0 || png.width > static_cast<png_uint_32>(maxDimension) ||
        png.height > static_cast<png_uint_32>(maxDimension)) {
        // Leaving between the begin and finish calls has to release the decoder state that begin
        // set up.
        png_image_free(&png);
        return Fail(error, "the picture is larger than " + std::to_string(maxDimension) + " x " +
                               std::to_string(maxDimension));
    }
    png.format = PNG_FORMAT_RGBA;
    // The size macro reads png.format, so the format is set first: at 4 bytes a pixel, 100 x 50
    // takes 20000 bytes.
    image.rgba.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        std::string message = std::string("PNG: ") + png.message;
        png_image_free(&png);
        image.rgba.clear();
        return Fail(error, message);
    }
    image.kind = ImageHeader::Kind::Png;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    return true;
}

// The manager must stay the first member, because JpegExit casts a pointer to it back to the whole
// structure.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that this handler does not return, and its default one ends the process; the
// jump goes back to the setjmp in DecodeJpegInto. The message is formatted first, while the error
// details are at hand.
void JpegExit(j_common_ptr info) {
    auto* self = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, self->message);
    std::longjmp(self->jump, 1);
}

// Warnings (level -1: corrupt or truncated data) end the decode like errors; trace messages are dropped.
void JpegMessage(j_common_ptr info, int level) {
    if (level < 0) JpegExit(info);
}

// Only trivially destructible locals live here, as longjmp leaves this frame's scope without unwinding.
bool DecodeJpegInto(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>* pixels, int* width,
                    int* height, char* message, std::size_t messageSize, int maxDimension) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.manager);
    err.manager.error_exit = JpegExit;
    err.manager.emit_message = JpegMessage;
    err.message[0] = 0;
    // Must come before the libjpeg calls below, as any of them may jump here. A jump makes setjmp
    // return 1, and the decoder is then destroyed on this path.
    if (setjmp(err.jump)) {
        std::snprintf(message, messageSize, "JPEG: %s", err.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > static_cast<JDIMENSION>(maxDimension) ||
        info.image_height > static_cast<JDIMENSION>(maxDimension)) {
        std::snprintf(message, messageSize, "the picture is larger than %d x %d", maxDimension, maxDimension);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Has to be set between reading the header and starting the decode. This libjpeg-turbo format
    // fills the alpha byte with 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    pixels->assign(stride * info.output_height, 0);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, which drives both the loop and the row
        // address: at width 100, row 3 starts at byte 1200.
        JSAMPROW row = pixels->data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    // Reads on to the end of the image, so damage after the last row can still fail the decode.
    jpeg_finish_decompress(&info);
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

bool ImageDecoder::Decode(std::span<const std::uint8_t> bytes, DecodedImage& image, std::string* error,
                          int maxDimension) {
    // The header reader names what the data is and refuses an oversize picture before a decoder runs.
    ImageHeader header;
    if (!ImageHeader::Read(bytes, header, error)) return false;
    if (header.width > maxDimension || header.height > maxDimension)
        return Fail(error, "the picture is larger than " + std::to_string(maxDimension) + " x " +
                               std::to_string(maxDimension));
    if (header.kind == ImageHeader::Kind::Png) return DecodePng(bytes, image, error, maxDimension);

    // The 16 extra bytes leave room for the "JPEG: " prefix.
    char message[JMSG_LENGTH_MAX + 16];
    int width = 0, height = 0;
    if (!DecodeJpegInto(bytes, &image.rgba, &width, &height, message, sizeof message, maxDimension)) {
        // A decode that failed midway leaves part of the rows behind; they are dropped here.
        image.rgba.clear();
        return Fail(error, message);
    }
    image.kind = ImageHeader::Kind::Jpeg;
    image.width = width;
    image.height = height;
    return true;
}

} // namespace Engine
