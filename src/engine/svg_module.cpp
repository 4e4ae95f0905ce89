// The SVG library (see svg_picture.h): QtSvg behind the plain interface.
#include "engine/svg_picture.h"

#include <QSvgRenderer>
#include <type_traits>

namespace {

class QtSvgPicture final : public engine::SvgPicture {
public:
    explicit QtSvgPicture(const QString& path) : renderer_(path) {}

    bool isValid() const override { return renderer_.isValid(); }
    QSize defaultSize() const override { return renderer_.defaultSize(); }
    void render(QPainter& painter, const QRectF& target) override { renderer_.render(&painter, target); }

private:
    QSvgRenderer renderer_;
};

}  // namespace

extern "C" Q_DECL_EXPORT engine::SvgPicture* pellorin_read_svg(const QString* path)
{
    // An extern "C" name carries no type, so a changed signature would still link; this check
    // makes it fail the build instead.
    static_assert(std::is_same_v<decltype(&pellorin_read_svg), engine::SvgEntry>);
    // A null path is read as an empty one. The object is allocated here for the caller to own:
    // readSvg holds it in a unique_ptr.
    return new QtSvgPicture(path ? *path : QString());
}
