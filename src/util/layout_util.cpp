#include "util/layout_util.h"

#include "component/sitefloat_widget.h"
#include "engine/navigator.h"
#include "model/site_content.h"

#include <QVBoxLayout>
#include <QWidget>

namespace layout_util {

int screenWidth(const QWidget* context)
{
    const QWidget* w = context ? context->window() : engine::Navigator::root();
    if (!w)
        return 0;
    return w->width();
}

bool isBiggerThanFive(const QWidget* context)
{
    return isBiggerThanFive(screenWidth(context));
}

bool isLayWidBig(const QWidget* context)
{
    return isLayWidBig(screenWidth(context));
}

QWidget* buildSiteFloatWithCtx(qint64 position, qint64 hallId, const QList<SiteFloat>& floats, QWidget* parent)
{
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("siteFloatColumn"));
    column->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const SiteFloat& f : floats) {
        if (f.position != position)
            continue;
        if (f.hallId != hallId && f.hallId != 0)
            continue;
        layout->addWidget(new SiteFloatWidget(f, column));
    }
    layout->addStretch(1);
    return column;
}

}  // namespace layout_util
