/*
 * Hands the theme's dialog colour, read at construction, to the kit's waiting box.
 */
#include "template5_app/t5_dialog/dialog_loading.h"

#include "util/theme/t5_theme_manager.h"

namespace t5_dialog {

DialogLoading::DialogLoading(QWidget* parent) : kit::ActivityBox(T5ThemeManager::instance().dialogBgColor(), parent) {}

}  // namespace t5_dialog
