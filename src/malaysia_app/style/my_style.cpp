#include "malaysia_app/style/my_style.h"

#include "malaysia_app/style/my_paint.h"

namespace my_style {

namespace {

QColor c(QRgb value) { return QColor::fromRgba(value); }

kit::StyleSet make()
{
    namespace mp = my_palette;
    kit::StyleSet s;
    s.palette = {
        .background = c(mp::sheet),
        .surface = c(mp::panel),
        .text = c(mp::white),
        .textOnSurface = c(mp::white),
        .mutedText = c(mp::hint),
        .accent = c(mp::pill),
        .textOnAccent = c(mp::inkBrown),
        .border = c(mp::lavender),
        .error = c(mp::error),
        .barrier = c(mp::barrier),
    };
    s.body = {.fontSize = 14, .color = c(mp::white)};

    // The gold pill, on dialogs and pages alike.
    s.button = {
        .padding = QMargins(20, 11, 20, 11),
        .radius = 20,
        .fill = c(mp::pill),
        .text = {.fontSize = 15, .weight = QFont::Bold, .color = c(mp::inkBrown)},
    };
    s.pageButton = s.button;

    // The log-in and sign-up look: the label inside the box, its message under it.
    s.field = {
        .height = 44,
        .radius = 5,
        .borderWidth = 1,
        .fill = c(mp::fieldFill),
        .disabledFill = c(mp::fieldFillDisabled),
        .border = c(mp::lavender),
        .focusBorder = c(mp::goldDeep),
        .inset = 10,
        .labelPlacement = kit::FieldStyle::Label::Inside,
        .label = {.fontSize = 14, .color = c(mp::cream)},
        .requiredMark = c(mp::error),
        .divider = c(mp::lavender),
        .text = {.fontSize = 15, .color = c(mp::white)},
        .hint = c(mp::hint),
        .hintLines = 3,
        .error = {.fontSize = 12, .color = c(mp::error)},
        .errorLines = 2,
    };

    s.card = {.fill = c(mp::panel), .border = c(mp::lavender), .borderWidth = 1, .radius = 10,
              .padding = QMargins(10, 10, 10, 10)};

    s.scrollBar = {.width = 4, .margin = 2, .minHandle = 24, .handle = c(mp::scrollHandle),
                   .handleActive = c(mp::lilac)};

    s.listRow = {
        .divider = c(mp::rowShade),
        .title = {.fontSize = 14, .color = c(mp::white)},
        .detail = {.fontSize = 12, .color = c(mp::parchment)},
        .trailing = {.fontSize = 14, .weight = QFont::Bold, .color = c(mp::amountFill)},
    };

    s.page = {
        .appBar = {.height = 56, .fill = c(mp::sheetBar),
                   .title = {.fontSize = 18, .weight = QFont::Bold, .color = c(mp::white)}, .back = c(mp::white)},
        .background = c(mp::sheet),
        .scrollBar = s.scrollBar,
        .bodyPadding = QMargins(16, 24, 16, 24),
        .backToTop = {.size = QSize(40, 40), .radius = 20, .fill = c(mp::violet), .text = {.color = c(mp::white)}},
        .stateText = {.fontSize = 14, .color = c(mp::cream)},
        .spinner = c(mp::white),
        .retry = s.button,
    };

    s.snackBar = {.text = {.fontSize = 14, .color = c(mp::white)}, .fill = c(mp::snackBar), .padding = 14, .showMs = 4000};
    return s;
}

}  // namespace

const kit::StyleSet& styleSet()
{
    static const kit::StyleSet set = make();
    return set;
}

}  // namespace my_style
