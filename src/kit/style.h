#pragma once
// The look a layout gives the shared screens: a named palette (each colour once) and the style
// values that buttons, fields, cards, pages and list rows receive. A variant copies a style and
// overrides a few fields, so a template-5 page is the default page given another StyleSet.
//
// Each layout hands its StyleSet to the screen kit through its LayoutKit (kit::layoutKit().styles()).

#include <QColor>

namespace kit {

// Colours every layout names; a layout's palette header gives the values.
struct Palette {
    QColor background;   // page background behind content
    QColor surface;      // panels, dialogs, cards
    QColor text;         // body text on background
    QColor textOnSurface;
    QColor accent;       // primary actions
    QColor error;
};

struct StyleSet {
    Palette palette;
};

}  // namespace kit
