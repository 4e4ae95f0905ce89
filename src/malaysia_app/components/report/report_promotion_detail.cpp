#include "malaysia_app/components/report/report_promotion_detail.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "flows/promotions.h"
#include "kit/style.h"
#include "kit/text_label.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/style/my_style.h"
#include "util/route_util.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLabel* label(const QString& text, qreal size, QFont::Weight weight = QFont::Normal)
{
    const auto& st = myStyles().report.promotionDetail;
    return kit::wrappedLabel(text, {.fontSize = size, .weight = weight, .color = st.text});
}

// The content on its dark rounded box.
class ContentBox : public QLabel {
public:
    explicit ContentBox(const QString& text) : QLabel(text)
    {
        const auto& st = myStyles().report.promotionDetail;
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        kit::applyText(this, {.fontSize = st.textSize, .color = st.text});
        setContentsMargins(st.contentPadding, st.contentPadding, st.contentPadding, st.contentPadding);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const auto& st = myStyles().report.promotionDetail;
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(st.contentBox);
            p.drawRoundedRect(QRectF(rect()), st.contentRadius, st.contentRadius);
        }
        QLabel::paintEvent(event);
    }
};

}  // namespace

ReportPromotionDetail::ReportPromotionDetail(Promotion promotion, QWidget* parent)
    : QWidget(parent), promotion_(promotion), joining_(new kit::PromotionJoin(std::move(promotion), this))
{
    const auto& st = myStyles().report.promotionDetail;
    connect(joining_, &kit::PromotionJoin::ended, this, &ReportPromotionDetail::joinEnded);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(st.gap);

    auto* head = new QHBoxLayout;
    head->addWidget(label(promotion_.title.value_or(QString()), st.titleSize, QFont::Bold), 1, Qt::AlignTop);
    auto* times = new QVBoxLayout;
    times_ = kit::promotionTimes(promotion_);
    for (const QString& time : std::as_const(times_))
        times->addWidget(label(time, st.textSize), 0, Qt::AlignRight);
    head->addLayout(times);
    column->addLayout(head);
    column->addWidget(label(promotion_.subtitle.value_or(QString()), st.textSize));
    column->addWidget(new ContentBox(promotion_.content.value_or(QString())));
    auto* picture = new engine::NetworkImage(QUrl(promotion_.imagesPath.value_or(QString())), BoxFit::fitWidth);
    column->addWidget(picture);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(st.gap);
    buttons->addStretch(1);
    close_ = new kit::GradientButton(i18n("closeTitle"), [this] {
        closeDetail();
    }, st.buttonHeight, st.buttonWidth, st.buttonTextSize, QFont::Normal, 0, CustomButtonType::red);
    buttons->addWidget(close_);
    if (kit::offersJoin(promotion_)) {
        join_ = new kit::GradientButton(i18n("joinTitle"), [this] {
            joinTapped();
        }, st.buttonHeight, st.buttonWidth, st.buttonTextSize, QFont::Normal, 0, CustomButtonType::green);
        buttons->addWidget(join_);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
}

void ReportPromotionDetail::closeDetail()
{
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
}

void ReportPromotionDetail::joinTapped()
{
    joining_->join();
}
