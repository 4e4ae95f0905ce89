/*
 * Lays a fixed-width icon slot beside a text scroller that takes the rest of the width, and paints
 * the ground behind both itself. Sizes and speeds come from originStyles().marquee; colours come
 * from a Look, which the plain constructor takes from the theme. refresh() runs at construction
 * and again on each show, so the scroller is never left without a text.
 */
#include "component/marquee/marquee_row.h"

#include "component/origin_style.h"
#include "engine/localization.h"
#include "kit/asset_picture.h"
#include "kit/marquee_text.h"
#include "services/auth_manager.h"
#include "util/theme/theme_manager.h"

#include <QHBoxLayout>
#include <QPainter>

MarqueeRow::Look MarqueeRow::themeLook()
{
    const auto& st = originStyles().marquee;
    // The background is a function so that a repaint picks up a changed brand; the text and icon
    // colours are values fixed here, so they stay as they are until a new bar is built.
    return {.background = [] { return ThemeManager::instance().marqueeBgColor(); },
            .text = ThemeManager::instance().marqueeTextColor(),
            .icon = st.icon};
}

MarqueeRow::MarqueeRow(QWidget* parent) : MarqueeRow(themeLook(), parent) {}

MarqueeRow::MarqueeRow(Look look, QWidget* parent) : QWidget(parent), look_(std::move(look))
{
    const auto& st = originStyles().marquee;
    setFixedHeight(st.height);
    text_ = new kit::MarqueeText({.fontSize = st.textSize, .color = look_.text},
                                 {.velocity = st.velocity, .gap = st.gap, .rampMs = st.rampMs,
                                  .fadeShare = st.fadeShare},
                                 this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* slot = new QWidget(this);
    slot->setFixedWidth(st.iconSlot);
    auto* slotLayout = new QHBoxLayout(slot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new kit::AssetPicture(QString::fromLatin1(st.iconAsset), BoxFit::contain, slot);
    icon->setFixedSize(st.iconSize, st.iconSize);
    icon->setTint(look_.icon);
    slotLayout->addWidget(icon, 0, Qt::AlignCenter);
    row->addWidget(slot);
    row->addWidget(text_, 1);
    refresh();
}

void MarqueeRow::refresh()
{
    const QString site = AuthManager::instance().marqueeText();
    text_->setText(site.isEmpty() ? i18n("marqueePlaceholder") : site);
}

QString MarqueeRow::shownText() const
{
    return text_->text();
}

void MarqueeRow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void MarqueeRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), look_.background());
}
