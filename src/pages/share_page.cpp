#include "pages/share_page.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "engine/qr_view.h"
#include "kit/button.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "platform/registry.h"
#include "services/auth_manager.h"
#include "util/deep_link.h"

#include <QVBoxLayout>

namespace {

// The page's own measures; its colours are the layout's.
constexpr int kLogoWidth = 200;
constexpr int kLogoFallback = 160;  // the empty box a logo that cannot be had leaves
constexpr int kQrSize = 140;
constexpr QSize kButtonSize(200, 40);
constexpr int kGap = 16;

SharePage::RegisterPageBuilder& registerPageBuilder()
{
    static SharePage::RegisterPageBuilder builder;
    return builder;
}

}  // namespace

SharePage::SharePage(std::optional<QString> shareCode, QWidget* parent)
    : QWidget(parent), shareCode_(std::move(shareCode))
{
    const kit::StyleSet& styles = kit::layoutKit().styles();
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    page_ = new kit::PageScaffold(styles.page, this);
    page_->setTitle(i18n("startNow"));
    fill->addWidget(page_);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The logo keeps its width and is shown whole at its own height (a round logo was cut flat in
    // a box of the fallback height); until it has come, or when it cannot be had, an empty box
    // holds its place.
    auto* logo = new engine::NetworkImage(QUrl(AuthManager::instance().app().loadingLogoUrl), BoxFit::fitWidth);
    logo->setFixedSize(kLogoWidth, kLogoFallback);
    const auto fitLogo = [logo] {
        if (logo->state() == engine::NetworkImage::State::Loaded)
            logo->setFixedHeight(logo->heightForWidth(logo->width()));
    };
    connect(logo, &engine::NetworkImage::loaded, logo, fitLogo);
    fitLogo();
    logo_ = logo;
    column->addWidget(logo, 0, Qt::AlignHCenter);

    if (shareCode_) {
        auto* qr = new engine::QrView(shareLink(shareCode_), kQrSize);
        qr->setFixedSize(kQrSize, kQrSize);
        qr_ = qr;
        column->addWidget(qr, 0, Qt::AlignHCenter);
    }
    const kit::ButtonStyle button = kit::variant(styles.pageButton, [](kit::ButtonStyle& s) { s.size = kButtonSize; });
    const std::pair<const char*, void (SharePage::*)()> actions[] = {
        {tk("shareThisPage"), &SharePage::shareThisPage},
        {tk("openInBrowser"), &SharePage::openInBrowser},
        {tk("openInApp"), &SharePage::openInApp},
    };
    for (const auto& [key, action] : actions) {
        auto* b = new kit::Button(i18n(key), button, [this, action] { (this->*action)(); });
        b->setAccessibleName(b->text());
        column->addWidget(b, 0, Qt::AlignHCenter);
    }
    page_->setBody(body);
}

QWidget* SharePage::backButton() const { return page_->backButton(); }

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

void SharePage::shareThisPage()
{
    platform::services().shareSheet().share(shareLink(shareCode_));
}

void SharePage::openInBrowser()
{
    // No browser on the device: the player is told instead of nothing happening.
    if (!platform::services().urlLauncher().launch(QUrl(registerLink(shareCode_)),
                                                   platform::LaunchMode::ExternalApplication))
        kit::layoutKit().message(this, i18n("deviceNotSupport"));
}

void SharePage::openInApp()
{
    const RegisterPageBuilder& builder = registerPageBuilder();
    if (!builder)
        return;
    if (engine::Navigator* navigator = engine::Navigator::of(this))
        navigator->openPage(builder(shareCode_), QStringLiteral("register"));
}
