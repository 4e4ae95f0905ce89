/*
 * Both constructors set a Maximum size policy, so a layout never stretches them past their size
 * hint, and let mouse events through.
 */
#include "component/amt_level_progress.h"

AmtLevelProgress::AmtLevelProgress(qreal size, QWidget* parent) : QWidget(parent), size_(size)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

AmtLevelCard::AmtLevelCard(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
