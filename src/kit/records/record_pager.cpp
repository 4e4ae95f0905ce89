/*
 * Turns what is typed or tapped on a pager into a page request or a warning. The field's text is
 * cut to digits and capped, and the moves compare the page on screen with the last page before
 * they call one of the two callbacks. No move changes the position itself: the owner sets it again
 * when a page arrives, and until then further taps are judged by the old page.
 */
#include "kit/records/record_pager.h"

#include "engine/localization.h"
#include "util/money_input.h"

namespace kit {

const QString& PageField::edit(QStringView typed)
{
    text_ = money_input::digitsOnly(typed);
    if (text_.isEmpty())
        return text_;
    // Digits only, so a text that does not fit 64 bits is a number above any last page.
    const std::optional<qint64> number = money_input::readWhole(text_);
    // With a last page of 7, typing 12 leaves "7"; while the last page is still 0, a 3 becomes
    // "0".
    if (!number || *number > lastPage_)
        text_ = QString::number(lastPage_);
    return text_;
}

std::optional<qint64> PageField::submit()
{
    if (text_.isEmpty())
        return std::nullopt;
    const std::optional<qint64> number = money_input::readWhole(text_);
    text_.clear();
    return number;
}

QString PageField::countsText(qint64 perPage, qint64 total)
{
    QString text;
    if (perPage >= 1)
        text += QString::number(perPage) + u' ' + i18n(tk("recordsPerPage")) + QStringLiteral(", ");
    if (total >= 1)
        text += QString::number(total) + u' ' + i18n(tk("recordsTotal"));
    return text;
}

void RecordPager::first()
{
    if (position_.currentPage <= 1)
        warn_(QLatin1String(tk("firstPageWarning")));
    else
        fetch_(1);
}

void RecordPager::previous()
{
    if (position_.currentPage <= 1)
        warn_(QLatin1String(tk("firstPageWarning")));
    else
        fetch_(position_.currentPage - 1);
}

void RecordPager::next()
{
    // The default position, 0 of 0, is refused here and in previous() alike, so nothing is sent
    // before figures are set.
    if (position_.currentPage >= position_.lastPage)
        warn_(QLatin1String(tk("lastPageWarning")));
    else
        fetch_(position_.currentPage + 1);
}

void RecordPager::last()
{
    if (position_.currentPage >= position_.lastPage)
        warn_(QLatin1String(tk("lastPageWarning")));
    else
        fetch_(position_.lastPage);
}

void RecordPager::jump(qint64 page)
{
    if (page == position_.currentPage)
        warn_(QLatin1String(tk("alreadyAtThisPage")));
    else
        fetch_(page);
}

}  // namespace kit
