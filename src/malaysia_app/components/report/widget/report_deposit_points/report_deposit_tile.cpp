#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_tile.h"

#include "engine/network_image.h"
#include "malaysia_app/components/report/report_form_style.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace fs = report_form_style;

namespace {

// The green tick in the lower right corner of a chosen tile, over its picture and title.
class Badge : public QWidget {
public:
    explicit Badge(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(fs::badgeSize, fs::badgeSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(fs::colour(fs::badge));
        p.drawEllipse(QRectF(rect()));
        my_paint::drawCheckMark(p, QRectF(rect()).center(), fs::badgeTick, fs::colour(fs::tick));
    }
};

}  // namespace

ReportDepositTile::ReportDepositTile(const QString& title, std::optional<QUrl> picture, QSize size, int pictureWidth,
                                     std::function<void()> onTap, QWidget* parent)
    : Tappable<QWidget>(std::move(onTap), parent), title_(title)
{
    setFixedSize(size);
    auto* column = new QVBoxLayout(this);
    const int frame = fs::chosenFrameWidth;
    column->setContentsMargins(frame, frame, frame, frame);
    column->setSpacing(fs::tilePictureGap);
    column->addStretch(1);
    if (picture) {
        picture_ = new engine::NetworkImage(*picture, BoxFit::fitWidth, this);
        picture_->setFixedWidth(qMax(1, pictureWidth));
        picture_->setFixedHeight(qMax(1, qMin(pictureWidth, size.height() / 2)));
        picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(picture_, 0, Qt::AlignHCenter);
    }
    auto* label = new QLabel(this);
    kit::applyText(label, {.fontSize = fs::tileTitleSize, .weight = QFont::Medium, .color = fs::colour(fs::tileText)});
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    const QFontMetrics metrics(label->font());
    const int room = size.width() - 2 * frame - 4;
    // Two lines at most, the second cut with an ellipsis.
    QString shown = title;
    if (metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, title).height() > 2 * metrics.lineSpacing()) {
        QString fit;
        for (const QString& word : title.split(QLatin1Char(' '))) {
            const QString next = fit.isEmpty() ? word : fit + QLatin1Char(' ') + word;
            if (metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, next).height() > metrics.lineSpacing())
                break;
            fit = next;
        }
        shown = fit + QLatin1Char('\n') + metrics.elidedText(title.mid(fit.size()).trimmed(), Qt::ElideRight, room);
    }
    label->setText(shown);
    label->setMaximumHeight(2 * metrics.lineSpacing() + 2);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(label);
    column->addStretch(1);
    badge_ = new Badge(this);
    badge_->move(width() - badge_->width(), height() - badge_->height());
    badge_->hide();
}

int ReportDepositTile::edgeFor(int screenWidth)
{
    return qMin(fs::tileMaxEdge, screenWidth / 3);
}

void ReportDepositTile::setChosen(bool chosen)
{
    if (chosen_ == chosen)
        return;
    chosen_ = chosen;
    badge_->setVisible(chosen);
    badge_->raise();
    update();
}

void ReportDepositTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    p.setPen(Qt::NoPen);
    if (chosen_) {
        p.setBrush(QBrush(my_paint::onBox(my_paint::vertical(fs::chosenTileFrame()), box)));
        p.drawRoundedRect(box, fs::tileRadius, fs::tileRadius);
        const qreal f = fs::chosenFrameWidth;
        p.setBrush(fs::colour(fs::tileFill));
        p.drawRoundedRect(box.adjusted(f, f, -f, -f), qMax(0.0, fs::tileRadius - f / 2), qMax(0.0, fs::tileRadius - f / 2));
        return;
    }
    p.setBrush(fs::colour(fs::tileFill));
    p.drawRoundedRect(box, fs::tileRadius, fs::tileRadius);
}
