/*
 * Sets the template-5 look of the wallet card and the marquee row, and builds the home page's top
 * bar. The constructor makes the logo side once; the end side is deleted and made again by
 * rebuild(). Session signals, resizes and refresh() all lead there, and it returns early when
 * session, sizes and theme match the last build. The wallet card is the exception to the remaking:
 * it is moved from the old end side to the new one while the player stays logged in.
 */
#include "template5_app/components/home/t5_amount_card.h"
#include "template5_app/components/home/t5_home_app_bar.h"
#include "template5_app/components/home/t5_marquee_row.h"

#include "component/icon_button.h"
#include "engine/localization.h"
#include "kit/app_bar.h"
#include "pages/home_page.h"
#include "services/auth_manager.h"
#include "template5_app/components/home/t5_forms.h"
#include "template5_app/components/t5_button.h"
#include "template5_app/page/t5_home_page.h"
#include "template5_app/t5_style.h"
#include "util/theme/t5_theme_manager.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

namespace {

const T5ThemeManager& theme() { return T5ThemeManager::instance(); }

QAbstractButton* menuSymbol(int size, std::function<void()> onTap, QWidget* parent);

// The standard menu symbol (three bars), in the theme's menu colour, with no box around it.
QAbstractButton* menuSymbol(int size, std::function<void()> onTap, QWidget* parent)
{
    // Padding is added above and below only, so the button is taller than its symbol: size 24 with
    // a padding of 8 gives 24 by 40.
    auto* button = new IconButton(
        QSize(size, size + 2 * t5Styles().homeBar.menuPadding),
        [size](QPainter& p, const QRectF& box, bool) {
            p.setRenderHint(QPainter::Antialiasing);
            // For size 24 a bar is 2 high and 18 wide and starts 3 from the left; the three are
            // centred 6, 12 and 18 below the symbol's top.
            const qreal bar = size / 12.0;
            const QRectF glyph(box.center().x() - size / 2.0, box.center().y() - size / 2.0, size, size);
            for (const qreal y : {0.25, 0.5, 0.75})
                p.fillRect(QRectF(glyph.left() + size * 0.125, glyph.top() + size * y - bar / 2, size * 0.75, bar),
                           theme().menuColor());
        },
        std::move(onTap), parent);
    button->setAccessibleName(QStringLiteral("menu"));
    return button;
}

}  // namespace

// ---- Wallet card and marquee ---------------------------------------------------------------

T5AmountCard::T5AmountCard(QWidget* parent)
    : AmountCard({.extras = false,
                  .amountSize = t5Styles().homeBar.amountSize,
                  .refreshGap = t5Styles().homeBar.refreshGap},
                 parent)
{
}

// The background is a function the row can ask again, while the text and icon colours are values
// taken when the row is made.
T5MarqueeRow::T5MarqueeRow(QWidget* parent)
    : MarqueeRow({.background = [] { return theme().marqueeColor(); },
                  .text = theme().marqueeTextColor(),
                  .icon = theme().marqueeTextColor()},
                 parent)
{
}

// ---- Top bar ---------------------------------------------------------------------------------

T5HomeAppBar::Sizes T5HomeAppBar::sizesFor(int screenWidth)
{
    const auto& hb = t5Styles().homeBar;
    // The limit itself still counts as narrow: with a limit of 500, a width of 500 gets the narrow
    // sizes and 501 the wide ones.
    const auto& s = screenWidth > hb.wideAbove ? hb.wide : hb.narrow;
    return {.buttonHeight = s.buttonHeight,
            .buttonWidth = s.buttonWidth,
            .labelSize = s.labelSize,
            .letterSpacing = s.letterSpacing,
            .menuSize = s.menuSize};
}

T5HomeAppBar::T5HomeAppBar(std::function<void()> openDrawer, QWidget* parent)
    : QWidget(parent), openDrawer_(std::move(openDrawer)), sizes_(sizesFor(0))
{
    const auto& hb = t5Styles().homeBar;
    setFixedHeight(preferredHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    lead_ = new QWidget(this);
    auto* leadRow = new QHBoxLayout(lead_);
    leadRow->setContentsMargins(0, 0, hb.leadingGap, 0);
    logo_ = HomePage::leadingLogo(lead_, theme().indexLogoWidth(), QMargins(0, hb.logoPadding, 0, hb.logoPadding),
                                  preferredHeight);
    leadRow->addWidget(logo_, 1);
    row->addWidget(lead_, 1);
    row->addStretch(0);
    // Logged in is a token and a user; a log-out clears both.
    AuthManager& auth = AuthManager::instance();
    // One log-in or log-out can arrive through several of these signals; the repeats find nothing
    // changed and return early in rebuild().
    connect(&auth, &AuthManager::tokenChanged, this, &T5HomeAppBar::rebuild);
    connect(&auth, &AuthManager::userChanged, this, &T5HomeAppBar::rebuild);
    connect(&auth, &AuthManager::loggedOut, this, &T5HomeAppBar::rebuild);
    kit::castShadow(this, hb.shadow, hb.elevation);
    // Comes after lead_ and the row have been made, since rebuild() uses both.
    rebuild();
}

T5HomeAppBar::~T5HomeAppBar() = default;

QSize T5HomeAppBar::sizeHint() const { return {QWidget::sizeHint().width(), preferredHeight}; }

void T5HomeAppBar::refresh() { rebuild(); }

void T5HomeAppBar::rebuild()
{
    const auto& hb = t5Styles().homeBar;
    const bool loggedIn = AuthManager::instance().isLogin();
    const Sizes sizes = sizesFor(width());
    // The buttons and the menu symbol take the theme's colours when they are made: another theme
    // makes them anew.
    const T5AppTheme* inForce = &theme().currentTheme();
    // Resize events come through here too; without this return the buttons would be deleted and
    // made again at each of them.
    if (built_ && loggedIn == loggedIn_ && sizes == sizes_ && inForce == theme_)
        return;
    theme_ = inForce;
    // The card lives as long as the session it was made for: it stays through a resize.
    const bool newSession = !built_ || loggedIn != loggedIn_;
    // The stored state is overwritten from here on, so newSession had to be worked out before,
    // against the old loggedIn_.
    built_ = true;
    loggedIn_ = loggedIn;
    sizes_ = sizes;

    // Half the screen and 30 more when the build fits the logo otherwise than by its height.
    const App& app = AuthManager::instance().app();
    lead_->setMaximumWidth(app.logoFit == BoxFit::fitHeight ? hb.leadingWidth : width() / 2 + 30);

    auto* row = static_cast<QHBoxLayout*>(layout());
    if (end_) {
        // Taking the card out of end_ saves it from the delete below. Going from narrow to wide
        // while logged in keeps the same card; after a log-out it is left inside, dies with end_,
        // and the pointer is cleared.
        if (card_ && !newSession)
            card_->setParent(nullptr);
        else
            card_ = nullptr;
        delete end_;
        end_ = nullptr;
        // These were children of end_ and are gone with it. Clearing them also makes the accessors
        // answer nullptr for a button that is not made again, such as the log-in button once a
        // player is logged in.
        login_ = register_ = menu_ = nullptr;
    }
    end_ = new QWidget(this);
    auto* ends = new QHBoxLayout(end_);
    ends->setContentsMargins(0, 0, 0, 0);
    ends->setSpacing(0);
    if (loggedIn) {
        // Still set when the card was carried over; a new one is made for a new session alone.
        if (!card_)
            card_ = new T5AmountCard;
        card_->setParent(end_);
        ends->addWidget(card_, 0, Qt::AlignVCenter);
        ends->addSpacing(hb.cardGap);
    } else {
        // May take the locals by reference because it is called only within this method. The tap
        // handlers passed to it live on in the buttons and therefore capture just the bar.
        const auto button = [&](const QString& text, QColor label, std::optional<QColor> border, ThemeGradient fill,
                                std::function<void()> onTap) {
            auto* box = new QWidget(end_);
            box->setFixedHeight(hb.buttonBox);
            auto* boxRow = new QHBoxLayout(box);
            boxRow->setContentsMargins(0, 0, 0, 0);
            auto* made = new T5Button({.title = text,
                                       .onTap = std::move(onTap),
                                       .height = qreal(sizes.buttonHeight),
                                       .width = qreal(sizes.buttonWidth),
                                       .labelSize = sizes.labelSize,
                                       .labelWeight = QFont::Bold,
                                       .letterSpacing = sizes.letterSpacing,
                                       .labelColor = label,
                                       .borderColor = border,
                                       .gradient = std::move(fill)},
                                      box);
            boxRow->addWidget(made, 0, Qt::AlignCenter);
            ends->addWidget(box, 0, Qt::AlignVCenter);
            ends->addSpacing(hb.gap);
            return made;
        };
        login_ = button(i18n("loginBtnTitle"), theme().loginTextColor(), theme().loginBorderColor(),
                        theme().loginBtnLg(), [this] { t5_forms::openLogIn(this); });
        // When the build shows no sign-up button, register_ stays nullptr from the clearing above
        // or from its initial value.
        if (app.showRegisterBtn)
            register_ = button(i18n("registerBtnTitle"), theme().registerTextColor(), theme().registerBorderColor(),
                               theme().registerBtnLg(), [this] { t5_forms::openSignUp(this); });
    }
    // Made for both session states and added last, so it stays at the outer end.
    menu_ = menuSymbol(sizes.menuSize, [this] {
        if (openDrawer_)
            openDrawer_();
    }, end_);
    ends->addWidget(menu_, 0, Qt::AlignVCenter);
    ends->addSpacing(hb.gap);
    // A deleted widget leaves its layout by itself, so appending puts the new end side after the
    // logo and the stretch again.
    row->addWidget(end_, 0, Qt::AlignVCenter);
}

void T5HomeAppBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rebuild();
}

void T5HomeAppBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Painted first so that it shows through wherever the bar's own brush is not opaque.
    p.fillRect(rect(), theme().primaryColor());
    p.fillRect(rect(), theme().appbarColor().brush(QRectF(rect())));
}
