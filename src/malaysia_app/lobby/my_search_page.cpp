/*
 * Lays out the search page by hand and runs its searches. The constructor works out the candidates
 * and the suggested picks once, then builds the bar, one chip per pick and a single results view,
 * list or grid by listMode_. The search button, the Return key and the chips all end in
 * showResults(), which reads the field's text and refills that view. Nothing here uses a layout
 * object: resizeEvent() calls layoutChildren(), which places every child from the style's numbers.
 */
#include "malaysia_app/lobby/my_search_page.h"

#include "engine/assets.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "kit/form.h"
#include "kit/game_search.h"
#include "kit/paint.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/lobby/game_views.h"
#include "malaysia_app/style/gold_text.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/tap_label.h"
#include "util/route_util.h"
#include "util/theme/theme_manager.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A widget that runs an action when tapped and paints itself with a function.
class TapBox : public Tappable<QWidget> {
public:
    using Paint = std::function<void(QPainter&, const QRect&)>;
    // The tap action goes to the Tappable base; the paint function is kept and run again at each
    // repaint, so whatever it captures must live as long as the box.
    TapBox(Paint paint, std::function<void()> onTap, QWidget* parent)
        : Tappable<QWidget>(std::move(onTap), parent), paint_(std::move(paint))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Both hints are set before the function runs, so the paint functions below need not set
        // them.
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        paint_(p, rect());
    }

private:
    Paint paint_;
};

// Draws the asset in the middle of the box at its own size, without stretching it; a picture that
// does not load leaves the box as it is.
void drawCentred(QPainter& p, const QRect& box, const QString& asset, const QSize& size)
{
    const QPixmap picture = engine::assets::pixmap(asset, size, p.device()->devicePixelRatioF());
    if (picture.isNull())
        return;
    // The pixmap counts device pixels and the painter logical ones: 48 pixels at a ratio of 2 are
    // drawn 24 wide, and in a box 40 wide start 8 from its left.
    const QSizeF s = QSizeF(picture.size()) / picture.devicePixelRatio();
    p.drawPixmap(QRectF(box.left() + (box.width() - s.width()) / 2, box.top() + (box.height() - s.height()) / 2,
                        s.width(), s.height()),
                 picture, QRectF(picture.rect()));
}

// The field's box: the layout's field look around a frameless line edit.
class FieldBox : public QWidget {
public:
    // The field arrives without a parent and is taken over here, so it is deleted with the box.
    explicit FieldBox(QLineEdit* field, QWidget* parent) : QWidget(parent), field_(field)
    {
        field_->setParent(this);
        field_->setFrame(false);
        const kit::FieldStyle& style = my_style::styleSet().field;
        kit::applyText(field_, style.text);
        QPalette palette = field_->palette();
        // The field's own background must be clear, or it would cover the rounded fill that
        // paintEvent() draws beneath it.
        palette.setColor(QPalette::Base, Qt::transparent);
        field_->setPalette(palette);
        // The border colour already shows the focus, so the ring macOS would add is turned off.
        field_->setAttribute(Qt::WA_MacShowFocusRect, false);
        // A tap on the box's rim beside the text puts the cursor in it too.
        kit::focusOnPress(this, field_);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const int inset = my_style::styleSet().field.inset;
        // The text keeps clear of the border by the inset on both sides; a box narrower than two
        // insets gives a width of 0, not a negative one.
        field_->setGeometry(inset, 0, qMax(0, width() - 2 * inset), height());
    }
    void paintEvent(QPaintEvent*) override
    {
        const kit::FieldStyle& style = my_style::styleSet().field;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(style.fill);
        p.setPen(QPen(field_->hasFocus() ? style.focusBorder : style.border, style.borderWidth));
        // A pen is centred on its path, so the outline moves in by half the border; drawn on the
        // edge itself, its outer half would be cut off.
        const qreal half = style.borderWidth / 2;
        p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), style.radius, style.radius);
    }

private:
    QLineEdit* field_;
};

// "OR" between two thin lines.
class OrLine : public QWidget {
public:
    explicit OrLine(QWidget* parent) : QWidget(parent)
    {
        const auto& se = myStyles().lobby.search;
        setFixedHeight(se.orLineHeight);
        text_ = new kit::OutlinedText(QStringLiteral("OR"), my_style::goldText(se.orTextSize), this);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const QSize hint = text_->sizeHint();
        // The text gets just the size it asks for, because paintEvent() reads this geometry to
        // know where the lines must stop.
        text_->setGeometry((width() - hint.width()) / 2, (height() - hint.height()) / 2, hint.width(), hint.height());
    }
    void paintEvent(QPaintEvent*) override
    {
        const auto& se = myStyles().lobby.search;
        QPainter p(this);
        p.setPen(QPen(se.line, 1));
        const int y = height() / 2;
        const QRect text = text_->geometry();
        // Each line runs from the page's padding to one gap short of the word.
        p.drawLine(se.chipsPadding, y, text.left() - se.chipGap, y);
        p.drawLine(text.right() + se.chipGap, y, width() - se.chipsPadding, y);
    }

private:
    kit::OutlinedText* text_;
};

// Used both to draw the chips and to measure them in layoutChildren(); the two must agree, or the
// titles would not fit their chips.
QFont chipFont()
{
    const auto& se = myStyles().lobby.search;
    QFont font;
    font.setPixelSize(se.chipTextSize);
    return font;
}

}  // namespace

MySearchPage::MySearchPage(QList<Game> games, QList<GameCatagory> platforms, bool listMode, QWidget* parent,
                           const random_util::RandomSource& random)
    : QWidget(parent), games_(std::move(games)), platforms_(std::move(platforms)), listMode_(listMode)
{
    setFocusPolicy(Qt::ClickFocus);
    // The members are read here, as the parameters have already been moved from.
    candidates_ = kit::game_search::searchCandidates(games_, platforms_, listMode_);
    // Drawn once and not changed afterwards: each chip holds an index into this list.
    picks_ = kit::game_search::suggestions(candidates_, random);

    backButton_ = new TapBox(
        [](QPainter& p, const QRect& box) {
            const auto& se = myStyles().lobby.search;
            drawCentred(p, box, QStringLiteral("assets/brul/back_icon.png"), QSize(se.backSize, se.backSize));
        },
        [this] {
            // Outside a route there is nothing to close, and the tap does nothing.
            if (engine::Route* route = route_util::routeOf(this))
                route->close();
        },
        this);
    field_ = new QLineEdit;
    fieldBox_ = new FieldBox(field_, this);
    searchButton_ = new TapBox(
        [](QPainter& p, const QRect& box) {
            const auto& se = myStyles().lobby.search;
            p.setPen(Qt::NoPen);
            // The brush is made for this box, so the theme's fill follows the button's size.
            p.setBrush(ThemeManager::instance().btnBg().brush(QRectF(box)));
            p.drawRoundedRect(QRectF(box), se.buttonRadius, se.buttonRadius);
            drawCentred(p, box, QStringLiteral("assets/brul/index/icon_search.png"),
                        QSize(se.buttonHeight - 8, se.buttonHeight - 8));
        },
        [this] { tapSearch(); }, this);
    connect(field_, &QLineEdit::returnPressed, this, &MySearchPage::tapSearch);
    orLine_ = new OrLine(this);

    for (int i = 0; i < picks_.size(); ++i) {
        // Copied into the paint function, which outlives the loop. A game without a title gives a
        // chip with no text.
        const QString title = picks_[i].title.value_or(QString());
        auto* chip = new TapBox(
            [title](QPainter& p, const QRect& box) {
                const auto& se = myStyles().lobby.search;
                const QRectF r = QRectF(box).adjusted(se.chipBorder / 2, se.chipBorder / 2, -se.chipBorder / 2,
                                                      -se.chipBorder / 2);
                p.setBrush(se.chipFill);
                p.setPen(QPen(se.chipOutline, se.chipBorder));
                p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
                p.setFont(chipFont());
                p.setPen(QColor::fromRgba(my_palette::white));
                p.drawText(box.adjusted(se.chipPadding, 0, -se.chipPadding, 0), Qt::AlignCenter,
                           QFontMetrics(chipFont()).elidedText(title, Qt::ElideRight, box.width() - 2 * se.chipPadding));
            },
            [this, i] { tapPick(i); }, this);
        // Also the text layoutChildren() measures for the chip's width, so it must stay equal to
        // the title that is drawn.
        chip->setAccessibleName(title);
        chips_.append(chip);
    }

    // Only the view of the current mode is made and the other pointer stays null; code that uses
    // either must test listMode_ first.
    if (listMode_)
        list_ = new GameListListView(this);
    else
        grid_ = new GameListGridview(this);
    // Runs once with the field still empty, so the view is filled before the first tap.
    showResults();
}

void MySearchPage::tapSearch()
{
    field_->clearFocus();
    showResults();
}

// The index is checked because the method is public. Setting the text starts no search, since only
// the Return key is connected, so the results are refreshed explicitly.
void MySearchPage::tapPick(int index)
{
    if (index < 0 || index >= picks_.size())
        return;
    field_->setText(picks_[index].title.value_or(QString()));
    showResults();
}

// List mode filters the platforms themselves, while the grid searches the candidates with no limit
// on the number of results.
void MySearchPage::showResults()
{
    const QString query = field_->text();
    if (listMode_)
        list_->setPlatforms(kit::game_search::searchPlatforms(platforms_, query));
    else
        grid_->setGames(kit::game_search::search(candidates_, query, kit::game_search::kNoLimit));
}

void MySearchPage::layoutChildren()
{
    const auto& se = myStyles().lobby.search;
    const int pad = se.barPadding;
    const int barTop = pad;
    const int rowHeight = se.fieldHeight;
    backButton_->setGeometry(pad, barTop, se.backSize, rowHeight);
    const int buttonLeft = width() - pad - se.buttonWidth;
    // Centred in the field's row: a button 30 high in a row of 40 starts 5 below the row's top.
    searchButton_->setGeometry(buttonLeft, barTop + (rowHeight - se.buttonHeight) / 2, se.buttonWidth, se.buttonHeight);
    // QRect::right() is the last pixel inside the rectangle, hence the 1 added; bottom() below is
    // treated the same way.
    const int fieldLeft = backButton_->geometry().right() + 1 + pad;
    fieldBox_->setGeometry(fieldLeft, barTop, qMax(0, buttonLeft - pad - fieldLeft), rowHeight);
    orLine_->setGeometry(0, barTop + rowHeight + pad, width(), se.orLineHeight);

    // The chips wrap from line to line.
    int x = se.chipsPadding;
    int y = orLine_->geometry().bottom() + 1 + pad;
    const int right = width() - se.chipsPadding;
    const QFontMetrics metrics(chipFont());
    bool any = false;
    for (QWidget* chip : chips_) {
        // Two spare pixels are added to the text and its padding. The width is capped at a full
        // line, and the chip then shortens its title when it paints.
        const int w = qMin(right - se.chipsPadding,
                           metrics.horizontalAdvance(chip->accessibleName()) + 2 * se.chipPadding + 2);
        // With a padding of 10 and a right limit of 300, a chip of 60 at x 250 would end at 310
        // and moves to the next line. The first chip of a line does not wrap, so no line is left
        // empty.
        if (x > se.chipsPadding && x + w > right) {
            x = se.chipsPadding;
            y += se.chipHeight + se.chipGap;
        }
        chip->setGeometry(x, y, w, se.chipHeight);
        x += w + se.chipGap;
        any = true;
    }
    // Here y is still the top of the last chip line, so that line's height is added; without chips
    // the results start right under the "OR" line.
    const int resultsTop = any ? y + se.chipHeight + se.chipGap : y;
    QWidget* results = listMode_ ? static_cast<QWidget*>(list_) : static_cast<QWidget*>(grid_);
    results->setGeometry(0, resultsTop, width(), qMax(0, height() - resultsTop));
}

void MySearchPage::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

void MySearchPage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap background = engine::assets::pixmap(QStringLiteral("assets/brul/bg2.png"));
    if (background.isNull()) {
        // Without the picture the page is filled with the style's plain background.
        p.fillRect(rect(), my_style::styleSet().page.background);
        return;
    }
    // Covers the page without stretching the picture out of shape.
    p.drawPixmap(engine::fittedRect(BoxFit::cover, QSizeF(background.size()), QRectF(rect())), background,
                 QRectF(background.rect()));
}

void MySearchPage::mousePressEvent(QMouseEvent* event)
{
    // A tap that no control takes puts the keyboard away, and the page takes the keys from the
    // field that let them go.
    kit::backgroundPressed(this, event);
    // Checked after the call above, which may have taken the focus from the field; a field that
    // still has it keeps it.
    if (!field_->hasFocus())
        setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}
