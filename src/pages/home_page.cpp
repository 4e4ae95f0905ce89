/*
 * Stacks a top bar, a coloured strip, a marquee and one tab page from top to bottom, placing them
 * by hand rather than with a layout. rebuild() compares the session, the width, the theme and the
 * marquee text with what the present bar and marquee were made from, and replaces only what no
 * longer matches. The typed account and password live in the page, so they outlast the bar's
 * fields. A HomeFlow calls back into the page to redraw it, to fill in the remembered pair and to
 * open sign-up. Log-in runs from the inline fields on a wide bar and through the "/login" route on
 * a narrow one.
 */
#include "pages/home_page.h"

#include "component/border_button.h"
#include "component/icon_button.h"
#include "component/origin_style.h"
#include "dialog/err_msg_dialog.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "flows/failure_handler.h"
#include "flows/form_log_in.h"
#include "kit/paint.h"
#include "pages/home_flow.h"
#include "pages/origin_page_table.h"
#include "pages/register_page.h"
#include "services/auth_manager.h"
#include "util/failure_text.h"
#include "util/theme/theme_manager.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace {

// The three lines of the menu button, in the theme's look.
IconButton* makeMenuButton(std::function<void()> onTap, QWidget* parent)
{
    const auto& hs = originStyles().homeShell;
    auto* button = new IconButton(
        QSize(hs.menuSize, hs.menuSize),
        [](QPainter& p, const QRectF& box, bool down) {
            // Looked up again because the painter captures nothing: it reads the styles and the
            // theme at the moment it runs.
            const auto& hs = originStyles().homeShell;
            const ThemeManager& theme = ThemeManager::instance();
            // The pen is centred on the edge, so the half-pixel inset keeps a one-pixel outline
            // whole and sharp: a box from 0 to 40 gives a face from 0.5 to 39.5.
            const QRectF face = box.adjusted(0.5, 0.5, -0.5, -0.5);
            if (theme.menuBorder())
                p.setPen(QPen(theme.menuBorder()->color, theme.menuBorder()->width));
            else
                p.setPen(Qt::NoPen);
            p.setBrush(theme.menuBtnFill(face));
            p.drawRoundedRect(face, hs.menuRadius, hs.menuRadius);
            p.setPen(QPen(theme.menuBtnIconColor(), hs.menuStroke, Qt::SolidLine, Qt::RoundCap));
            // The lines cover the middle half of the box: 40 by 40 gives x from 10 to 30, at
            // heights 12.8, 20 and 27.2. The round caps reach half a stroke further on either
            // side.
            const qreal left = box.width() * 0.25;
            const qreal right = box.width() * 0.75;
            for (const qreal y : {0.32, 0.5, 0.68})
                p.drawLine(QPointF(left, box.height() * y), QPointF(right, box.height() * y));
            // Painted last, so that it lies over the lines as well as the face.
            if (down)
                p.fillRect(face, hs.menuPressed);
        },
        std::move(onTap), parent);
    // The face is only painted lines, so assistive tools have no text to read but this name.
    button->setAccessibleName(QStringLiteral("menu"));
    return button;
}

// An inline field of the wide bar: white at 60 %, a thin black outline, the hint in the theme's
// log-in text colour.
QLineEdit* inlineField(const QString& hint, bool obscured, QWidget* parent)
{
    const auto& hs = originStyles().homeShell;
    auto* field = new QLineEdit(parent);
    field->setFixedSize(hs.inlineField);
    // The native frame goes, as InlineBox draws the outline; the transparent Base below lets its
    // fill show through.
    field->setFrame(false);
    field->setTextMargins(hs.inlinePadding, 0, hs.inlinePadding, 0);
    field->setPlaceholderText(hint);
    field->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
    QFont f = field->font();
    f.setPixelSize(qRound(hs.inlineTextSize));
    field->setFont(f);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::PlaceholderText, ThemeManager::instance().loginTextColor().value_or(Qt::white));
    field->setPalette(pal);
    return field;
}

// Paints the inline fields' boxes behind them (the line edits themselves are transparent).
class InlineBox : public QWidget {
public:
    // Takes a field made without a parent and adopts it, so the field is drawn over this box and
    // deleted with it. Both have the same fixed size, which makes (0, 0) cover the box exactly.
    explicit InlineBox(QLineEdit* field, QWidget* parent) : QWidget(parent), field_(field)
    {
        const auto& hs = originStyles().homeShell;
        setFixedSize(hs.inlineField);
        field->setParent(this);
        field->move(0, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& hs = originStyles().homeShell;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        kit::outlineRounded(p, rect(), hs.inlineRadius, hs.inlineBorder, hs.inlineFill);
    }

private:
    QLineEdit* field_;
};

// Made before the button has a size, so the gradient is built on a unit square and set to
// ObjectMode, which stretches it over whatever is painted: a line from (0, 0) to (1, 0) runs over
// the full width of a button 120 wide. A theme without a gradient leaves only the fill colour, and
// one without a weight gives the normal weight.
BorderButton::Options loginLook()
{
    const ThemeManager& theme = ThemeManager::instance();
    BorderButton::Options o;
    o.filled = true;
    o.fillColor = theme.loginBtnColor();
    o.textColor = theme.loginTextColor();
    o.borderColor = theme.loginBtnBorderColor();
    if (theme.loginBtnLg())
        o.gradient = theme.loginBtnLg()->toLinearGradient(QRectF(0, 0, 1, 1));
    if (o.gradient)
        o.gradient->setCoordinateMode(QGradient::ObjectMode);
    o.fontWeight = theme.loginFW().value_or(QFont::Normal);
    o.fontSize = theme.btnTitleSize();
    return o;
}

// Works as loginLook() does, except that the theme also decides whether the button is filled; the
// log-in button is filled in every theme.
BorderButton::Options registerLook()
{
    const ThemeManager& theme = ThemeManager::instance();
    BorderButton::Options o;
    o.filled = theme.registerBtnFill();
    o.textColor = theme.registerBtnColor();
    o.borderColor = theme.registerBtnBorderColor();
    if (theme.registerBtnLg()) {
        o.gradient = theme.registerBtnLg()->toLinearGradient(QRectF(0, 0, 1, 1));
        o.gradient->setCoordinateMode(QGradient::ObjectMode);
    }
    o.fontWeight = theme.registerFW().value_or(QFont::Normal);
    o.fontSize = theme.btnTitleSize();
    return o;
}

// A strip under the bar in the theme's colours, when the theme has them.
class BottomStrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ThemeManager& theme = ThemeManager::instance();
        if (!theme.appbarBottomBarColors())
            return;
        const QList<QColor>& colours = *theme.appbarBottomBarColors();
        const QList<double> stops = theme.appbarBottomBarStopsOrDefault();
        QLinearGradient g(0, 0, 0, height());
        // Colours beyond the end of the stops are placed evenly by index: three colours without
        // stops land at 0, 0.5 and 1. The qMax keeps a single colour from dividing by zero and
        // puts it at 0.
        for (int i = 0; i < colours.size(); ++i)
            g.setColorAt(i < stops.size() ? stops.at(i) : qreal(i) / qMax(1, int(colours.size()) - 1), colours.at(i));
        QPainter(this).fillRect(rect(), g);
    }
};

}  // namespace

// The top bar: the logo at the start; at the end the wallet card and the menu button, or the
// log-in controls. Made anew whenever the shell rebuilds.
class HomePage::TopBar : public QWidget {
public:
    // Both flags are fixed for the bar's life: they decide which controls exist, so a change of
    // either needs a new bar, which rebuild() makes. The menu button comes last in every form.
    TopBar(HomePage* page, bool loggedIn, bool wide) : QWidget(page)
    {
        const auto& hs = originStyles().homeShell;
        const App& app = AuthManager::instance().app();
        setFixedHeight(hs.barHeight);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);

        // The leading logo; an empty space while it cannot be loaded.
        // Up to 250 wide; on a narrow bar it gives way to the controls at the end.
        auto* lead = new QWidget(this);
        lead->setMaximumWidth(hs.leadingWidth);
        lead->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        auto* leadRow = new QHBoxLayout(lead);
        leadRow->setContentsMargins(0, 0, hs.leadingGap, 0);
        leadRow->addWidget(leadingLogo(lead, ThemeManager::instance().indexLogoWidth(),
                                       QMargins(hs.logoLead, 0, 0, hs.logoBottom), hs.barHeight),
                           1);
        leadRow->addStretch(0);
        row->addWidget(lead, 1);
        row->addStretch(0);

        if (loggedIn) {
            // The card is optional twice over: the part may be unset, and its factory may return
            // nullptr. The spacing is added only with a card, so no gap is left without one.
            if (const auto& make = origin_pages::homeParts().amountCard)
                card_ = make();
            if (card_) {
                card_->setParent(this);
                row->addWidget(card_, 0, Qt::AlignVCenter);
                row->addSpacing(hs.gapSmall);
            }
        } else {
            if (wide) {
                account_ = inlineField(i18n("usernameHint"), false, nullptr);
                // Set before the signal is connected, so filling a new field does not write back
                // to the page.
                account_->setText(page->account_);
                // Every edit goes straight to the page: login() reads the text there, and the next
                // bar starts from it when this one is replaced.
                connect(account_, &QLineEdit::textChanged, page, [page](const QString& t) { page->account_ = t; });
                row->addWidget(new InlineBox(account_, this), 0, Qt::AlignVCenter);
                row->addSpacing(hs.gapSmall);
                password_ = inlineField(i18n("pwdHint"), true, nullptr);
                password_->setText(page->password_);
                connect(password_, &QLineEdit::textChanged, page, [page](const QString& t) { page->password_ = t; });
                connect(password_, &QLineEdit::returnPressed, page, &HomePage::login);
                row->addWidget(new InlineBox(password_, this), 0, Qt::AlignVCenter);
                row->addSpacing(hs.gapField);
            }
            QPointer<HomePage> shell = page;
            // The two buttons share one width that holds either title at the theme's size: a
            // translation longer than the box foresaw must not be written smaller than its
            // partner's.
            BorderButton::Options loginOptions = loginLook();
            BorderButton::Options registerOptions = registerLook();
            // If the titles need 84 and 110, both buttons become 110 wide. The register title
            // counts only when that button is shown.
            int width = BorderButton::widthToHold(i18n("loginBtnTitle"), loginOptions);
            if (app.showRegisterBtn)
                width = qMax(width, BorderButton::widthToHold(i18n("registerBtnTitle"), registerOptions));
            loginOptions.width = registerOptions.width = width;
            login_ = new BorderButton(i18n("loginBtnTitle"), [shell, wide] {
                if (!shell)
                    return;
                // The form the bar was made in decides: a wide bar has the fields login() takes
                // its texts from, a narrow one has none and opens the log-in page instead.
                if (wide)
                    shell->login();
                else
                    shell->openLogin();
            }, loginOptions, this);
            row->addWidget(login_, 0, Qt::AlignVCenter);
            if (app.showRegisterBtn) {
                row->addSpacing(hs.gap);
                register_ = new BorderButton(i18n("registerBtnTitle"), [shell] {
                    // A page already gone gives no navigator either, so one test covers both cases
                    // and the tap then does nothing.
                    if (engine::Navigator* navigator = shell ? engine::Navigator::of(shell) : nullptr)
                        navigator->openNamed(QStringLiteral("/register"));
                }, registerOptions, this);
                row->addWidget(register_, 0, Qt::AlignVCenter);
            }
            row->addSpacing(hs.gap);
        }
        menu_ = makeMenuButton([page] { page->openDrawer(); }, this);
        row->addWidget(menu_, 0, Qt::AlignVCenter);
        row->addSpacing(hs.gap);
    }

    // Each stays nullptr when the bar's form lacks the control: the fields need a wide, logged-out
    // bar, the log-in button a logged-out one, the register button also the app's showRegisterBtn,
    // and the card a logged-in bar with a card part.
    QLineEdit* account_ = nullptr;
    QLineEdit* password_ = nullptr;
    QAbstractButton* login_ = nullptr;
    QAbstractButton* register_ = nullptr;
    QAbstractButton* menu_ = nullptr;
    QWidget* card_ = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), ThemeManager::instance().appbarFill(QRectF(rect())));
    }
};

// ---------------------------------------------------------------------------------------------

QWidget* HomePage::leadingLogo(QWidget* parent, qreal minWidth, QMargins margins, int barHeight)
{
    const auto& hs = originStyles().homeShell;
    auto* box = new QWidget(parent);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(margins);
    auto* logo = new engine::NetworkImage(QUrl(AuthManager::instance().app().bannerUrl), BoxFit::contain, box);
    logo->setObjectName(QStringLiteral("homeLogo"));
    logo->setMinimumWidth(int(minWidth));
    logo->setMaximumWidth(hs.logoMaxWidth);
    // What the margins leave of the bar: a bar 60 high with a bottom margin of 8 allows a logo 52
    // high, and BoxFit::contain keeps the picture's proportions within it.
    logo->setMaximumHeight(barHeight - margins.top() - margins.bottom());
    boxRow->addWidget(logo, 1);
    boxRow->addStretch(0);
    return box;
}

const HomeParts& HomePage::parts() { return origin_pages::homeParts(); }

// Tabs 1 to 4 are the gift, deposit, chat and member parts; an unset part gives an empty HomeTab
// instead of a call on an empty function. Every other number goes to `lobby`: 5 to 10 become halls
// 1 to 6, and anything else, such as 0 or 11, becomes hall 0.
HomeTab HomePage::makeTabPage(int tab, const std::function<HomeTab(int hall)>& lobby)
{
    const HomeParts& parts = origin_pages::homeParts();
    const auto make = [](const std::function<HomeTab()>& part) { return part ? part() : HomeTab{}; };
    switch (tab) {
    case 1:
        return make(parts.gift);
    case 2:
        return make(parts.deposit);
    case 3:
        return make(parts.chat);
    case 4:
        return make(parts.me);
    default:
        return lobby ? lobby(tab >= 5 && tab <= 10 ? tab - 4 : 0) : HomeTab{};
    }
}

HomePage::HomePage(int tab, QWidget* parent) : QWidget(parent), tab_(tab)
{
    // The system back action never leaves the home page.
    setProperty(engine::Route::kRefusesBack, true);

    // Made once and kept for the page's life: rebuild() only moves it, and refreshTab() is the way
    // to bring its contents up to date. An empty HomeTab leaves the space under the bar blank.
    tabPage_ = makeTabPage(tab_, origin_pages::homeParts().lobby);
    if (tabPage_.page) {
        tabPage_.page->setParent(this);
        tabPage_.page->show();
    }

    // Must exist before the first rebuild(), because layoutChildren() uses the strip without a
    // null check.
    strip_ = new BottomStrip(this);
    rebuild();

    // Created last, when the bar its callbacks reach for already stands. No openForm is given, so
    // a logged-out page always tries to restore the kept session.
    flow_ = new HomeFlow(this, {
        .tab = tab_,
        .rebuild = [this] { rebuild(); },
        .mePage = [] {
            // Only the page of the new tab is handed over. Without a member part the answer is
            // nullptr, and the flow then pushes nothing.
            const auto& me = origin_pages::homeParts().me;
            return me ? me().page : nullptr;
        },
        .prefill = [this](const QString& account, const QString& password) {
            // Kept in the page first, since a narrow or logged-in bar has no fields to fill; a
            // wide bar made later picks the pair up from here.
            account_ = account;
            password_ = password;
            // The two fields are made together, so testing one is enough for both.
            if (bar_ && bar_->account_) {
                bar_->account_->setText(account_);
                bar_->password_->setText(password_);
            }
            rebuild();
        },
        .openSignUp = [this](const QString& code) {
            if (engine::Navigator* navigator = engine::Navigator::of(this))
                navigator->openPage(new RegisterPage(code), QStringLiteral("register"));
        },
    });
    // The flow starts from a zero timer, not in its constructor, so these connections are in place
    // before it can emit anything.
    connect(flow_, &HomeFlow::restoreFinished, this, &HomePage::restoreFinished);
    connect(flow_, &HomeFlow::marqueeLoaded, this, &HomePage::marqueeLoaded);
}

HomePage::~HomePage() = default;

// These accessors point into the present bar, which rebuild() may replace: ask again after a
// rebuild instead of keeping the pointer.
QLineEdit* HomePage::inlineAccount() const { return bar_ ? bar_->account_ : nullptr; }
QLineEdit* HomePage::inlinePassword() const { return bar_ ? bar_->password_ : nullptr; }
QAbstractButton* HomePage::loginButton() const { return bar_ ? bar_->login_ : nullptr; }
QAbstractButton* HomePage::registerButton() const { return bar_ ? bar_->register_ : nullptr; }
QAbstractButton* HomePage::menuButton() const { return bar_ ? bar_->menu_ : nullptr; }
QWidget* HomePage::amountCard() const { return bar_ ? bar_->card_ : nullptr; }
QWidget* HomePage::topBar() const { return bar_; }

void HomePage::rebuild()
{
    const auto& hs = originStyles().homeShell;
    const bool loggedIn = AuthManager::instance().isLogin();
    const bool wide = width() >= hs.wideAbove;
    // The bar's buttons and the marquee take their colours, gradients and sizes from the theme
    // when they are made: another theme makes them anew.
    const AppTheme* theme = &ThemeManager::instance().theme();
    // Themes are told apart by address, not by content: a theme object altered in place would not
    // count as new.
    const bool newTheme = theme != barTheme_;
    barTheme_ = theme;
    // A bar of the same form keeps its controls (the wallet card keeps its state).
    if (!bar_ || loggedIn != loggedInBar_ || wide != wideBar_ || newTheme) {
        loggedInBar_ = loggedIn;
        wideBar_ = wide;
        // deleteLater() lets a handler of the old bar that is still running return first. Until
        // the event loop deletes it, the old bar remains a child of the page, underneath the new
        // one.
        if (bar_)
            bar_->deleteLater();
        bar_ = new TopBar(this, loggedIn, wide);
        // A child added to a page already on screen stays hidden until it is shown.
        bar_->show();
    }
    const QString text = AuthManager::instance().marqueeText();
    // Unchanged text under the same theme keeps the running marquee. Without a marquee part the
    // pointer stays null, and layoutChildren() gives the row no height.
    if (!marquee_ || text != marqueeShown_ || newTheme) {
        if (marquee_)
            marquee_->deleteLater();
        marquee_ = nullptr;
        marqueeShown_ = text;
        if (const auto& make = origin_pages::homeParts().marquee)
            marquee_ = make(text);
        if (marquee_) {
            marquee_->setParent(this);
            marquee_->show();
        }
    }
    // Needed on every path, as a newly made bar or marquee has no geometry yet. The signal after
    // it is sent even when nothing was replaced.
    layoutChildren();
    emit rebuilt();
}

// Each shown row moves y down by its height, and the tab page takes the rest: a bar of 60, a strip
// of 4 and a marquee of 30 start it at 94, leaving 706 of a height of 800.
void HomePage::layoutChildren()
{
    const auto& hs = originStyles().homeShell;
    int y = 0;
    if (bar_) {
        bar_->setGeometry(0, 0, width(), hs.barHeight);
        y += hs.barHeight;
    }
    const bool stripShown = ThemeManager::instance().appbarBottomBarColors().has_value();
    // Set at every layout, because a change of theme can bring the strip or take it away.
    strip_->setVisible(stripShown);
    if (stripShown) {
        strip_->setGeometry(0, y, width(), hs.stripHeight);
        y += hs.stripHeight;
    }
    if (marquee_) {
        // A row of a fixed height hints at its children's height: the page under it started
        // that much lower and the row covered the lobby's tabs.
        const int h = qBound(marquee_->minimumHeight(), marquee_->sizeHint().height(), marquee_->maximumHeight());
        marquee_->setGeometry(0, y, width(), h);
        y += h;
    }
    // In a page shorter than the rows above, the height stops at 0 instead of going negative.
    if (tabPage_.page)
        tabPage_.page->setGeometry(0, y, width(), qMax(0, height() - y));
}

void HomePage::resizeEvent(QResizeEvent*)
{
    // Only crossing the threshold needs a new bar; any other resize moves the existing children,
    // so the fields keep their focus and cursor. rebuild() ends in layoutChildren() itself, so
    // both branches place everything.
    const auto& hs = originStyles().homeShell;
    // The bar's form follows the width (the inline fields from 800 on).
    if (bar_ && (width() >= hs.wideAbove) != wideBar_)
        rebuild();
    else
        layoutChildren();
}

void HomePage::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), ThemeManager::instance().backgroundColor());
}

// Reached from the wide bar's button and from Enter in the password field. Only the first missing
// text is reported, the account before the password.
void HomePage::login()
{
    // The texts as typed: an account of blanks counts as given.
    if (account_.isEmpty()) {
        ErrMsgDialog::show(this, i18n("accEmptyWarning"));
        return;
    }
    if (password_.isEmpty()) {
        ErrMsgDialog::show(this, i18n("pwdEmptyWarning"));
        return;
    }
    // A second tap or Enter during a running log-in is dropped; the flag falls again when
    // runLogin() reports its end.
    if (loggingIn_)
        return;
    kit::detach(runLogin(account_, password_), this, "inline log-in");
}

// Not a coroutine itself: it sets the flag in the plain call and hands back the task of
// tellLogIn(). The texts are copies, so typing during the wait does not change what is sent.
QCoro::Task<void> HomePage::runLogin(QString account, QString password)
{
    loggingIn_ = true;
    return kit::tellLogIn(
        this,
        [this, account, password] {
            return kit::logInFromForm(this, {.account = account, .password = password, .keepSession = true});
        },
        kit::LogInLook<HomePage>{
            .tellFailed = [](QWidget* where,
                             const std::exception_ptr& error) { ErrMsgDialog::show(where, failure_text::of(error)); },
            .ended =
                [](HomePage& page, bool loggedIn) {
                    // Cleared before the signal, so a slot of loginFinished can start another
                    // log-in at once.
                    page.loggingIn_ = false;
                    emit page.loginFinished(loggedIn);
                }});
}

void HomePage::openLogin()
{
    engine::Navigator* navigator = engine::Navigator::of(this);
    // Without a navigator, or when no route comes back, there is nothing to wait for. Otherwise
    // rebuild() reads the session again once the log-in page has finished, and swaps the bar if
    // the player is now logged in.
    engine::Route* route = navigator ? navigator->openNamed(QStringLiteral("/login")) : nullptr;
    if (route)
        connect(route, &engine::Route::finished, this, &HomePage::rebuild);
}

// Answers nullptr when there is no drawer part, when its factory makes nothing, or when
// openSideDrawer() finds no navigator.
engine::Route* HomePage::openDrawer()
{
    const auto& make = origin_pages::homeParts().drawer;
    if (!make)
        return nullptr;
    // The drawer lies on a route of its own and not inside this page, so both callbacks check that
    // the page still exists.
    QPointer<HomePage> self(this);
    QWidget* content = make([self] {
        if (self)
            self->backToHome();
    });
    if (!content)
        return nullptr;
    // Whatever happened in the drawer (a log-out, a new theme), the tab and the bar follow.
    return openSideDrawer(content, this, Qt::RightEdge, [self] {
        if (!self)
            return;
        // The tab goes first, so whoever listens to rebuilt() finds it already refreshed.
        self->refreshTab();
        self->rebuild();
    });
}

// The refresh function is optional: a tab without one stays as it is.
void HomePage::refreshTab()
{
    if (tabPage_.refresh)
        tabPage_.refresh();
}

// Marks the balances for reloading, as the flow does when the app turns inactive, and redraws. It
// neither closes the drawer nor changes the tab.
void HomePage::backToHome()
{
    AuthManager::instance().setAmtNeedReload();
    rebuild();
}
