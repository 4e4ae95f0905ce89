/*
 * Builds a fixed-size card as a column: a square picture with a shaded strip and the logo laid
 * over its foot, then the title in the height left. The pieces over the picture are placed by
 * hand, which works because the picture's square is fixed.
 */
#include "component/game_unit/recent_game_card.h"

#include "component/origin_style.h"
#include "engine/network_image.h"
#include "kit/style.h"
#include "util/constants.h"
#include "util/theme/theme_manager.h"
#include "util/type_util.h"

#include <QLabel>
#include <QVBoxLayout>

RecentGameCard::RecentGameCard(Game game, std::function<void()> onTap, QWidget* parent)
    : kit::Tappable<QWidget>(std::move(onTap), parent), game_(std::move(game))
{
    const auto& st = originStyles().recent;
    setObjectName(QStringLiteral("recentGameCard"));
    setFixedSize(st.card);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* stack = new QWidget(this);
    stack->setFixedSize(st.picture, st.picture);
    auto* picture = new engine::NetworkImage(QUrl(game_.imgUrl()), BoxFit::cover, stack);
    picture->setGeometry(stack->rect());
    // Made after the picture under the same parent, so it stacks above it; the logo is its child
    // and lies over the shade.
    auto* strip = new QWidget(stack);
    strip->setGeometry(0, st.picture - st.stripHeight, st.picture, st.stripHeight);
    // A plain child widget paints no background by itself; without this the Window colour set
    // below would not show.
    strip->setAutoFillBackground(true);
    QPalette shade = strip->palette();
    shade.setColor(QPalette::Window, st.strip);
    strip->setPalette(shade);
    auto* logo = new engine::NetworkImage(QUrl(logoAddress(game_.maker)), BoxFit::contain, strip);
    logo->setErrorState(engine::NetworkImage::ErrorState::nothing());
    logo->setObjectName(QStringLiteral("recentProviderLogo"));
    logo->setGeometry(0, (st.stripHeight - st.stripLogoHeight) / 2, st.picture, st.stripLogoHeight);
    column->addWidget(stack);

    auto* name = new QLabel(game_.title.value_or(QString()), this);
    // Plain text, so a title holding markup characters is shown as written.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    kit::applyText(name, {.fontSize = st.nameSize, .color = ThemeManager::instance().gameTitleColor()});
    column->addWidget(name, 1);
}

QString RecentGameCard::logoAddress(GameMaker maker)
{
    return Constants::imgDomain() + QStringLiteral("/static/game_maker/logo_") + type_util::gmLogoCode(maker)
         + QStringLiteral(".png");
}
