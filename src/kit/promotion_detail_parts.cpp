/*
 * Assembles two pieces of a promotion's detail: a head with the title beside a column of times,
 * and a centred row of one or two buttons. The caller places the returned head layout, and
 * supplies the row that the buttons are added to.
 */
#include "kit/promotion_detail_parts.h"

#include "engine/localization.h"
#include "kit/text_label.h"
#include "kit/widgets/gradient_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kit {

QHBoxLayout* promotionHead(const Promotion& promotion, const QStringList& times, const TextStyle& title,
                           const TextStyle& time)
{
    auto* head = new QHBoxLayout;
    // Stretch 1 gives the title the width the times leave over. A missing title becomes an empty
    // label, which still holds the times at the right.
    head->addWidget(wrappedLabel(promotion.title.value_or(QString()), title), 1, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    for (const QString& text : times)
        column->addWidget(wrappedLabel(text, time), 0, Qt::AlignRight);
    head->addLayout(column);
    return head;
}

PromotionButtons addPromotionButtons(QHBoxLayout* row, QSize button, qreal textSize, bool offersJoin,
                                     std::function<void()> onClose, std::function<void()> onJoin)
{
    PromotionButtons out;
    // Equal stretches before and after the buttons centre them, whether there are one or two.
    row->addStretch(1);
    out.close = new GradientButton(i18n("closeTitle"), std::move(onClose), button.height(), button.width(), textSize,
                                   QFont::Normal, 0, CustomButtonType::red);
    row->addWidget(out.close);
    // Without an offer to join, out.join stays null and onJoin is dropped, so callers must check
    // the pointer.
    if (offersJoin) {
        out.join = new GradientButton(i18n("joinTitle"), std::move(onJoin), button.height(), button.width(), textSize,
                                      QFont::Normal, 0, CustomButtonType::green);
        row->addWidget(out.join);
    }
    row->addStretch(1);
    return out;
}

}  // namespace kit
