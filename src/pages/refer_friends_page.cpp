/*
 * Lays out the referral page and keeps its widgets in step with a ReferralModel. The constructor
 * stacks an empty spacer, a status line with a retry button, the link row and the QR view over a
 * painted backdrop. It then connects the model's stateChanged to follow(), calls follow() once and
 * starts the load. follow() hands the widgets and their colours to kit::showReferral, while copy,
 * share and retry turn to the model. Widths and heights that depend on the page's size are set in
 * place(), run from resizeEvent().
 */
#include "pages/refer_friends_page.h"

#include "component/icon_button.h"
#include "component/origin_style.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/qr_view.h"
#include "engine/system_chrome.h"
#include "kit/button.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "flows/referral.h"
#include "kit/shapes.h"
#include "kit/snack_bar.h"
#include "util/theme/theme_manager.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The copy button: gold, its right corners rounded against the link box. Its width is a least
// one, as every kit button's: a longer title ("Sao chép") widens it and keeps off its ends.
class CopyButton : public kit::Button {
public:
    // look() is static because it supplies an argument of the base constructor, before this object
    // exists; text() is read in the body, when the base is ready.
    CopyButton() : kit::Button(i18n("copyBtnTitle"), look()) { setAccessibleName(text()); }

    static kit::ButtonStyle look()
    {
        const auto& st = originStyles().referFriendsPage;
        return {.size = QSize(st.copyWidth, st.rowHeight), .text = {.fontSize = st.copySize}};
    }

protected:
    // Replaces the base button's painting altogether, so the fill, the font and the disabled state
    // have to be drawn here. The font size is the one look() gives the base.
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().referFriendsPage;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(kit::roundedRect(rect(), st.radius, kit::rightCorners), st.copyFill);
        const kit::TextStyle face{.fontSize = st.copySize, .color = ThemeManager::instance().fontColor().value_or(st.linkText)};
        p.setFont(face.font());
        // Disabled, the title keeps its hue at alpha 110 of 255, about 43 percent.
        p.setPen(isEnabled() ? face.color : QColor(face.color.red(), face.color.green(), face.color.blue(), 110));
        p.drawText(rect(), Qt::AlignCenter, text());
    }
};

// The white box of the link, its left corners rounded.
class LinkBox : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().referFriendsPage;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(kit::roundedRect(rect(), st.radius, kit::leftCorners), st.box);
    }
};

// Three joined dots: the share symbol.
void paintShare(QPainter& p, const QRectF& box, bool down)
{
    const auto& st = originStyles().referFriendsPage;
    p.setRenderHint(QPainter::Antialiasing);
    QColor colour = st.share;
    if (down)
        colour.setAlpha(150);
    // Everything scales with the box: one of 20 by 20 at the origin gives dots of radius 2.4 at
    // (14.4, 4.4), (5.6, 10) and (14.4, 15.6), the middle one joined to both others.
    const qreal r = box.width() * 0.12;
    const QPointF a(box.left() + box.width() * 0.72, box.top() + box.height() * 0.22);
    const QPointF b(box.left() + box.width() * 0.28, box.center().y());
    const QPointF d(box.left() + box.width() * 0.72, box.top() + box.height() * 0.78);
    p.setPen(QPen(colour, 2));
    p.drawLine(a, b);
    p.drawLine(b, d);
    // Without a pen the dots keep the radius r; the 2 wide outline would add 1 to it.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const QPointF& at : {a, b, d})
        p.drawEllipse(at, r, r);
}

// The page's picture fitted to its height and centred, over the dark ground.
class Backdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().referFriendsPage;
        QPainter p(this);
        // The ground is painted first, as it shows wherever the picture doesn't reach and is all
        // there is when the picture can't be had.
        p.fillRect(rect(), st.background);
        const QPixmap picture = engine::assets::pixmap(QString::fromLatin1(st.picture));
        if (picture.isNull())
            return;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The width limit of 1e9 never binds, so the height decides the scale. A 400 by 800
        // picture on a page 600 high becomes 300 by 600: at width 500 it starts at x = 100, at
        // width 200 at x = -50, cut equally on both sides.
        const QSizeF size = QSizeF(picture.size()).scaled(QSizeF(1e9, height()), Qt::KeepAspectRatio);
        p.drawPixmap(QRectF(QPointF((width() - size.width()) / 2, 0), size), picture, QRectF(picture.rect()));
    }
};

}  // namespace

// The page owns the model either way: one made here gets the page as its parent at once, one
// passed in is reparented below, so the caller must not delete it.
ReferFriendsPage::ReferFriendsPage(kit::ReferralModel* model, QWidget* parent)
    : QWidget(parent), model_(model ? model : new kit::ReferralModel({}, this))
{
    const auto& st = originStyles().referFriendsPage;
    if (model)
        model->setParent(this);
    // Portrait only; nothing is asked back when the page closes, so this outlives it.
    engine::systemChrome().setPreferredOrientations({engine::DeviceOrientation::portraitUp});
    const kit::PageStyle look = kit::variant(kit::layoutKit().styles().page, [&st](kit::PageStyle& s) {
        s.appBar.fill = st.background;
        s.background = st.background;
        s.bodyPadding = QMargins();
    });
    page_ = kit::PageScaffold::filling(this, look);
    page_->setTitle(i18n("referFriendsTitle"));

    auto* body = new Backdrop;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, st.bottomGap);
    column->setSpacing(0);
    // An empty spacer whose height place() sets. It keeps the content from rising above that
    // point, and the stretch after it takes the height left over, pushing the content to the foot.
    top_ = new QWidget;
    column->addWidget(top_);
    column->addStretch(1);

    status_ = new QLabel;
    // Plain text, so that a message holding markup characters is shown as it is.
    status_->setTextFormat(Qt::PlainText);
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);
    kit::applyText(status_, {.fontSize = st.statusSize, .color = st.status});
    column->addWidget(status_);
    auto* retry = new kit::Button(i18n("retryButton"), kit::layoutKit().styles().button, [this] { model_->load(); });
    retry_ = retry;
    column->addWidget(retry, 0, Qt::AlignHCenter);

    auto* row = new QHBoxLayout;
    // No spacing, so that the link box and the copy button meet and their rounded outer corners
    // read as one shape; the stretches at both ends centre the row.
    row->setSpacing(0);
    row->addStretch(1);
    linkBox_ = new LinkBox;
    linkBox_->setFixedHeight(st.rowHeight);
    auto* inBox = new QHBoxLayout(linkBox_);
    inBox->setContentsMargins(6, 0, 6, 0);
    link_ = new QLineEdit;
    link_->setObjectName(QStringLiteral("referralLink"));
    // Read-only rather than disabled: the player can still select the text.
    link_->setReadOnly(true);
    link_->setFrame(false);
    link_->setAlignment(Qt::AlignCenter);
    kit::applyText(link_, {.fontSize = st.linkSize, .color = st.linkText});
    // Taken after applyText() so that its changes to the palette are kept. The clear base lets the
    // box painted by LinkBox show through the field.
    QPalette linkPalette = link_->palette();
    linkPalette.setColor(QPalette::Base, Qt::transparent);
    link_->setPalette(linkPalette);
    inBox->addWidget(link_);
    row->addWidget(linkBox_);
    auto* copy = new CopyButton;
    connect(copy, &QAbstractButton::clicked, this, &ReferFriendsPage::copy);
    copy_ = copy;
    row->addWidget(copy);
    row->addSpacing(st.shareGap);
    share_ = new IconButton(QSize(st.shareSize, st.shareSize), paintShare, [this] { share(); });
    share_->setAccessibleName(QStringLiteral("share"));
    row->addWidget(share_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    column->addLayout(row);

    column->addSpacing(st.qrGap);
    qr_ = new engine::QrView(QString(), st.qrSize);
    qr_->setFixedSize(st.qrSize, st.qrSize);
    column->addWidget(qr_, 0, Qt::AlignHCenter);
    // The dark ground and its picture fill the page under the bar; the content stands at its foot.
    page_->setBodyFillsPage(true);
    page_->setBody(body);

    // Connected before load(), so that a state change during the call isn't missed. The direct
    // follow() shows the state the model is already in, which matters for a model passed in.
    connect(model_, &kit::ReferralModel::stateChanged, this, &ReferFriendsPage::follow);
    follow();
    model_->load();
}

QString ReferFriendsPage::shownLink() const
{
    return link_->text();
}

QString ReferFriendsPage::statusText() const
{
    // isHidden() tells whether the line itself was hidden, so the answer also holds before the
    // page is on screen, when isVisible() would be false.
    return status_->isHidden() ? QString() : status_->text();
}

void ReferFriendsPage::follow()
{
    const auto& st = originStyles().referFriendsPage;
    kit::showReferral(*model_, {.link = link_, .qr = qr_, .status = status_, .retry = retry_,
                                .offers = {copy_, share_}, .statusColour = st.status,
                                .failureColour = st.failure});
}

void ReferFriendsPage::copy()
{
    // When the model reports that nothing was copied, no note claims otherwise.
    if (!model_->copy())
        return;
    kit::SnackBar::show(window(), model_->copiedText(), kit::layoutKit().styles().snackBar,
                        QStringLiteral("copiedNote"));
}

void ReferFriendsPage::share()
{
    model_->share(share_);
}

// The constructor doesn't call place(); the resize event Qt sends before a widget is first shown
// gives the spacer and the link box their first sizes.
void ReferFriendsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void ReferFriendsPage::place()
{
    // At height 800 with contentAboveMiddle at 100 the spacer is 400 - 100 = 300 high. At height
    // 150 it would be 75 - 100 = -25, and the limit of 0 keeps the fixed height valid.
    const auto& st = originStyles().referFriendsPage;
    // The content area starts 100 above the middle of the screen; the link box takes its share of
    // the screen's width.
    top_->setFixedHeight(std::max(0, height() / 2 - st.contentAboveMiddle));
    linkBox_->setFixedWidth(std::min(st.boxMaxWidth, int(width() * st.boxShare)));
}
