/*
 * Draws a themed button that raises a small framed pop-up with one entry, and that entry swaps the
 * pop-up for the rank dialog. Opening works from the inside out: the entry first, then its frame,
 * then the placed pop-up, and only then is there a route to close. A shared handle, filled in
 * last, lets the entry reach that route. The words are child widgets placed by hand from the
 * height they need at a given width, over pictures painted by their parents.
 */
#include "malaysia_app/lobby/more_button.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/paint.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/lobby/rank_dialog.h"
#include "malaysia_app/style/my_paint.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/blank_pop.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/tap_label.h"
#include "util/theme/theme_manager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QLinearGradient gradientOf(const ThemeGradient& theme)
{
    return kit::relativeGradient(theme.begin, theme.end, theme.colors, theme.stops);
}

// The rank entry of the pop-up: the trophy over "TOP 10".
class RankButton : public Tappable<QWidget> {
public:
    explicit RankButton(std::function<void()> onTap, QWidget* parent = nullptr)
        : Tappable<QWidget>(std::move(onTap), parent)
    {
        const auto& mo = myStyles().lobby.more;
        setFixedSize(mo.rankWidth, mo.rankHeight);
        setAccessibleName(QStringLiteral("TOP 10"));
        kit::OutlinedText::Options options;
        options.outlineColor = myStyles().lable.titleOutline;
        options.fillGradient = gradientOf(ThemeManager::instance().moreTtitleColor());
        options.style = {.fontSize = mo.rankTextSize, .weight = QFont::Bold};
        options.alignment = Qt::AlignHCenter;
        text_ = new kit::OutlinedText(QStringLiteral("TOP 10"), options, this);
        text_->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The size was fixed above, so width() and height() are final and the text is placed once,
        // with no resizeEvent. It sits on the bottom edge: in a height of 80, a text 20 high
        // starts at 60.
        const int h = text_->heightForWidth(width());
        text_->setGeometry(0, height() - h, width(), h);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& mo = myStyles().lobby.more;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap icon = engine::assets::pixmap(QStringLiteral("assets/brul/index/icon_rank.png"),
                                                    QSize(mo.rankIcon, mo.rankIcon), devicePixelRatioF());
        if (!icon.isNull()) {
            // The pixmap's size is in device pixels while the painter works in logical units: 120
            // pixels at a ratio of 2 are drawn 60 wide and centred by that width. The source
            // rectangle stays in pixels.
            const QSizeF size = QSizeF(icon.size()) / icon.devicePixelRatio();
            p.drawPixmap(QRectF((width() - size.width()) / 2, 0, size.width(), size.height()), icon,
                         QRectF(icon.rect()));
        }
    }

private:
    kit::OutlinedText* text_;
};

// The small framed box of the pop-up.
class MoreBox : public QWidget {
public:
    explicit MoreBox(QWidget* content, QWidget* parent = nullptr) : QWidget(parent)
    {
        const auto& mo = myStyles().lobby.more;
        setAttribute(Qt::WA_TranslucentBackground);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(mo.boxPadding, mo.boxPadding, mo.boxPadding, mo.boxPadding);
        column->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        my_paint::drawPanel(p, QRectF(rect()), myStyles().square.cornerRadius, myStyles().square.borderWidth, false);
    }
    // Keeps a press on the box's own padding from passing on to its parent.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace

MyIndexMoreBtn::MyIndexMoreBtn(QWidget* parent) : kit::Tappable<QWidget>([this] { openDialog(); }, parent)
{
    setCursor(Qt::PointingHandCursor);
    kit::OutlinedText::Options options;
    options.fillGradient = gradientOf(ThemeManager::instance().moreTtitleColor());
    options.outlineColor = myStyles().lable.titleOutline;
    options.style = titleStyle();
    options.alignment = Qt::AlignCenter;
    options.maxLines = 1;
    options.overflow = kit::TextOverflow::ellipsis;
    auto* label = new kit::OutlinedText(i18n("moreTitle"), options, this);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_ = label;
    setFixedHeight(myStyles().lobby.side.moreHeight);
    // The log-in dialog's flags switch the language under a home page that stays; only a switch
    // from the settings builds a new one. The word follows the switch either way.
    connect(&engine::Localization::instance(), &engine::Localization::localeChanged, label, [this, label] {
        // The label is also the connection's context, so this no longer runs once the label is
        // gone. A new word can need another height while the button keeps its size, so no resize
        // would place the label again.
        label->setText(i18n("moreTitle"));
        placeLabel();
    });
}

kit::TextStyle MyIndexMoreBtn::titleStyle()
{
    const auto& mo = myStyles().lobby.more;
    return {.fontSize = mo.titleSize, .weight = QFont::Bold};
}

QSize MyIndexMoreBtn::sizeHint() const
{
    return QSize(myStyles().lobby.side.width, myStyles().lobby.side.moreHeight);
}

void MyIndexMoreBtn::resizeEvent(QResizeEvent*)
{
    placeLabel();
}

void MyIndexMoreBtn::placeLabel()
{
    // The label spans the full width and its height follows from that, so only the vertical place
    // is worked out: a text 18 high on a button 40 high starts at 11.
    const int h = label_->heightForWidth(width());
    label_->setGeometry(0, (height() - h) / 2, width(), h);
}

void MyIndexMoreBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap picture = engine::assets::pixmap(ThemeManager::instance().morebtnPath());
    if (!picture.isNull())
        p.drawPixmap(rect(), picture);
}

engine::Route* MyIndexMoreBtn::openDialog()
{
    const auto& mo = myStyles().lobby.more;
    // The callback is built before the route exists, so it gets a shared slot that is filled once
    // the pop-up is open. The QPointer inside turns null when the route is destroyed, so a later
    // call does not reach a dead route.
    auto handle = std::make_shared<QPointer<engine::Route>>();
    QPointer<MyIndexMoreBtn> self = this;
    auto* rank = new RankButton([self, handle] {
        // The pop-up goes first; the board opens over the lobby.
        if (*handle)
            (*handle)->close();
        // The button serves as the dialog's context and may be gone by the time of the tap.
        if (self)
            MyDialog::dialogWithOffset(new RankDialog, self);
    });
    auto* pop = new BlankPop(new MoreBox(rank),
                             BlankPop::anchored(Qt::AlignLeft | Qt::AlignBottom, QMargins(mo.popLeft, 0, 0, mo.popBottom)));
    *handle = MyDialog::dialogWithOffset(pop, this, my_dialog::fromBottom);
    return *handle;
}
