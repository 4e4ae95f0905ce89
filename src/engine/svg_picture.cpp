/*
 * Asks the separately loaded library for a picture and falls back to NoPicture, so the result of
 * readSvg can be used without a null check.
 */
#include "engine/svg_picture.h"

#include "platform/module_loader.h"

namespace engine {

namespace {

class NoPicture final : public SvgPicture {
public:
    bool isValid() const override { return false; }
    QSize defaultSize() const override { return {}; }
    void render(QPainter&, const QRectF&) override {}
};

platform::ModuleLoader& library()
{
    // Built at the first readSvg call and shared by later ones, so the environment variable is
    // read once.
    static platform::ModuleLoader loader(QStringLiteral(PELLORIN_SVG_LIBRARY_NAME),
                                         QStringLiteral(PELLORIN_SVG_LIBRARY_FILE),
                                         qEnvironmentVariable("PELLORIN_SVG_LIBRARY"));
    return loader;
}

}  // namespace

std::unique_ptr<SvgPicture> readSvg(const QString& path)
{
    if (std::unique_ptr<SvgPicture> picture = library().make<SvgEntry>(svgEntryName, path))
        return picture;
    return std::make_unique<NoPicture>();
}

}  // namespace engine
