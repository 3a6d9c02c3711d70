#include "lobby/import/JpegFile.h"

// The only file that calls the JPEG library, whose header needs stdio's before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <vector>

namespace Tessaly::UI::Stitch {
namespace {

/// The decoder scales by this many eighths.
constexpr int kScaleSteps = 8;
constexpr int kMaxSample = 255;

struct Errors
{
    jpeg_error_mgr manager;
    std::jmp_buf failed;
    bool incomplete = false;
};

[[noreturn]] void Fail(j_common_ptr decoder)
{
    std::longjmp(reinterpret_cast<Errors*>(decoder->err)->failed, 1);
}

/// Only the warnings; the decoder's lines are of no use on the console.
void Note(j_common_ptr decoder, int level)
{
    auto* errors = reinterpret_cast<Errors*>(decoder->err);
    const int code = errors->manager.msg_code;
    if (level < 0 && (code == JWRN_HIT_MARKER || code == JWRN_JPEG_EOF))
        errors->incomplete = true;
}

int ScaleFor(int longer, int longerSide)
{
    int eighths = 1;
    while (eighths < kScaleSteps && (longer * eighths + kScaleSteps - 1) / kScaleSteps < longerSide)
        ++eighths;
    return eighths;
}

/// Four channels of CMYK as the decoder gives them, which are stored inverted.
void FromCmyk(const JSAMPLE* cmyk, uchar* rgbx, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgbx += 4) {
        const int black = cmyk[3];
        for (int channel = 0; channel < 3; ++channel)
            rgbx[channel] = static_cast<uchar>(cmyk[channel] * black / kMaxSample);
        rgbx[3] = kMaxSample;
    }
}

/// No object with a destructor may begin its life here after the jump is set.
bool Run(jpeg_decompress_struct& decoder, Errors& errors, const QByteArray& bytes, int longerSide,
         QImage& picture, std::vector<JSAMPLE>& row)
{
    if (setjmp(errors.failed))
        return false;
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK)
        return false;
    const bool cmyk = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
    decoder.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBX;
    decoder.scale_num =
        ScaleFor(static_cast<int>(std::max(decoder.image_width, decoder.image_height)), longerSide);
    decoder.scale_denom = kScaleSteps;
    jpeg_start_decompress(&decoder);
    picture = QImage(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                     QImage::Format_RGBX8888);
    if (picture.isNull())
        return false;
    row.resize(static_cast<std::size_t>(decoder.output_width) * 4);
    while (decoder.output_scanline < decoder.output_height) {
        uchar* line = picture.scanLine(static_cast<int>(decoder.output_scanline));
        JSAMPROW target = cmyk ? row.data() : line;
        if (jpeg_read_scanlines(&decoder, &target, 1) != 1)
            return false;
        if (cmyk)
            FromCmyk(row.data(), line, decoder.output_width);
    }
    jpeg_finish_decompress(&decoder);
    return !errors.incomplete;
}

} // namespace

QImage JpegFile::Decode(const QByteArray& bytes, int longerSide)
{
    jpeg_decompress_struct decoder{};
    Errors errors{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = Fail;
    errors.manager.emit_message = Note;
    QImage picture;
    std::vector<JSAMPLE> row;
    const bool decoded = Run(decoder, errors, bytes, longerSide, picture, row);
    jpeg_destroy_decompress(&decoder);
    return decoded ? picture : QImage();
}

} // namespace Tessaly::UI::Stitch
