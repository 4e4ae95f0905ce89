/*
 * Looks a hall up by its id in a fixed table to give its tab's code and colour, and tells by id
 * which halls are listed as cards.
 */
#include "malaysia_app/lobby/my_type_util.h"

#include "malaysia_app/style/my_palette.h"

namespace my_type_util {

namespace {

struct HallLook {
    qint64 id;
    const char* code;
    QRgb color;
};

// The ids must stay unique, since the first match wins. Codes may repeat: halls 3 and 6 share
// "sport", and so the same tab picture.
constexpr HallLook kHalls[] = {
    {1, "slot", my_palette::hallOrange},     {2, "live", my_palette::hallRed},
    {3, "sport", my_palette::hallOrange},    {4, "lottery", my_palette::hallGreen},
    {5, "rngtable", my_palette::hallBlue},   {6, "sport", my_palette::hallOrange},
    {7, "cockfight", my_palette::hallRed},   {8, "arcade", my_palette::hallDeepGreen},
    {9, "fish", my_palette::hallBlue},       {10, "hot", my_palette::hallOrange},
    {11, "recent", my_palette::hallOrange},
};

}  // namespace

std::optional<TopGameCatagory> hallToTopGameCatagory(const GameHall& hall)
{
    for (const HallLook& look : kHalls) {
        if (look.id == hall.id)
            return TopGameCatagory{QString::fromLatin1(look.code), hall.title, QColor::fromRgba(look.color)};
    }
    // An id outside the table has no tab, and the caller must handle that.
    return std::nullopt;
}

QString hallIconAsset(const QString& code)
{
    return QStringLiteral("assets/toptabs/icon_") + code + QStringLiteral("_selected.png");
}

bool isListHall(qint64 hallId)
{
    return hallId == 2 || hallId == 3 || hallId == 7;
}

}  // namespace my_type_util
