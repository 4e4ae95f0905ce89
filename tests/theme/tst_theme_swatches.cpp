// Draws every brand and template-5 theme as a swatch of its main surfaces (saved as
// theme_swatches.png for a person to look at) and checks that the texts each theme puts on its
// own surfaces stay readable. Many values are ours to pick; this is what keeps the picks sane.

#include "util/theme/t5_app_theme.h"
#include "util/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QtTest>

namespace {

// Relative luminance as WCAG defines it: 0 for black, 1 for white, since the three weights add up
// to 1. Alpha is ignored, so a translucent colour has to be flattened first, as contrast() does.
double luminance(const QColor& c)
{
    auto channel = [](double v) {
        v /= 255.0;
        // Undoes the sRGB curve, which is a straight line near black and a power above it. A
        // channel of 10 gives 0.0392 and takes the linear branch; 11 gives 0.0431 and takes the
        // power.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Contrast of `fg` (possibly translucent) drawn over the opaque `bg`.
double contrast(const QColor& fg, const QColor& bg)
{
    const double a = fg.alphaF();
    // Source-over blend done by hand, because luminance() cannot see alpha. White at half opacity
    // over black becomes a mid grey and scores about 5.3 instead of 21; a fully transparent `fg`
    // becomes `bg` itself and scores 1.
    const QColor over = QColor::fromRgbF(fg.redF() * a + bg.redF() * (1 - a), fg.greenF() * a + bg.greenF() * (1 - a),
                                         fg.blueF() * a + bg.blueF() * (1 - a));
    const double l1 = luminance(over);
    const double l2 = luminance(bg);
    // Ordering the two luminances makes the ratio the same for light on dark and dark on light.
    // The 0.05 keeps the divisor above zero and bounds the result: 1 for equal colours, 1.05 /
    // 0.05 = 21 for black and white.
    return (qMax(l1, l2) + 0.05) / (qMin(l1, l2) + 0.05);
}

// The worst contrast of `fg` against any colour of a surface.
double worst(const QColor& fg, const QList<QColor>& surface)
{
    // Starts at the highest possible ratio, so the first colour measured can only lower or keep
    // it. An empty surface would return 21 and pass, so callers must supply at least one colour.
    double w = 21;
    for (const QColor& c : surface)
        w = qMin(w, contrast(fg, c));
    return w;
}

// Picks the colours to measure against. contrast() needs an opaque background, so a single
// translucent stop drops the whole gradient in favour of `solid`, which is returned without an
// alpha check of its own.
QList<QColor> opaque(const std::optional<ThemeGradient>& g, const QColor& solid)
{
    if (g) {
        bool seeThrough = false;
        for (const QColor& c : g->colors)
            seeThrough = seeThrough || c.alpha() < 255;
        if (!seeThrough)
            return g->colors;
    }
    return {solid};
}

QList<QColor> appbarSurface(const AppTheme& t) { return opaque(t.appbarLg, t.appbarBgColor); }
QList<QColor> lobbySurface(const AppTheme& t) { return opaque(t.indexContentLg, t.indexContentBgColor); }

QList<QColor> loginSurface(const AppTheme& t)
{
    if (t.loginBtnLg)
        return opaque(t.loginBtnLg, t.appbarBgColor);
    // With neither a gradient nor a colour of its own, the button shows the app bar; drawBrand()
    // paints it transparent in the same case.
    return {t.loginBtnColor.value_or(t.appbarBgColor)};
}

QList<QColor> registerSurface(const AppTheme& t)
{
    // A see-through sign-up button shows the app bar behind its title.
    if (t.registerBtnLg) {
        // Same test as in opaque(), written out because the fallback here is a list:
        // appbarSurface() may return several gradient stops, while opaque() accepts one solid
        // colour.
        bool seeThrough = false;
        for (const QColor& c : t.registerBtnLg->colors)
            seeThrough = seeThrough || c.alpha() < 255;
        if (!seeThrough)
            return t.registerBtnLg->colors;
    }
    return appbarSurface(t);
}

QList<QColor> menuButtonSurface(const AppTheme& t)
{
    if (t.menuBtnLg)
        return t.menuBtnLg->colors;
    // Any alpha below 255 counts as see-through, and the symbol is then measured against the app
    // bar behind the button.
    if (t.menuBtnBgColor.alpha() == 255)
        return {t.menuBtnBgColor};
    return appbarSurface(t);
}

// Compared with `>=` against the 1 to 21 ratio from contrast(), so exactly 3.0 passes.
constexpr double kReadable = 3.0;  // large text and interface symbols

void fillRounded(QPainter& p, const QRectF& r, qreal radius, const QBrush& brush)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, brush);
}

// The gradient is laid out over `r`, so pass the same rectangle that is going to be painted.
QBrush fill(const std::optional<ThemeGradient>& g, const QColor& solid, const QRectF& r)
{
    return g ? g->brush(r) : QBrush(solid);
}

// Paints one tile from the top down, with `y` holding the lower edge of the last band, while the
// footers hang from the tile's bottom. Horizontal offsets are fixed and fit a tile 200 wide. Pen,
// brush and font are left changed, so the caller must save and restore the painter.
void drawBrand(QPainter& p, const QRectF& tile, const AppTheme& t, int index)
{
    QFont small = p.font();
    small.setPixelSize(10);
    p.setFont(small);
    p.fillRect(tile, t.backgroundColor);

    const QRectF bar(tile.left(), tile.top(), tile.width(), 34);
    p.fillRect(bar, fill(t.appbarLg, t.appbarBgColor, bar));
    p.setPen(Qt::white);
    p.drawText(bar.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::number(index));

    const QRectF login(bar.left() + 34, bar.top() + 7, 52, 20);
    fillRounded(p, login, 4, t.loginBtnLg ? t.loginBtnLg->brush(login) : QBrush(t.loginBtnColor.value_or(Qt::transparent)));
    if (t.loginBtnBorderColor) {
        p.setPen(*t.loginBtnBorderColor);
        p.drawRoundedRect(login, 4, 4);
    }
    // A copy of `small` that changes weight for the two button titles; `small` is set again
    // afterwards so the remaining texts keep the normal weight.
    QFont f = small;
    f.setWeight(t.loginFW.value_or(QFont::Normal));
    p.setFont(f);
    p.setPen(t.loginTextColor.value_or(Qt::white));
    p.drawText(login, Qt::AlignCenter, QStringLiteral("Log in"));

    const QRectF reg(login.right() + 6, login.top(), 52, 20);
    // No fallback fill: without a gradient the app bar stays visible behind the title, which is
    // the surface registerSurface() measures.
    if (t.registerBtnLg)
        fillRounded(p, reg, 4, t.registerBtnLg->brush(reg));
    if (t.registerBtnBorderColor) {
        p.setPen(*t.registerBtnBorderColor);
        p.drawRoundedRect(reg, 4, 4);
    }
    f.setWeight(t.registerFW.value_or(QFont::Normal));
    p.setFont(f);
    p.setPen(t.registerBtnColor);
    p.drawText(reg, Qt::AlignCenter, QStringLiteral("Sign up"));
    p.setFont(small);

    const QRectF menu(bar.right() - 30, bar.top() + 4, 26, 26);
    fillRounded(p, menu, 6, fill(t.menuBtnLg, t.menuBtnBgColor, menu));
    if (t.menuBorder) {
        p.setPen(QPen(t.menuBorder->color, t.menuBorder->width));
        p.drawRoundedRect(menu, 6, 6);
    }
    p.setPen(QPen(t.menuBtnIconColor, 2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(menu.left() + 7, menu.top() + 8 + i * 5), QPointF(menu.right() - 7, menu.top() + 8 + i * 5));

    // From here each band starts at `y`, so the optional strip moves everything below it down by
    // 5.
    qreal y = bar.bottom();
    if (t.appbarBottomBarColors) {
        ThemeGradient strip = ThemeGradient::topToBottom(*t.appbarBottomBarColors,
                                                         t.appbarBottomBarColorsStops.value_or(QList<double>{0.3, 0.6, 0.8}));
        const QRectF s(tile.left(), y, tile.width(), 5);
        p.fillRect(s, strip.brush(s));
        y += 5;
    }

    const QRectF tabs(tile.left(), y, tile.width(), 26);
    p.fillRect(tabs, fill(t.toptabLg, t.toptabBgColor, tabs));
    for (int i = 0; i < 6; ++i) {
        // The sixth dot starts at 8 + 5 * 30 = 158 and ends at 176, inside a 200-wide tile.
        const QRectF dot(tabs.left() + 8 + i * 30, tabs.top() + 4, 18, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? QColor(Qt::white) : t.toptabsItemBgColor.value_or(Qt::transparent));
        p.drawEllipse(dot);
    }
    y = tabs.bottom();

    const QRectF marquee(tile.left(), y, tile.width(), 16);
    p.fillRect(marquee, t.marqueeBgColor);
    p.setPen(t.marqueeTextColor);
    p.drawText(marquee.adjusted(4, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("Welcome! New games every week"));
    y = marquee.bottom();

    // Takes whatever height is left above the 12 pixels kept for the two footers (7 + 5). In a
    // 190-high tile that is 190 - 34 - 26 - 16 - 12 = 102, or 97 when the strip is drawn.
    const QRectF content(tile.left(), y, tile.width(), tile.bottom() - y - 12);
    p.fillRect(content, fill(t.indexContentLg, t.indexContentBgColor, content));
    for (int i = 0; i < 4; ++i) {
        const QRectF game(content.left() + 8 + i * 45, content.top() + 6, 38, 30);
        fillRounded(p, game, 3, QColor(0x80, 0x80, 0x90));
        p.setPen(t.gameTitleColor);
        p.drawText(QRectF(game.left() - 4, game.bottom(), game.width() + 8, 14), Qt::AlignCenter, QStringLiteral("Game"));
    }
    p.setPen(t.amtNickNameColor);
    p.drawText(QRectF(content.left() + 8, content.bottom() - 18, 80, 16), Qt::AlignVCenter, QStringLiteral("player01"));
    p.setPen(t.amtAmtColor);
    p.drawText(QRectF(content.left() + 80, content.bottom() - 18, 100, 16), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("MYR 1,250.50"));

    p.fillRect(QRectF(tile.left(), tile.bottom() - 12, tile.width(), 7), t.secFooterColor);
    p.fillRect(QRectF(tile.left(), tile.bottom() - 5, tile.width(), 5), t.thirdFooterColor);
}

// Counterpart of drawBrand() for the other theme type, with the same running `y` and the same need
// for a saved painter. The navigation band is anchored to the bottom, so the optional strip moves
// the marquee and dialog but not the navigation.
void drawT5(QPainter& p, const QRectF& tile, const T5AppTheme& t, int index)
{
    QFont small = p.font();
    small.setPixelSize(10);
    p.setFont(small);
    p.fillRect(tile, t.bgColor.brush(tile));
    const QRectF bar(tile.left(), tile.top(), tile.width(), 34);
    p.fillRect(bar, t.appbarColor.brush(bar));
    p.setPen(Qt::white);
    p.drawText(bar.adjusted(6, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("T5-%1").arg(index));
    const QRectF login(bar.left() + 40, bar.top() + 7, 52, 20);
    fillRounded(p, login, 10, t.loginBtnLg.brush(login));
    p.setPen(t.loginBorderColor);
    // Draws an outline only because no brush has been set yet; drawRoundedRect() would otherwise
    // fill over the button and its gradient.
    p.drawRoundedRect(login, 10, 10);
    p.setPen(t.loginTextColor);
    p.drawText(login, Qt::AlignCenter, QStringLiteral("Log in"));
    const QRectF reg(login.right() + 6, login.top(), 52, 20);
    fillRounded(p, reg, 10, t.registerBtnLg.brush(reg));
    if (t.registerBorderColor) {
        p.setPen(*t.registerBorderColor);
        p.drawRoundedRect(reg, 10, 10);
    }
    p.setPen(t.registerTextColor);
    p.drawText(reg, Qt::AlignCenter, QStringLiteral("Sign up"));
    p.setPen(QPen(t.menuColor, 2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(bar.right() - 24, bar.top() + 11 + i * 6), QPointF(bar.right() - 8, bar.top() + 11 + i * 6));
    qreal y = bar.bottom();
    if (t.appbarBottomBarColor) {
        const QRectF s(tile.left(), y, tile.width(), 10);
        p.fillRect(s, t.appbarBottomBarColor->brush(s));
        y += 10;
    }
    const QRectF marquee(tile.left(), y, tile.width(), 16);
    p.fillRect(marquee, t.marqueeColor);
    p.setPen(t.marqueeTextColor);
    p.drawText(marquee.adjusted(4, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("Welcome! New games every week"));
    const QRectF dialog(tile.left() + 20, marquee.bottom() + 8, tile.width() - 40, 40);
    fillRounded(p, dialog, 6, t.dialogBgColor);
    p.setPen(t.secondaryColor);
    p.drawRoundedRect(dialog, 6, 6);
    const QRectF btn(dialog.center().x() - 30, dialog.top() + 12, 60, 18);
    fillRounded(p, btn, 9, t.btnColor.brush(btn));
    p.setPen(Qt::white);
    p.drawText(btn, Qt::AlignCenter, QStringLiteral("OK"));
    const QRectF nav(tile.left(), tile.bottom() - 34, tile.width(), 34);
    p.fillRect(nav, t.navigationColor.brush(nav));
    for (int i = 0; i < 5; ++i) {
        const QRectF icon(nav.left() + 12 + i * 36, nav.top() + 6, 22, 22);
        if (t.navigationIconColor) {
            p.setPen(Qt::NoPen);
            p.setBrush(*t.navigationIconColor);
            p.drawEllipse(icon);
        }
        p.setPen(QPen(Qt::white, 2));
        // Clears the brush set for the circle, which would otherwise fill this 10-pixel square and
        // hide the symbol's outline look.
        p.setBrush(Qt::NoBrush);
        p.drawRect(icon.adjusted(6, 6, -6, -6));
    }
    // The two edge strips run between the app bar and the navigation band, 34 pixels each, hence
    // the 68. They are painted last and so lie over the ends of the bands they cross.
    p.fillRect(QRectF(tile.left(), tile.top() + 34, 6, tile.height() - 68), t.primaryColor);
    // The brush spans the whole tile, so the strip shows just the slice of that gradient falling
    // on the right edge.
    p.fillRect(QRectF(tile.right() - 6, tile.top() + 34, 6, tile.height() - 68), t.settingPageColor.brush(tile));
}

}  // namespace

// Qt Test runs each private slot as a test, once per row of its `_data` partner if it has one. A
// failed contrast check does not stop renderSheet(), so the picture can still be used to look at
// the failing theme.
class TestThemeSwatches : public QObject {
    Q_OBJECT

private slots:
    void brandTextsAreReadable_data()
    {
        QTest::addColumn<int>("index");
        // One row per brand theme, so a failure names the entry; allThemes() must hold at least
        // kAppThemeCount entries.
        for (int i = 0; i < kAppThemeCount; ++i)
            QTest::addRow("entry %d", i) << i;
    }
    void brandTextsAreReadable()
    {
        QFETCH(int, index);
        const AppTheme& t = *allThemes().at(index);
        // QVERIFY2 leaves the function on failure, so a theme with several poor pairs reports the
        // first one and shows the next after that is corrected.
        QVERIFY2(worst(t.gameTitleColor, lobbySurface(t)) >= kReadable, "game titles on the lobby");
        QVERIFY2(contrast(t.marqueeTextColor, t.marqueeBgColor) >= kReadable, "marquee text");
        QVERIFY2(worst(t.registerBtnColor, registerSurface(t)) >= kReadable, "sign-up title");
        QVERIFY2(worst(t.menuBtnIconColor, menuButtonSurface(t)) >= kReadable, "menu symbol");
        // The colour is optional. When it is unset nothing is measured, and drawBrand() writes the
        // title in white.
        if (t.loginTextColor)
            QVERIFY2(worst(*t.loginTextColor, loginSurface(t)) >= kReadable, "log-in title");
    }

    void t5TextsAreReadable_data()
    {
        QTest::addColumn<int>("index");
        // Rows are listed by hand, whereas renderSheet() goes by the size of t5AllThemes(). A
        // theme added there appears on the sheet at once but is checked only after it gets a row
        // here.
        QTest::newRow("entry 0") << 0;
        QTest::newRow("entry 1") << 1;
    }
    void t5TextsAreReadable()
    {
        QFETCH(int, index);
        const T5AppTheme& t = *t5AllThemes().at(index);
        QVERIFY(contrast(t.marqueeTextColor, t.marqueeColor) >= kReadable);
        QVERIFY(worst(t.registerTextColor, t.registerBtnLg.colors) >= kReadable);
        QVERIFY(worst(t.menuColor, t.appbarColor.colors) >= kReadable);
    }

    // Judges no colours: it fails only if the picture cannot be saved.
    void renderSheet()
    {
        const QSize tileSize(200, 190);
        const int columns = 6;
        const int total = kAppThemeCount + int(t5AllThemes().size());
        // Division rounded up, so a partly filled last row still gets its space: 13 tiles in 6
        // columns give 18 / 6 = 3 rows.
        const int rows = (total + columns - 1) / columns;
        QImage sheet(columns * (tileSize.width() + 8) + 8, rows * (tileSize.height() + 8) + 8, QImage::Format_RGB32);
        sheet.fill(QColor(0xEE, 0xEE, 0xEE));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < total; ++i) {
            // Fills the grid row by row with an 8-pixel gap. Tile 7 is column 1, row 1, so it
            // starts at x = 8 + 208 = 216 and y = 8 + 198 = 206.
            const QRectF tile(8 + (i % columns) * (tileSize.width() + 8), 8 + (i / columns) * (tileSize.height() + 8),
                              tileSize.width(), tileSize.height());
            // Gives each tile a fresh painter state. Without it the brush left by one tile would
            // fill the button outlines of the next.
            p.save();
            p.setClipRect(tile);
            // Brand themes come first; the rest of the range is shifted back to start at 0 for
            // t5AllThemes().
            if (i < kAppThemeCount)
                drawBrand(p, tile, *allThemes().at(i), i);
            else
                drawT5(p, tile, *t5AllThemes().at(i - kAppThemeCount), i - kAppThemeCount);
            p.restore();
        }
        // Ends painting before the image is read for saving.
        p.end();
        const QString out = qEnvironmentVariable("PELLORIN_SHOT_DIR", QDir::tempPath());
        // Saving does not create folders, so the chosen one must already exist or the test fails.
        QVERIFY(sheet.save(QDir(out).filePath(QStringLiteral("theme_swatches.png"))));
    }
};

// Supplies main() with the application object that drawing text needs. The moc file is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestThemeSwatches)
#include "tst_theme_swatches.moc"
