#pragma once
// The fixed colours of the floors under the kit (the navigator, the desktop's services, the
// core's own small views) and of the app's frame, each named once with where it is used. The
// kit's colours are in kit/kit_palette.h, the layouts' in their palettes.

#include <QRgb>

namespace core_palette {

inline constexpr QRgb barrier = 0x42000000;        // black at 26 %: behind a modal route, unless it asks for another
inline constexpr QRgb toast = 0xB4000000;          // black at 71 %: the desktop's short notes
inline constexpr QRgb hallRing = 0xFFFCD296;       // the thin gold ring of a hall's icon
inline constexpr QRgb navigationBar = 0xFF262626;  // the system bar under every page: the pages' own dark

}  // namespace core_palette
