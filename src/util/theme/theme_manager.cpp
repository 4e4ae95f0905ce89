/*
 * Answers what to paint for the theme in force. The fill helpers go through the getters to
 * theme(), which picks the chosen entry or entry 0 on each call, so a new choice shows at the next
 * read; brushes already handed out do not change.
 */
#include "util/theme/theme_manager.h"

namespace {

// The box matters only for a gradient, whose points are fixed in the box's coordinates, so pass
// the rectangle in the coordinates it will be painted in.
QBrush gradientOr(const std::optional<ThemeGradient>& gradient, const QColor& solid, const QRectF& box)
{
    return gradient ? gradient->brush(box) : QBrush(solid);
}

}  // namespace

ThemeManager& ThemeManager::instance()
{
    static ThemeManager manager;
    return manager;
}

bool ThemeManager::setCurrentTheme(const AppTheme& theme)
{
    if (!allThemes().contains(&theme))
        return false;
    current_ = &theme;
    return true;
}

const AppTheme& ThemeManager::theme() const
{
    return current_ ? *current_ : *allThemes().first();
}

double ThemeManager::indexLogoWidth() const
{
    // Works on the enumerator's position, so reordering AppLogo would change the widths.
    switch (enumIndex(theme().logoKind)) {
    case 0: return 100;
    case 1: return 80;
    default: return 46;
    }
}

QBrush ThemeManager::appbarFill(const QRectF& box) const
{
    return gradientOr(appbarLg(), appbarBgColor(), box);
}

QBrush ThemeManager::toptabFill(const QRectF& box) const
{
    return gradientOr(toptabLg(), toptabBgColor(), box);
}

QBrush ThemeManager::menuBtnFill(const QRectF& box) const
{
    return gradientOr(menuBtnLg(), menuBtnBgColor(), box);
}

QBrush ThemeManager::settingsPageFill(const QRectF& box) const
{
    return gradientOr(settingsPageLg(), backgroundColor(), box);
}

QList<double> ThemeManager::appbarBottomBarStopsOrDefault() const
{
    if (const auto& stops = appbarBottomBarColorsStops())
        return *stops;
    // Returned by value because this fallback list is a temporary.
    return {0.3, 0.6, 0.8};
}
