// svg2png: renders one SVG drawing to a PNG at the drawing's own size (its width and height, or
// its view box), times an optional scale. Run at build time for every SVG under assets/.
//
//   svg2png <in.svg> <out.png> [scale]
//
// An output named *.rgba is written as plain pixels instead (see platform/raw_picture.h), for a
// picture drawn before anything could decode a PNG: the launch frame's logo.
#include "platform/raw_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: svg2png <in.svg> <out.png> [scale]\n");
        return 2;
    }
    const QString in = args.at(1);
    const QString out = args.at(2);
    const double scale = args.size() > 3 ? args.at(3).toDouble() : 1.0;

    QSvgRenderer renderer(in);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg2png: %s is not a valid SVG drawing\n", qPrintable(in));
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (size.isEmpty())
        size = renderer.viewBox().size();
    if (size.isEmpty() || scale <= 0) {
        std::fprintf(stderr, "svg2png: %s has no size\n", qPrintable(in));
        return 1;
    }
    size = (QSizeF(size) * scale).toSize();

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QDir().mkpath(QFileInfo(out).absolutePath());
    const bool saved = out.endsWith(QStringLiteral(".rgba")) ? platform::raw_picture::write(image, out)
                                                              : image.save(out, "PNG");
    if (!saved) {
        std::fprintf(stderr, "svg2png: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
