// What the game grid's tiles show does not depend on what was painted before: the titles are laid
// out once and kept for the next frames, and the boxes of the tiles still loading are filled once
// and copied, so a drag does not shape every title again at each frame. A title is cut to its
// line as QPainter::drawText cuts it (a Chinese title's fallback font is higher than the line), a
// grid painted at another width elides its titles anew, and a loading box is a soft-edged rounded
// box at any device pixel ratio.

#include "engine/image_cache.h"
#include "flows/game_grid.h"
#include "doubles/test_doubles.h"

#include <QPainter>
#include <QtTest>

using kit::GameDisplay;
using kit::GameGrid;
using kit::GameGridStyle;

namespace {

const QColor kBackground(0x20, 0x1A, 0x3A);
const QColor kTitle(0xF5, 0xCD, 0x06);
const QColor kLoading(0x40, 0xA0, 0xF0);

// The default layout's titled tiles, whose pictures never come: the image cache's index is held,
// so every tile shows its loading box.
GameGridStyle titledStyle()
{
    GameGridStyle style;
    style.view.kinetic = false;
    style.view.background = kBackground;
    style.grid = kit::GridGeometry{kit::columns::narrow, 0.58, 0, 3, 0};
    style.tile.verticalAlignment = Qt::AlignTop;
    style.tile.showTitle = true;
    style.tile.titleColor = kTitle;
    style.tile.imageRadius = 5;
    style.tile.imageInset = 4;
    style.tile.loadingColor = kLoading;
    return style;
}

QList<Game> games(const QStringList& titles)
{
    QList<Game> out;
    for (int i = 0; i < titles.size(); ++i) {
        Game g;
        g.title = titles.at(i);
        g.code = QString::number(i);
        g.img = ImgURL{std::nullopt, QStringLiteral("http://127.0.0.1:9/%1.png").arg(i)};
        out.append(g);
    }
    return out;
}

QImage shot(GameGrid& grid, qreal dpr = 1)
{
    QImage image((QSizeF(grid.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::black);
    grid.render(&image);
    return image;
}

bool isTitle(QRgb pixel)
{
    // Text is drawn with soft edges: anything clearly towards the title's colour.
    return qRed(pixel) > 0x80 && qGreen(pixel) > 0x70 && qBlue(pixel) < 0x60;
}

}  // namespace

class TestGameTileLooks : public QObject {
    Q_OBJECT

    test_doubles::Doubles doubles_;
    std::unique_ptr<engine::ImageCache> held_;

    std::unique_ptr<GameGrid> grid(const QStringList& titles, QSize size)
    {
        auto g = std::make_unique<GameGrid>();
        g->setImageCache(held_.get());
        g->setGridStyle(titledStyle());
        g->setGames(games(titles));
        g->resize(size);
        return g;
    }

private slots:
    void init()
    {
        doubles_ = test_doubles::installAll();
        engine::ImageCache::Options o;
        o.directory = QDir(doubles_.appDirectories->cacheDirectory()).filePath(QStringLiteral("images"));
        held_ = std::make_unique<engine::ImageCache>(o, engine::ImageCache::HoldIndex{});
    }

    void cleanup() { held_.reset(); }

    // A title in a fallback font higher than the tile font's line is cut at the line, as
    // drawText cuts it: drawn whole, it reached into the tile below.
    void aTitleStaysInItsLine()
    {
        auto g = grid({QStringLiteral("麻将胡了 2"), QStringLiteral("Game 1")}, QSize(390, 844));
        const QImage image = shot(*g);
        const QRect cell = g->visualRect(g->gameModel()->index(0));
        const QRect picture = g->tileDelegate()->tilePictureRect(cell);
        QFont font;
        font.setPixelSize(titledStyle().tile.titlePixelSize);
        font.setWeight(QFont::Weight(titledStyle().tile.titleWeight));
        const int lineTop = picture.bottom() + 1 + titledStyle().tile.titleGap;
        const int lineBottom = lineTop + QFontMetrics(font).height() - 1;
        int inLine = 0;
        for (int y = lineTop; y <= lineBottom; ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                inLine += isTitle(image.pixel(x, y)) ? 1 : 0;
        QVERIFY2(inLine > 20, "the title is drawn");
        for (int y = lineBottom + 1; y <= qMin(cell.bottom() + 8, image.height() - 1); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                QVERIFY2(!isTitle(image.pixel(x, y)), qPrintable(QStringLiteral("title below its line at %1,%2").arg(x).arg(y)));
    }

    // Painted at one width, then another and back, a grid shows at each width what a grid never
    // painted before shows there: its titles elided to the tiles' width, its loading boxes.
    void aGridShowsTheSameWhateverItShowedBefore_data()
    {
        QTest::addColumn<GameDisplay>("display");
        QTest::newRow("tiles") << GameDisplay::grid;
        QTest::newRow("rows") << GameDisplay::list;
    }
    void aGridShowsTheSameWhateverItShowedBefore()
    {
        QFETCH(GameDisplay, display);
        const QStringList titles{QStringLiteral("Fortune Dragon Gold Extreme Edition"), QStringLiteral("Game 1"),
                                 QStringLiteral("Wild West Gold Megaways"), QStringLiteral("麻将胡了 2"),
                                 QStringLiteral("Tiếng Việt Đặc Biệt"), QStringLiteral("Sweet Bonanza Xmas")};
        const QSize wide(390, 844), narrow(300, 844);
        auto g = grid(titles, wide);
        g->setDisplay(display);
        const QImage first = shot(*g);
        g->resize(narrow);
        const QImage narrowed = shot(*g);
        g->resize(wide);
        QCOMPARE(shot(*g), first);

        auto fresh = grid(titles, narrow);
        fresh->setDisplay(display);
        QCOMPARE(narrowed, shot(*fresh));
    }

    // A loading box fills the picture's place to its edges with the loading colour, its corners
    // rounded, at every device pixel ratio a phone has.
    void aLoadingBoxIsRoundedAtEveryPixelRatio_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
        QTest::newRow("1.5") << 1.5;
    }
    void aLoadingBoxIsRoundedAtEveryPixelRatio()
    {
        QFETCH(qreal, dpr);
        auto g = grid({QStringLiteral("Game 0"), QStringLiteral("Game 1")}, QSize(390, 844));
        const QImage image = shot(*g, dpr);
        const QRect picture = g->tileDelegate()->tilePictureRect(g->visualRect(g->gameModel()->index(0)));
        const QRect box(QPoint(qCeil(picture.left() * dpr), qCeil(picture.top() * dpr)),
                        QPoint(qFloor((picture.right() + 1) * dpr) - 1, qFloor((picture.bottom() + 1) * dpr) - 1));
        const QColor loading = kLoading;
        // The middle of each edge and the centre: the loading colour.
        for (const QPoint& at : {box.center(), QPoint(box.left(), box.center().y()), QPoint(box.right(), box.center().y()),
                                 QPoint(box.center().x(), box.top()), QPoint(box.center().x(), box.bottom())})
            QCOMPARE(image.pixelColor(at), loading);
        // The very corners: the background, the box rounded off.
        for (const QPoint& at : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            QCOMPARE(image.pixelColor(at), kBackground);
        // Soft edges: going in from a corner along its diagonal, the background turns into the
        // loading colour through a pixel of neither.
        bool soft = false;
        for (int d = 0; d < box.width() / 2; ++d) {
            const QColor at = image.pixelColor(box.left() + d, box.top() + d);
            if (at == loading)
                break;
            soft = soft || at != kBackground;
        }
        QVERIFY(soft);
    }
};

QTEST_MAIN(TestGameTileLooks)
#include "tst_game_tile_looks.moc"
