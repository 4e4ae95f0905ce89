/*
 * Combines the fixed bar style with the theme's current primary colour.
 */
#include "template5_app/components/t5_app_bar.h"

#include "template5_app/t5_style.h"
#include "util/theme/t5_theme_manager.h"

kit::AppBarStyle T5AppBar::look()
{
    kit::AppBarStyle look = t5Styles().appBar;
    look.fill = T5ThemeManager::instance().primaryColor();
    return look;
}

T5AppBar::T5AppBar(const QString& title, QWidget* leading, QWidget* parent) : kit::AppBar(look(), title, parent)
{
    // Without a leading control the base bar keeps its own back arrow.
    if (leading)
        setLeading(leading);
}
