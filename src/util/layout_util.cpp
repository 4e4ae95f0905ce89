/*
 * Measures the window around a widget and passes its width to the integer thresholds in the
 * header. Without a context the navigator's root is measured; without that either the size is 0,
 * which counts as narrow.
 */
#include "util/layout_util.h"

#include "engine/navigator.h"

#include <QWidget>

namespace layout_util {

int screenWidth(const QWidget* context)
{
    const QWidget* w = context ? context->window() : engine::Navigator::root();
    if (!w)
        return 0;
    return w->width();
}

int screenHeight(const QWidget* context)
{
    const QWidget* w = context ? context->window() : engine::Navigator::root();
    if (!w)
        return 0;
    return w->height();
}

bool isBiggerThanFive(const QWidget* context)
{
    return isBiggerThanFive(screenWidth(context));
}

bool isLayWidBig(const QWidget* context)
{
    return isLayWidBig(screenWidth(context));
}

}  // namespace layout_util
