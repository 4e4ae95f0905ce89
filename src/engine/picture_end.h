#pragma once
// Whether the bytes of a downloaded picture reach its end.
//
// A reply without a declared length ends when its connection closes, and a chunked one that is
// cut short can look ended too; the decoders draw a cut JPEG or GIF from the part that came
// (the rest grey or missing) without a word. So a picture is known whole only when the length it
// declared came, or when its own format says where it ends and that end is there.

#include <QByteArrayView>

namespace engine {

enum class PictureEnd {
    whole,    // the format's end is there
    cut,      // the format's end is missing: the body stops short of it
    unknown,  // a format whose end the client cannot tell
};

// JPEG: its end-of-image marker last (padding after it allowed); PNG: its chunks up to a whole
// IEND; GIF: its blocks up to the trailer; WebP and BMP: the length their header gives.
PictureEnd pictureEnd(QByteArrayView bytes);

}  // namespace engine
