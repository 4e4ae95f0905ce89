/*
 * Keeps the chosen template-5 entry as a pointer and falls back to entry 0 while it is null.
 */
#include "util/theme/t5_theme_manager.h"

T5ThemeManager& T5ThemeManager::instance()
{
    static T5ThemeManager manager;
    return manager;
}

const T5AppTheme& T5ThemeManager::currentTheme() const
{
    return chosen_ ? *chosen_ : *t5AllThemes().first();
}

bool T5ThemeManager::setCurrentTheme(const T5AppTheme& theme)
{
    // Compares addresses, so chosen_ can only point at a static entry, not at a caller's temporary
    // copy.
    if (!t5AllThemes().contains(&theme))
        return false;
    chosen_ = &theme;
    return true;
}

double T5ThemeManager::indexLogoWidth() const
{
    switch (enumIndex(currentTheme().logoKind)) {
    case 0: return 100;
    case 1: return 80;
    default: return 46;
    }
}
