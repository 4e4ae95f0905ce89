#include "malaysia_app/widget/my_daily_award_page.h"

#include "malaysia_app/style/my_style.h"

namespace {

kit::DailyAwardStyle awardStyle()
{
    namespace st = my_style::daily_award;
    kit::DailyAwardStyle s;
    s.maxWidth = st::maxWidth;
    s.padding = st::padding;
    s.titleSize = st::titleSize;
    s.subtitleSize = st::subtitleSize;
    s.textSize = st::textSize;
    s.text = QColor::fromRgba(st::text);
    s.gap = st::gap;
    s.coinSize = st::coinSize;
    s.coinLeft = st::coinLeft;
    s.coinGap = st::coinGap;
    s.sectionGap = st::sectionGap;
    s.tileSpacing = st::cardSpacing;
    s.contentTitle = QColor::fromRgba(st::contentTitle);
    s.contentTitleSize = st::contentTitleSize;
    s.buttonsGap = st::buttonsGap;
    s.button = QSizeF(st::buttonWidth, st::buttonHeight);
    s.buttonTextSize = st::buttonTextSize;
    s.coinPath = st::coinPath;
    return s;
}

}  // namespace

MyDailyAwardPage::MyDailyAwardPage(Promotion promotion, QWidget* parent)
    : DailyAwardPage(std::move(promotion), awardStyle(), parent)
{
}
