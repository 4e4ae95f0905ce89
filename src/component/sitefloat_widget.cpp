/*
 * Shows the site's floating pictures, each with a round close button, and stacks those that belong
 * to a position and hall in a column. A tap on the picture goes to open(), which picks a
 * destination from the float's target number; a tap on the close button just hides the widget.
 * Nothing is stored about the closing, so a rebuilt column shows the float again.
 */
#include "component/sitefloat_widget.h"

#include "component/origin_palette.h"
#include "engine/network_image.h"
#include "kit/tappable.h"
#include "services/auth_manager.h"
#include "util/in_app_path.h"
#include "util/url_policy.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kMaxSide = 100;
constexpr int kCloseSide = 20;
constexpr int kCloseOverhang = 5;  // the close button reaches this far beyond the top-right corner
constexpr QRgb kCloseFill = origin_palette::outline;

// Painted by hand, without a picture or text; the object name lets it be found from outside.
class CloseDot : public QAbstractButton {
public:
    explicit CloseDot(QWidget* parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("siteFloatClose"));
        setFixedSize(kCloseSide, kCloseSide);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kCloseFill));
        p.drawEllipse(rect());
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        // The strokes run from 32% to 68% of the side, 6.4 to 13.6 of 20, which centres the cross
        // in the disc.
        const qreal a = kCloseSide * 0.32, b = kCloseSide * 0.68;
        p.drawLine(QPointF(a, a), QPointF(b, b));
        p.drawLine(QPointF(b, a), QPointF(a, b));
    }
};

}  // namespace

SiteFloatWidget::SiteFloatWidget(SiteFloat siteFloat, QWidget* parent)
    : QWidget(parent), siteFloat_(std::move(siteFloat))
{
    setObjectName(QStringLiteral("siteFloat"));
    // The picture's box at its largest, with room for the close button's overhang above and to
    // the right of it; the picture is fitted inside.
    setFixedSize(kMaxSide + kCloseOverhang, kMaxSide + kCloseOverhang);

    const QString address = siteFloat_.imgUrl();
    // The handler captures `this`, which holds because the picture is a child and is destroyed
    // with the float. An empty address becomes an empty QUrl.
    picture_ = new kit::Tappable<engine::NetworkImage>([this] { open(); }, address.isEmpty() ? QUrl() : QUrl(address),
                                                       BoxFit::contain, this);
    picture_->setObjectName(QStringLiteral("siteFloatPicture"));
    picture_->setErrorState(engine::NetworkImage::ErrorState::nothing());

    close_ = new CloseDot(this);
    // Hidden, the float takes no space in its column.
    connect(close_, &QAbstractButton::clicked, this, &QWidget::hide);
}

void SiteFloatWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // At the fixed size of 105 the picture takes the 100 by 100 box starting 5 down, and the 20
    // wide button starts at 85 in the top corner, so it reaches 5 past the picture above and to
    // the right.
    picture_->setGeometry(0, kCloseOverhang, width() - kCloseOverhang, height() - kCloseOverhang);
    close_->move(width() - kCloseSide, 0);
    // The two overlap, so the button has to be on top to be seen and to receive its taps.
    close_->raise();
}

// A missing target counts as -1 and so opens outside the client, and a missing address is passed
// on as an empty string.
void SiteFloatWidget::open()
{
    const QString url = siteFloat_.url.value_or(QString());
    const qint64 target = siteFloat_.target.value_or(-1);
    if (target == 3) {
        // The login state is read at the moment of the tap, not when the float was built.
        in_app_path::follow(this, url, AuthManager::instance().isLogin());
        return;
    }
    const platform::LaunchMode mode = target == 0 || target == 2 ? platform::LaunchMode::InAppBrowser
                                                                 : platform::LaunchMode::ExternalApplication;
    url_policy::open(url, mode, url_policy::Schemes::WebOnly);
}

namespace layout_util {

// The column belongs to `parent`, or to the caller when there is none, and is returned even if no
// float matches. Each float is copied into its widget, so the list need not outlive the call.
QWidget* buildSiteFloatWithCtx(qint64 position, qint64 hallId, const QList<SiteFloat>& floats, QWidget* parent)
{
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("siteFloatColumn"));
    column->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const SiteFloat& f : floats) {
        if (f.position != position)
            continue;
        // For hall 7, floats of hall 7 and of hall 0 pass and those of hall 8 are skipped.
        if (f.hallId != hallId && f.hallId != 0)
            continue;
        layout->addWidget(new SiteFloatWidget(f, column));
    }
    // The stretch takes the spare height, so the floats stay packed at the top and the lower ones
    // move up when one is closed.
    layout->addStretch(1);
    return column;
}

}  // namespace layout_util
