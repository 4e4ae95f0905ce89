#include "kit/share_view.h"

#include "engine/localization.h"
#include "engine/network_image.h"
#include "engine/qr_view.h"
#include "kit/button.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"

#include <QVBoxLayout>

namespace kit {

namespace {

// The page's own measures; its colours are the layout's.
constexpr int kLogoWidth = 200;
constexpr int kLogoFallback = 160;  // the empty box a logo that cannot be had leaves
constexpr int kQrSize = 140;
constexpr QSize kButtonSize(200, 40);
constexpr int kGap = 16;

}  // namespace

ShareView::ShareView(const QUrl& logoUrl, const std::optional<QString>& link, QWidget* parent) : QWidget(parent)
{
    const StyleSet& styles = layoutKit().styles();
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    page_ = new PageScaffold(styles.page, this);
    page_->setTitle(i18n("startNow"));
    fill->addWidget(page_);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The logo keeps its width and is shown whole at its own height; until it has come, or when it
    // cannot be had, an empty box holds its place. The box takes the picture's height as soon as
    // the picture's size is known, before any copy of it is made: sized once the picture had been
    // drawn, the copy made for the empty box (a round logo cut flat at top and bottom) was drawn
    // stretched over the taller box until a copy at the new height came.
    auto* logo = new engine::NetworkImage(logoUrl, BoxFit::fitWidth);
    logo->setFixedSize(kLogoWidth, kLogoFallback);
    const auto fitLogo = [logo] {
        if (!logo->pictureSize().isEmpty())
            logo->setFixedHeight(logo->heightForWidth(kLogoWidth));
    };
    connect(logo, &engine::NetworkImage::sized, logo, fitLogo);
    fitLogo();
    logo_ = logo;
    column->addWidget(logo, 0, Qt::AlignHCenter);

    if (link) {
        auto* qr = new engine::QrView(*link, kQrSize);
        qr->setFixedSize(kQrSize, kQrSize);
        qr_ = qr;
        column->addWidget(qr, 0, Qt::AlignHCenter);
    }
    const ButtonStyle button = variant(styles.pageButton, [](ButtonStyle& s) { s.size = kButtonSize; });
    const std::pair<const char*, void (ShareView::*)()> actions[] = {
        {tk("shareThisPage"), &ShareView::shareTapped},
        {tk("openInBrowser"), &ShareView::openInBrowserTapped},
        {tk("openInApp"), &ShareView::openInAppTapped},
    };
    for (const auto& [key, tapped] : actions) {
        auto* b = new Button(i18n(key), button, [this, tapped] { emit(this->*tapped)(); });
        b->setAccessibleName(b->text());
        if (tapped == &ShareView::shareTapped)
            share_ = b;
        column->addWidget(b, 0, Qt::AlignHCenter);
    }
    page_->setBody(body);
}

QWidget* ShareView::backButton() const { return page_->backButton(); }

}  // namespace kit
