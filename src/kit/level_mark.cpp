/*
 * The Maximum policy caps both widgets at their zero size hint, and mouse events pass through to
 * what lies beneath.
 */
#include "kit/level_mark.h"

namespace kit {

LevelMark::LevelMark(qreal size, QWidget* parent) : QWidget(parent), size_(size)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

LevelCard::LevelCard(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace kit
