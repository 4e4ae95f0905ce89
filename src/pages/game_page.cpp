#include "pages/game_page.h"

#include "component/origin_style.h"
#include "engine/image_decode.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/system_chrome.h"
#include "kit/activity_box.h"
#include "flows/failure_handler.h"
#include "flows/site_session.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/outcome_place.h"
#include "kit/submit.h"
#include "kit/snack_bar.h"
#include "kit/style.h"
#include "kit/tappable.h"
#include "platform/registry.h"
#include "services/auth_manager.h"
#include "services/game_manager.h"
#include "util/failure_text.h"
#include "util/formatter.h"
#include "util/route_util.h"
#include "util/settled_task.h"
#include "util/theme/theme_manager.h"
#include "util/url_policy.h"
#include "util/used_exception.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The reload control: a lightning bolt, or a turning progress arc while a reload runs.
class ReloadControl : public QAbstractButton {
public:
    ReloadControl(bool spinning, QColor colour, QWidget* parent)
        : QAbstractButton(parent), spinning_(spinning), colour_(colour)
    {
        const auto& gp = originStyles().gamePage;
        setObjectName(QStringLiteral("reloadControl"));
        setFixedSize(int(gp.reloadSize), int(gp.reloadSize));
        setCursor(Qt::PointingHandCursor);
        if (spinning_) {
            auto* timer = new QTimer(this);
            timer->setInterval(16);
            connect(timer, &QTimer::timeout, this, [this] {
                angle_ = (angle_ + 8) % 360;
                update();
            });
            timer->start();
        }
    }
    bool spinning() const { return spinning_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& gp = originStyles().gamePage;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        if (spinning_) {
            QPen pen(colour_, gp.reloadStroke);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            const qreal inset = gp.reloadStroke / 2;
            p.drawArc(box.adjusted(inset, inset, -inset, -inset), -angle_ * 16, 270 * 16);
            return;
        }
        // A lightning bolt drawn on a 24-unit grid, scaled to the box.
        const qreal s = box.width() / 24.0;
        QPainterPath bolt;
        bolt.moveTo(7 * s, 2 * s);
        bolt.lineTo(7 * s, 13 * s);
        bolt.lineTo(10 * s, 13 * s);
        bolt.lineTo(10 * s, 22 * s);
        bolt.lineTo(17 * s, 10 * s);
        bolt.lineTo(13 * s, 10 * s);
        bolt.lineTo(17 * s, 2 * s);
        bolt.closeSubpath();
        p.fillPath(bolt, colour_);
    }

private:
    bool spinning_;
    QColor colour_;
    int angle_ = 0;
};

// The close control: the layout's picture, tinted where the layout asks for it.
class CloseControl : public QAbstractButton {
public:
    CloseControl(const QString& path, std::optional<QColor> tint, QWidget* parent)
        : QAbstractButton(parent), tint_(tint)
    {
        const auto& gp = originStyles().gamePage;
        setObjectName(QStringLiteral("closeControl"));
        setFixedSize(int(gp.closeSize), int(gp.closeSize));
        setCursor(Qt::PointingHandCursor);
        image_ = engine::readImageFile(path);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (image_.isNull()) {
            // No picture: a plain cross keeps the control usable.
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(tint_.value_or(Qt::white), 2));
            p.drawLine(QPointF(6, 6), QPointF(18, 18));
            p.drawLine(QPointF(18, 6), QPointF(6, 18));
            return;
        }
        QImage img = image_.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        img.setDevicePixelRatio(devicePixelRatioF());
        if (tint_) {
            img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter tp(&img);
            tp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tp.fillRect(img.rect(), *tint_);
        }
        const QSizeF drawn = QSizeF(img.size()) / devicePixelRatioF();
        p.drawImage(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), img);
    }

private:
    QImage image_;
    std::optional<QColor> tint_;
};

// A text that reacts to a tap.
class TapLabel : public kit::Tappable<QLabel> {
public:
    TapLabel(const QString& text, std::function<void()> onTap, QWidget* parent)
        : kit::Tappable<QLabel>(std::move(onTap), text, parent)
    {
    }
};

int inFlight = 0;

// Counts one transfer back for as long as it runs.
struct LeaveInFlight {
    LeaveInFlight() { ++inFlight; }
    ~LeaveInFlight() { --inFlight; }
    LeaveInFlight(const LeaveInFlight&) = delete;
    LeaveInFlight& operator=(const LeaveInFlight&) = delete;
};

// The transfer back for a screen that went away without its own leave flow (removed by a
// forced log-out, or the navigator torn down). A failure is shown only while the session lasts,
// and only on the navigator the screen was on: one torn down meanwhile shows nothing.
QCoro::Task<void> leaveDetached(Game game, kit::OutcomePlace place)
{
    LeaveInFlight counted;
    const std::exception_ptr error = (co_await settled(GameManager::instance().leaveGame(game))).error;
    if (!error || !AuthManager::instance().isLogin())
        co_return;
    if (QWidget* where = place.context())
        route_util::showFailure(where, failure_text::of(error));
}

}  // namespace

int GamePage::leavesInFlight() { return inFlight; }

GamePage::Timings& GamePage::timings()
{
    const auto& gp = originStyles().gamePage;
    static Timings t{gp.launchErrorDelayMs, gp.launchErrorShowMs, gp.toastShowMs};
    return t;
}

GamePage::GamePage(Game game, ApiResult apiResult, QWidget* parent)
    : QWidget(parent),
      game_(std::move(game)),
      apiResult_(std::move(apiResult)),
      orientationsAfter_(kit::layoutKit().orientationsAfterGame())
{
    const auto& gp = originStyles().gamePage;
    // Games may be played turned.
    engine::systemChrome().setPreferredOrientations(engine::startupOrientations());
    setObjectName(QStringLiteral("gamePage"));
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildBar();

    const std::optional<QString> address = apiResult_.gameUrl();
    // Read as every other server-given address is: providers' addresses often carry characters a
    // strict reading refuses (braces or a bar in the query, a space, a line end after it).
    const QUrl url = address ? url_policy::fromServer(*address) : QUrl();
    if (address && url_policy::isWebAddress(url)) {
        webView_ = platform::services().webView().create(this);
        webView_->setObjectName(QStringLiteral("gameWebView"));
        webView_->addJavaScriptChannel(QStringLiteral("Toaster"));
        connect(webView_, &platform::WebView::javaScriptMessage, this,
                [this](const QString& channel, const QString& message) {
                    if (channel == QLatin1String("Toaster"))
                        showSnack(message, false);
                });
        webView_->loadUrl(url, site_session::webHeadersFor(url));
        column->addWidget(webView_, 1);
    } else {
        auto* error = new QLabel(QStringLiteral("URL 錯誤"), this);
        error->setObjectName(QStringLiteral("urlError"));
        error->setAlignment(Qt::AlignCenter);
        kit::applyText(error, {.fontSize = gp.urlErrorSize, .color = foreground()});
        column->addWidget(error, 1);
        urlError_ = error;
    }

    if (apiResult_.message) {
        // The timer belongs to this screen: closed within the delay, nothing is shown.
        const QString message = *apiResult_.message;
        QTimer::singleShot(timings().launchErrorDelayMs, this, [this, message] { showSnack(message, true); });
    }
}

GamePage::~GamePage()
{
    if (orientationsAfter_)
        engine::systemChrome().setPreferredOrientations(*orientationsAfter_);
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    if (!leaving_) {
        leaving_ = true;
        // This screen is going: its navigator, if it still stands, tells a failed return.
        kit::detach(leaveDetached(game_, kit::OutcomePlace(engine::Navigator::of(parentWidget()))),
                    "game leave after the screen went");
    }
}

engine::Route* GamePage::open(QWidget* context, Game game, ApiResult apiResult)
{
    engine::Navigator* navigator = engine::Navigator::of(context);
    if (!navigator)
        return nullptr;
    return navigator->openPage(new GamePage(std::move(game), std::move(apiResult)), QStringLiteral("gamePage"));
}

QColor GamePage::getColor() const
{
    const auto& gp = originStyles().gamePage;
    return game_.maker == GameMaker::vr ? gp.backgroundVr : gp.background;
}

QColor GamePage::foreground() const
{
    const auto& gp = originStyles().gamePage;
    // White drawn on the vr provider's white page would not be seen.
    return game_.maker == GameMaker::vr ? gp.foregroundVr : gp.foreground;
}

QString GamePage::snackText() const
{
    return snack_ && !snack_->isHidden() ? snack_->text() : QString();
}

QAbstractButton* GamePage::reloadControl() const { return qobject_cast<QAbstractButton*>(reloadControl_); }

QLabel* GamePage::balanceLabel() const { return balanceKnown_ ? qobject_cast<QLabel*>(balanceWidget_) : nullptr; }

QLabel* GamePage::reconnectLink() const { return balanceKnown_ ? nullptr : qobject_cast<QLabel*>(balanceWidget_); }

void GamePage::buildBar()
{
    const auto& gp = originStyles().gamePage;
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setFixedHeight(int(gp.barHeight));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    if (AuthManager::instance().app().transferSettingsOn) {
        balanceRow_ = new QHBoxLayout;
        balanceRow_->setSpacing(0);
        balanceRow_->addSpacing(int(gp.balanceLead));
        row->addLayout(balanceRow_);
        rebuildBalance();
        // The main wallet after the moves: the credit moved in for this game is pushed once the
        // site has taken it, which may be after the screen opened.
        connect(&AuthManager::instance(), &AuthManager::balanceChanged, this, &GamePage::rebuildBalance);
    }
    row->addStretch(1);

    const kit::LayoutKit::GameCloseIcon icon = kit::layoutKit().gameCloseIcon();
    std::optional<QColor> tint;
    if (icon.tinted)
        tint = foreground();
    auto* close = new CloseControl(icon.path, tint, bar);
    connect(close, &QAbstractButton::clicked, this, &GamePage::requestClose);
    closeControl_ = close;
    auto* closeBox = new QVBoxLayout;
    closeBox->setContentsMargins(0, int(gp.closeTop), 0, 0);
    closeBox->addWidget(close);
    closeBox->addStretch(1);
    row->addLayout(closeBox);
    row->addSpacing(int(gp.closeRight));
    static_cast<QVBoxLayout*>(layout())->addWidget(bar);
}

void GamePage::rebuildBalance()
{
    const auto& gp = originStyles().gamePage;
    if (!balanceRow_)
        return;
    // The value shown is the one current now; the bar is drawn again when it changes.
    if (balanceWidget_) {
        balanceRow_->removeWidget(balanceWidget_);
        balanceWidget_->deleteLater();
    }
    if (reloadControl_) {
        balanceRow_->removeWidget(reloadControl_);
        reloadControl_->deleteLater();
    }
    while (balanceRow_->count() > 1)
        delete balanceRow_->takeAt(1);

    const QColor amountColor = ThemeManager::instance().amtAmtColor();
    const std::optional<double> balance = AuthManager::instance().balance();
    balanceKnown_ = balance.has_value();
    if (!balance) {
        auto* link = new TapLabel(i18n("tapToReconnect"), &site_session::reconnectPush, this);
        link->setObjectName(QStringLiteral("reconnectLink"));
        kit::applyText(link, {.fontSize = gp.reconnectSize, .weight = QFont::Bold, .color = amountColor, .underline = true});
        balanceWidget_ = link;
    } else {
        QString currency;
        if (const auto& site = AuthManager::instance().siteInfo(); site && site->currency)
            currency = *site->currency;
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("balanceLabel"));
        label->setTextFormat(Qt::RichText);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setText(QStringLiteral("<span style=\"color:%1; font-size:%2px\">%3 </span>"
                                      "<span style=\"color:%1; font-size:%4px; font-weight:bold\">%5</span>")
                           .arg(amountColor.name(), QString::number(gp.currencySize), currency.toHtmlEscaped(),
                                QString::number(gp.amountSize), formatter::formatAmountToStr(*balance)));
        balanceWidget_ = label;
    }
    balanceRow_->addWidget(balanceWidget_);
    balanceRow_->addSpacing(int(gp.balanceGap));
    auto* reload = new ReloadControl(reloading_, foreground(), this);
    connect(reload, &QAbstractButton::clicked, this, &GamePage::onReloadTapped);
    reloadControl_ = reload;
    balanceRow_->addWidget(reloadControl_, 0, Qt::AlignVCenter);
}

void GamePage::onReloadTapped()
{
    // One reload at a time: a second tap while one runs would move credit twice.
    if (reloading_ || leaving_)
        return;
    reloading_ = true;
    rebuildBalance();
    kit::detach(runReload(), "game credit reload");
}

QCoro::Task<void> GamePage::runReload()
{
    // A failed reload leaves the balance as it was; the spinner stops.
    const auto answer = co_await kit::guarded(this, GameManager::instance().reTransPoints(game_));
    if (answer.dropped)
        co_return;
    reloading_ = false;
    rebuildBalance();
    // A refused reload, or one that never reached the site, left the credit in the main wallet:
    // nothing to say. One whose transfer went out and got no clear answer may have moved it, and
    // the bar shows the main wallet without it: the player is told where it is.
    if (failedWith<CreditLeftException>(answer.error))
        kit::handleFailure(this, answer.error);
}

void GamePage::requestClose()
{
    startLeave(false);
}

void GamePage::startLeave(bool closeWindowAfter)
{
    if (leaving_)
        return;
    leaving_ = true;
    kit::detach(runLeave(closeWindowAfter), "game leave");
}

QCoro::Task<void> GamePage::runLeave(bool closeWindowAfter)
{
    QPointer<engine::Route> progress = kit::ActivityBox::show(this);
    QPointer<engine::Route> page = route_util::routeOf(this);
    // The screen closes before the answer is told: it is told on the navigator, while that stands.
    const kit::OutcomePlace place(engine::Navigator::of(this));
    QPointer<QWidget> window = watchedWindow_;
    const Game game = game_;

    LeaveInFlight counted;

    std::exception_ptr error;
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    QCoro::Task<bool> sending = kit::submit(this, [&game] { return GameManager::instance().leaveGame(game); },
                                            kit::SubmitTold<GamePage, Settled<bool>>{
                                                .settled = [&error](const Settled<bool>& outcome) { error = outcome.error; },
                                                .onScreen =
                                                    [](GamePage& shown, const Settled<bool>&) {
                                                        shown.left_ = true;
                                                        emit shown.leaveFinished();
                                                    },
                                                // A failure is told below, over the navigator, whatever became of the page.
                                                .onGone = [](engine::Navigator*, const Settled<bool>&) {}});
    co_await std::move(sending);

    // Close exactly what this flow opened, whatever else was pushed meanwhile.
    if (progress)
        progress->close();
    if (page)
        page->close();
    if (QWidget* where = place.context(); error && where)
        kit::handleFailure(where, error);
    if (closeWindowAfter && window)
        window->close();
}

void GamePage::showSnack(const QString& text, bool launchError)
{
    const auto& gp = originStyles().gamePage;
    kit::SnackBarStyle look;
    look.text = launchError ? kit::TextStyle{.fontSize = gp.launchErrorTextSize, .weight = QFont::Bold,
                                             .color = gp.foreground}
                            : kit::TextStyle{.fontSize = gp.snackTextSize, .color = gp.foreground};
    look.fill = launchError ? gp.launchErrorFill : gp.toastFill;
    look.padding = int(gp.snackPadding);
    look.showMs = launchError ? timings().launchErrorShowMs : timings().toastShowMs;
    // The text is the game page's or the server's: the bar never reads it as markup (which could
    // draw pictures and links from anywhere over the game).
    snack_ = kit::SnackBar::show(this, text, look,
                                 launchError ? QStringLiteral("launchErrorSnack") : QStringLiteral("toastSnack"));
    emit snackShown(text);
}

void GamePage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), getColor());
}

void GamePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QWidget* w = window();
    if (w && w != this && w != watchedWindow_) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = w;
        w->installEventFilter(this);
    }
}

bool GamePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow_ && event->type() == QEvent::Close && !left_) {
        // Closing the window must not strand the credit in the provider wallet: move it back
        // first, then close the window.
        event->ignore();
        startLeave(true);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GamePage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        requestClose();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
