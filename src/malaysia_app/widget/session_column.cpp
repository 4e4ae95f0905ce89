/*
 * Gives a dialog its column layout and puts the site's logo, held between a smallest and a largest
 * size, at the top.
 */
#include "malaysia_app/widget/session_column.h"

#include "engine/network_image.h"
#include "malaysia_app/style/my_style.h"

#include <QVBoxLayout>

QVBoxLayout* startSessionColumn(QWidget* dialog, const QString& logoUrl)
{
    const auto& ss = myStyles().session;
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(ss.sidePadding, 0, ss.sidePadding, ss.sidePadding);
    column->setSpacing(ss.columnGap);

    auto* logo = new engine::NetworkImage(dialog);
    logo->setFit(BoxFit::contain);
    logo->setMinimumSize(int(ss.logoMinWidth), int(ss.logoMinHeight));
    logo->setMaximumSize(int(ss.logoMaxWidth), int(ss.logoMaxHeight));
    logo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A logo that cannot be had leaves only the smallest box, empty.
    QObject::connect(logo, &engine::NetworkImage::failed, logo,
                     [logo, &ss] { logo->setMaximumHeight(int(ss.logoMinHeight)); });
    column->addWidget(logo, 0, Qt::AlignHCenter);
    // Set last, so that a failure reported straight away already finds its handler connected. The
    // handler reads the style later, so the object behind myStyles() must outlive the logo.
    logo->setUrl(QUrl(logoUrl));
    return column;
}
