/*
 * Shows a logo over a panel with an optional picture, an account field and a button, and sends a
 * claim for the account typed there. The constructor builds the widgets, sizes them with place and
 * starts fetch, which keeps the packet for its id and adds its picture. The button runs submit,
 * which detaches claim; claiming_ belongs to the page and is what keeps two claims from running
 * together. Sizes that depend on the page's width or on the picture are set in place, so
 * resizeEvent and fetch both call it.
 */
#include "pages/red_packet_page.h"

#include "component/linear_button.h"
#include "component/origin_style.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "flows/failure_handler.h"
#include "flows/red_packet.h"
#include "kit/form_field.h"
#include "kit/guarded.h"
#include "kit/submit.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "kit/tappable.h"
#include "services/auth_manager.h"
#include "util/layout_util.h"
#include "util/theme/theme_manager.h"

#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

const kit::FieldStyle& fieldStyle()
{
    const auto& st = originStyles().redPacketPage;
    // Built on the first call only, so values read here stay for later pages too.
    static const kit::FieldStyle style = kit::variant(kit::layoutKit().styles().field, [&st](kit::FieldStyle& s) {
        s.height = st.fieldHeight;
        s.radius = st.fieldRadius;
        s.fill = st.fieldFill;
        s.border = st.fieldBorder;
        // Same colour as the plain border, so focus does not recolour the frame.
        s.focusBorder = st.fieldBorder;
        s.labelPlacement = kit::FieldStyle::Label::Inside;
        s.text = {.fontSize = st.textSize, .color = st.fieldText};
        s.hint = st.hint;
        // No room is kept for an error under the field, as claim reports an empty account in a
        // message.
        s.errorLines = 0;
    });
    return style;
}

// The panel: the red backdrop stretched over it.
class Panel : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().redPacketPage;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap picture = engine::assets::pixmap(QString::fromLatin1(st.backdrop), size(), devicePixelRatioF());
        if (!picture.isNull())
            p.drawPixmap(rect(), picture);
    }
};

// A tap on the logo returns to the home page alone.
class Logo : public kit::Tappable<engine::NetworkImage> {
public:
    Logo()
        : kit::Tappable<engine::NetworkImage>(
              [this] {
                  // Looked up at the tap, because the logo is created without a parent and has no
                  // navigator above it yet.
                  if (engine::Navigator* navigator = engine::Navigator::of(this))
                      navigator->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
              },
              QUrl(AuthManager::instance().app().loadingLogoUrl), BoxFit::contain)
    {
    }
};

}  // namespace

QSize RedPacketPage::panelSize(int screenWidth)
{
    const auto& st = originStyles().redPacketPage;
    // The inset gives way to the least width, and both give way to the screen. With an inset of 40
    // and a least width of 300, a screen 400 wide gives 360, one 320 wide gives 300 instead of
    // 280, and one 280 wide gives 280.
    const int width = std::min(screenWidth, std::max(screenWidth - st.panelInset, st.panelMinWidth));
    // Past panelMaxHeight the panel only gets wider, so it no longer keeps panelAspect and the
    // backdrop is stretched with it.
    const int height = std::min(st.panelMaxHeight, int(std::round(width * st.panelAspect)));
    return {width, height};
}

RedPacketPage::RedPacketPage(QWidget* parent) : QWidget(parent)
{
    const auto& st = originStyles().redPacketPage;
    const kit::PageStyle look = kit::variant(kit::layoutKit().styles().page, [&st](kit::PageStyle& s) {
        s.appBar.height = 0;
        s.background = ThemeManager::instance().backgroundColor();
        s.bodyPadding = QMargins();
    });
    page_ = kit::PageScaffold::filling(this, look);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, st.topGap, 0, 0);
    column->setSpacing(0);
    logo_ = new Logo;
    logo_->setFixedHeight(st.logoHeight);
    column->addWidget(logo_, 0, Qt::AlignHCenter);

    panel_ = new Panel;
    auto* inside = new QVBoxLayout(panel_);
    inside->setContentsMargins(0, st.panelTop, 0, 0);
    inside->setSpacing(0);
    inside->addSpacing(st.gap);
    pictureSlot_ = new QWidget;
    // Holds until a picture arrives: place leaves the slot alone without one.
    pictureSlot_->setFixedHeight(st.noPicture);
    auto* slot = new QVBoxLayout(pictureSlot_);
    slot->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(pictureSlot_, 0, Qt::AlignHCenter);
    inside->addSpacing(st.gap);

    kit::FormField::Options options;
    // A function, so the text is looked up each time it is called rather than once here.
    options.hint = [] { return i18n("enterAccHint"); };
    account_ = new kit::FormField(std::move(options), fieldStyle());
    auto* fieldRow = new QWidget;
    fieldRow->setFixedHeight(st.fieldRow);
    auto* fieldBox = new QVBoxLayout(fieldRow);
    fieldBox->setContentsMargins(0, 0, 0, 0);
    fieldBox->addWidget(account_, 0, Qt::AlignCenter);
    inside->addWidget(fieldRow);

    const QList<QColor> colours = st.submitColours;
    submit_ = new LinearButton(st.submit.width(), st.submit.height(), i18n("submitTitle"), st.textSize,
                               st.submitText, [this] {
                                   submit();
                               },
                               colours, QPointF(0, -1), QPointF(0, 1));
    inside->addWidget(submit_, 0, Qt::AlignHCenter);
    inside->addStretch(1);
    column->addWidget(panel_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    page_->setBody(body);

    // Needs the logo, panel and field to exist, since it sizes them without a test; the picture is
    // the part it tests for.
    place();
    kit::detach(fetch(), "red packet load");
}

void RedPacketPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void RedPacketPage::place()
{
    const auto& st = originStyles().redPacketPage;
    const int screen = width();
    logo_->setFixedWidth(layout_util::isLayWidBig(screen) ? st.logoWide : st.logoNarrow);
    const QSize panel = panelSize(screen);
    panel_->setFixedSize(panel);
    // The share is taken of the page's width, not the panel's.
    account_->setFixedWidth(std::min(st.fieldMaxWidth, int(screen * st.fieldShare)));
    if (picture_) {
        // Within its box, and within what the panel leaves over the field and the button.
        const int room = panel.height() - st.panelTop - 3 * st.gap - st.fieldRow - st.submit.height();
        // Two of the three gaps lie above and below the picture; the third stays free under the
        // button. A panel 500 high with a top of 100, gaps of 20, a row of 60 and a button of 40
        // leaves 500 - 100 - 60 - 60 - 40 = 240. Too little room, even a negative one, ends at
        // noPicture, which must not exceed the box's height or std::clamp is undefined.
        pictureSlot_->setFixedSize(std::min(st.pictureBox.width(), panel.width() - 2 * st.gap),
                                   std::clamp(room, st.noPicture, st.pictureBox.height()));
    }
}

QCoro::Task<void> RedPacketPage::fetch()
{
    const auto answer = co_await kit::guarded(this, kit::red_packet::offered());
    if (answer.dropped)
        co_return;
    // A failed load leaves the page without a picture; a claim still goes (without an id).
    if (answer.value && *answer.value) {
        // The outer value says that the load succeeded, the inner one that a packet is on offer;
        // both were tested above. A success without a packet therefore ends like a failed load.
        packet_ = **answer.value;
        picture_ = new engine::NetworkImage(QUrl(packet_->imagesPath.value_or(QString())), BoxFit::contain);
        pictureSlot_->layout()->addWidget(picture_);
        // The slot still has its size for no picture, and no resize need follow, so the sizes are
        // worked out again here.
        place();
    }
    emit loaded();
}

void RedPacketPage::submit()
{
    // The button's callback cannot wait for the answer, so the claim runs detached and reports
    // through claimEnded.
    kit::detach(claim(), "red packet claim");
}

QCoro::Task<void> RedPacketPage::claim()
{
    // The account as typed: blanks are part of it; only an empty field is refused here.
    const QString account = account_->text();
    if (account.isEmpty()) {
        kit::layoutKit().message(this, i18n("accEmptyWarning"));
        // A refused tap also counts as an ended claim, though nothing was sent.
        emit claimEnded();
        co_return;
    }
    // No packet and a packet without an id give the same empty id.
    const QString id = packet_ && packet_->id ? QString::number(*packet_->id) : QString();
    // While one runs, this tap sends nothing. Once the page has gone, its answer is dropped.
    QPointer<engine::Route> waiting;
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    QCoro::Task<bool> sending = kit::submit(
        claiming_, this,
        [&] {
            waiting = kit::layoutKit().waiting(this);
            return kit::red_packet::claim(account, id);
        },
        kit::SubmitTold<RedPacketPage, Settled<std::optional<QString>>>{
            .settled = [&waiting](const Settled<std::optional<QString>>&) { kit::closeWaiting(waiting); },
            .onScreen =
                [](RedPacketPage& page, const Settled<std::optional<QString>>& answer) {
                    // Works on the page it is handed and captures nothing, whereas settled needs
                    // only the local route pointer. An answer without a text still brings up a
                    // message, an empty one.
                    if (answer.error)
                        kit::handleFailure(&page, answer.error);
                    else
                        kit::layoutKit().message(&page, answer.value->value_or(QString()));
                    emit page.claimEnded();
                }});
    // The lambdas hold account, id and waiting by reference, so this coroutine has to stay alive
    // until the submission is over.
    co_await std::move(sending);
}
