#pragma once
// A vector picture (SVG), read and drawn by a library of its own that is loaded with the first
// picture: QtSvg, linked with App, held every start although the first page of a layout draws
// no vector picture.

#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

namespace engine {

class SvgPicture {
public:
    virtual ~SvgPicture() = default;
    virtual bool isValid() const = 0;
    virtual QSize defaultSize() const = 0;
    // Draws the picture scaled into `target`.
    virtual void render(QPainter& painter, const QRectF& target) = 0;
};

// The picture of the file or resource at `path`. Never null: a picture that cannot be read, or a
// library that cannot be loaded (said once in the log), gives one that is not valid and draws
// nothing. GUI thread only.
std::unique_ptr<SvgPicture> readSvg(const QString& path);

// The entry the library exports. The library is looked for in the build tree, then beside the
// program, with PELLORIN_SVG_LIBRARY first when set.
using SvgEntry = SvgPicture* (*)(const QString* path);
inline constexpr char svgEntryName[] = "pellorin_read_svg";

}  // namespace engine
