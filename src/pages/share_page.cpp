#include "pages/share_page.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "engine/qr_view.h"
#include "kit/style.h"
#include "malaysia_app/pages/home_style.h"
#include "platform/registry.h"
#include "services/auth_manager.h"
#include "util/deep_link.h"
#include "util/route_util.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ss = home_style::share;

namespace {

SharePage::RegisterPageBuilder& registerPageBuilder()
{
    static SharePage::RegisterPageBuilder builder;
    return builder;
}

// A gold pill that reacts to a tap anywhere on it.
class PillButton : public QWidget {
public:
    PillButton(std::function<void()> onTap, const QString& label) : onTap_(std::move(onTap)), label_(label)
    {
        setFixedSize(ss::buttonWidth, ss::buttonHeight);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(label);
    }
    QString label() const { return label_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(ss::button));
        p.drawRoundedRect(rect(), ss::buttonRadius, ss::buttonRadius);
        QFont f = font();
        f.setPixelSize(ss::buttonTextSize);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor::fromRgba(ss::buttonText));
        p.drawText(rect(), Qt::AlignCenter, label_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
    QString label_;
};

class BackButton : public QLabel {
public:
    explicit BackButton(QWidget* page) : page_(page)
    {
        setText(QStringLiteral("‹"));
        setAlignment(Qt::AlignCenter);
        setFixedSize(ss::appBarHeight, ss::appBarHeight);
        kit::applyText(this, {.fontSize = 34, .color = QColor::fromRgba(ss::title)});
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QStringLiteral("back"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!rect().contains(event->position().toPoint()))
            return;
        if (engine::Route* route = route_util::routeOf(page_))
            route->close();
    }

private:
    QWidget* page_;
};

}  // namespace

SharePage::SharePage(std::optional<QString> shareCode, QWidget* parent)
    : QWidget(parent), shareCode_(std::move(shareCode))
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto* bar = new QWidget;
    bar->setFixedHeight(ss::appBarHeight);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, QColor::fromRgba(ss::appBar));
    bar->setPalette(barPalette);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    // The back control sits in a slot as wide as the one at the right, so the title stays
    // centred whether or not it shows.
    auto* lead = new QWidget;
    lead->setFixedWidth(ss::appBarHeight);
    auto* back = new BackButton(this);
    back->setParent(lead);
    back->hide();
    back_ = back;
    auto* title = new QLabel(i18n("startNow"));
    title->setAlignment(Qt::AlignCenter);
    kit::applyText(title, {.fontSize = ss::titleSize, .weight = QFont::Bold, .color = QColor::fromRgba(ss::title)});
    auto* trail = new QWidget;
    trail->setFixedWidth(ss::appBarHeight);
    barRow->addWidget(lead);
    barRow->addWidget(title, 1);
    barRow->addWidget(trail);
    page->addWidget(bar);

    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto* body = new QWidget;
    for (QWidget* w : {static_cast<QWidget*>(scroller->viewport()), body}) {
        w->setAutoFillBackground(true);
        QPalette fill = w->palette();
        fill.setColor(QPalette::Window, QColor::fromRgba(ss::background));
        w->setPalette(fill);
    }
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 24, 16, 24);
    column->setSpacing(ss::buttonGap);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The logo keeps its width and is shown whole at its own height (a round logo was cut flat in
    // a box of the fallback height); until it has come, or when it cannot be had, an empty box
    // holds its place.
    auto* logo = new engine::NetworkImage(QUrl(AuthManager::instance().app().loadingLogoUrl), BoxFit::fitWidth);
    logo->setFixedSize(ss::logoWidth, ss::logoFallback);
    const auto fitLogo = [logo] {
        if (logo->state() == engine::NetworkImage::State::Loaded)
            logo->setFixedHeight(logo->heightForWidth(logo->width()));
    };
    connect(logo, &engine::NetworkImage::loaded, logo, fitLogo);
    fitLogo();
    logo_ = logo;
    column->addWidget(logo, 0, Qt::AlignHCenter);

    if (shareCode_) {
        auto* qr = new engine::QrView(shareLink(shareCode_), ss::qrSize);
        qr->setFixedSize(ss::qrSize, ss::qrSize);
        qr_ = qr;
        column->addWidget(qr, 0, Qt::AlignHCenter);
    }
    column->addWidget(buildBtn([this] { shareThisPage(); }, i18n("shareThisPage")), 0, Qt::AlignHCenter);
    column->addWidget(buildBtn([this] { openInBrowser(); }, i18n("openInBrowser")), 0, Qt::AlignHCenter);
    column->addWidget(buildBtn([this] { openInApp(); }, i18n("openInApp")), 0, Qt::AlignHCenter);
    column->addStretch(1);
    scroller->setWidget(body);
    page->addWidget(scroller, 1);
}

void SharePage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(ss::background));
}

void SharePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The back control shows only when there is a page to go back to.
    engine::Route* route = route_util::routeOf(this);
    const bool over = route && route->navigator() && route->navigator()->routes().indexOf(route) > 0;
    back_->setVisible(over);
}

QString SharePage::shareLink(const std::optional<QString>& shareCode)
{
    return deep_link::siteAddress(QStringLiteral("shareCode"), shareCode.value_or(QString()));
}

QString SharePage::registerLink(const std::optional<QString>& shareCode)
{
    return deep_link::siteAddress(QStringLiteral("code"), shareCode.value_or(QString()));
}

void SharePage::setRegisterPageBuilder(RegisterPageBuilder builder)
{
    registerPageBuilder() = std::move(builder);
}

QWidget* SharePage::buildBtn(std::function<void()> onTap, const QString& label)
{
    return new PillButton(std::move(onTap), label);
}

void SharePage::shareThisPage()
{
    platform::services().shareSheet().share(shareLink(shareCode_));
}

void SharePage::openInBrowser()
{
    platform::services().urlLauncher().launch(QUrl(registerLink(shareCode_)),
                                              platform::LaunchMode::ExternalApplication);
}

void SharePage::openInApp()
{
    const RegisterPageBuilder& builder = registerPageBuilder();
    if (!builder)
        return;
    if (engine::Navigator* navigator = engine::Navigator::of(this))
        navigator->openPage(builder(shareCode_), QStringLiteral("register"));
}
