#include "engine/picture_end.h"

#include "engine/image_decode.h"

namespace engine {

namespace {

quint32 bigEndian32(QByteArrayView b, qsizetype at)
{
    return (quint32(uchar(b[at])) << 24) | (quint32(uchar(b[at + 1])) << 16) | (quint32(uchar(b[at + 2])) << 8)
        | quint32(uchar(b[at + 3]));
}

quint32 littleEndian32(QByteArrayView b, qsizetype at)
{
    return quint32(uchar(b[at])) | (quint32(uchar(b[at + 1])) << 8) | (quint32(uchar(b[at + 2])) << 16)
        | (quint32(uchar(b[at + 3])) << 24);
}

PictureEnd jpegEnd(QByteArrayView b)
{
    // Some writers pad the file after its end marker. Inside the picture a 0xFF is always
    // followed by a zero or a restart number, so the end marker stands only at the end.
    qsizetype end = b.size();
    while (end > 0) {
        const uchar c = uchar(b[end - 1]);
        if (c != 0x00 && c != 0xFF && c != '\r' && c != '\n' && c != ' ' && c != '\t')
            break;
        --end;
    }
    return end >= 4 && uchar(b[end - 2]) == 0xFF && uchar(b[end - 1]) == 0xD9 ? PictureEnd::whole : PictureEnd::cut;
}

PictureEnd pngEnd(QByteArrayView b)
{
    // After the signature, chunks of a length, a type, the data and a check sum; IEND is last.
    qsizetype at = 8;
    while (at + 8 <= b.size()) {
        const quint32 length = bigEndian32(b, at);
        if (length > 0x7FFFFFFFu)
            return PictureEnd::cut;
        const qsizetype next = at + 12 + qsizetype(length);
        if (b.sliced(at + 4, 4) == "IEND")
            return next <= b.size() ? PictureEnd::whole : PictureEnd::cut;
        at = next;
    }
    return PictureEnd::cut;
}

PictureEnd gifEnd(QByteArrayView b)
{
    // The header (6) and the screen's descriptor (7), its colour table, then extensions and
    // images, each ending with an empty block, up to the trailer 0x3B.
    if (b.size() < 13)
        return PictureEnd::cut;
    qsizetype at = 13;
    const auto colourTable = [](uchar flags) -> qsizetype { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
    at += colourTable(uchar(b[10]));
    const auto skipBlocks = [&b, &at] {
        for (;;) {
            if (at >= b.size())
                return false;
            const qsizetype n = uchar(b[at]);
            ++at;
            if (n == 0)
                return true;
            at += n;
        }
    };
    for (;;) {
        if (at >= b.size())
            return PictureEnd::cut;
        switch (uchar(b[at])) {
        case 0x3B:
            return PictureEnd::whole;
        case 0x21:  // an extension: its label, then its blocks
            at += 2;
            if (!skipBlocks())
                return PictureEnd::cut;
            break;
        case 0x2C:  // an image: its descriptor (10), its colour table, the code size, its blocks
            if (at + 10 > b.size())
                return PictureEnd::cut;
            at += 10 + colourTable(uchar(b[at + 9])) + 1;
            if (!skipBlocks())
                return PictureEnd::cut;
            break;
        default:
            return PictureEnd::unknown;
        }
    }
}

// A header that gives the whole file's length: `at` is where, `extra` what it leaves out.
PictureEnd declaredEnd(QByteArrayView b, qsizetype at, qsizetype extra, qsizetype least)
{
    if (b.size() < at + 4)
        return PictureEnd::cut;
    const qsizetype length = qsizetype(littleEndian32(b, at)) + extra;
    if (length < least)
        return PictureEnd::unknown;
    return b.size() >= length ? PictureEnd::whole : PictureEnd::cut;
}

}  // namespace

PictureEnd pictureEnd(QByteArrayView bytes)
{
    const QByteArray format = imageFormatOf(bytes.first(qMin<qsizetype>(bytes.size(), 16)));
    if (format == "jpeg")
        return jpegEnd(bytes);
    if (format == "png")
        return pngEnd(bytes);
    if (format == "gif")
        return gifEnd(bytes);
    if (format == "webp")
        return declaredEnd(bytes, 4, 8, 12);  // RIFF: the length after its first 8 bytes
    if (format == "bmp")
        return declaredEnd(bytes, 2, 0, 14);  // some writers leave the field 0
    return PictureEnd::unknown;
}

}  // namespace engine
