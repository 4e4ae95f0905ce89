/*
 * Lays out one promotion as a single column: title and times, subtitle, content on a painted box,
 * picture, then a row of buttons. The base class holds the promotion and supplies the time texts
 * and the buttons, so the constructor here only arranges them with the measures of the layout's
 * style.
 */
#include "malaysia_app/components/report/report_promotion_detail.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "flows/promotions.h"
#include "kit/promotion_detail_parts.h"
#include "kit/style.h"
#include "kit/text_label.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/style/my_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The content on its dark rounded box.
class ContentBox : public QLabel {
public:
    explicit ContentBox(const QString& text) : QLabel(text)
    {
        const auto& st = myStyles().report.promotionDetail;
        // Plain text shows tags in the content as typed; QLabel's default would detect markup and
        // render it.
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
            // The inner scope ends this painter before QLabel opens its own on the same widget,
            // which takes one active painter at a time. The box is drawn first so that the text
            // lies on top.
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

ReportPromotionDetail::ReportPromotionDetail(Promotion shown, QWidget* parent)
    : kit::PromotionDetailView(std::move(shown), parent)
{
    // `shown` has been moved into the base by now, so the body reads promotion() throughout.
    const auto& st = myStyles().report.promotionDetail;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(st.gap);

    column->addLayout(kit::promotionHead(promotion(), timeTexts(),
                                         {.fontSize = st.titleSize, .weight = QFont::Bold, .color = st.text},
                                         {.fontSize = st.textSize, .color = st.text}));
    column->addWidget(kit::wrappedLabel(promotion().subtitle.value_or(QString()), {.fontSize = st.textSize, .color = st.text}));
    column->addWidget(new ContentBox(promotion().content.value_or(QString())));
    auto* picture = new engine::NetworkImage(QUrl(promotion().imagesPath.value_or(QString())), BoxFit::fitWidth);
    column->addWidget(picture);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(st.gap);
    addButtons(buttons, QSize(st.buttonWidth, st.buttonHeight), st.buttonTextSize);
    column->addLayout(buttons);
}
