#include "support/text_faults.h"

#include "kit/lines_label.h"
#include "kit/widgets/outlined_text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <optional>

namespace test_support {

namespace {

// A hair of slack for the rounding of advances and boxes.
constexpr qreal kSlack = 1.0;
// How far a widget's drawn letters may reach past its edge and still be whole: their tight box is
// measured to whole pixels, and a last letter's smoothed edge runs a little past its advance (the
// bar of a final "t" in a label fitted to its text), which loses nothing the player reads.
constexpr qreal kInkSlack = 1.5;
// Pixels a cover must share with a text's letters before it counts: a smoothed edge of a badge
// that just touches a letter's ink is not a text lost.
constexpr int kCoveredPixels = 6;
// Alpha from which a pixel counts as painted.
constexpr int kInk = 96;
// The share of a control's box a cover must paint (or its parents cut off, where it scrolls)
// before the control counts as under it: a quarter. A badge on a button's corner, a thin bar along
// a list's edge, a last logo a few pixels short of its row's end are less. (A field's own hint
// laid over it is no cover at all: it shows only while the field is empty, and a tap goes through.)
constexpr int kUnderShareInverse = 4;

const QChar kEllipsis(0x2026);

struct TextBox {
    QString full;   // the text the widget was given
    QString shown;  // the text it draws, lines joined by '\n'
    QFont font;
    QRectF room;    // where the text may go, in the widget
    bool wraps = false;
    std::optional<int> maxLines;
    bool elides = false;  // draws an ellipsis where the text does not fit, rather than cutting it
    // How much wider than its box a line may be and still be laid out whole on it (the kit's
    // outlined text keeps a line measured a hair over its width on one line).
    qreal wrapSlack = 0;
};

bool isRich(const QLabel* label)
{
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

bool hasTextChild(const QWidget* w)
{
    for (const QObject* child : w->children()) {
        const auto* cw = qobject_cast<const QWidget*>(child);
        if (cw && !cw->isHidden() && (qobject_cast<const QLabel*>(cw) || qobject_cast<const kit::OutlinedText*>(cw)))
            return true;
    }
    return false;
}

std::optional<TextBox> readText(const QWidget* w)
{
    if (const auto* lines = qobject_cast<const kit::LinesLabel*>(w)) {
        if (lines->fullText().trimmed().isEmpty())
            return std::nullopt;
        return TextBox{lines->fullText(), lines->text(), lines->font(), QRectF(lines->contentsRect()), true, {}};
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().trimmed().isEmpty() || isRich(label))
            return std::nullopt;
        const int m = label->margin();
        const QRectF room = QRectF(label->contentsRect()).adjusted(m, m, -m, -m);
        return TextBox{label->text(), label->text(), label->font(), room, label->wordWrap(), {}};
    }
    if (const auto* outlined = qobject_cast<const kit::OutlinedText*>(w)) {
        if (outlined->text().trimmed().isEmpty())
            return std::nullopt;
        const qreal pad = outlined->padding();
        const QRectF room = QRectF(outlined->rect()).adjusted(pad, pad, -pad, -pad);
        return TextBox{outlined->text(), outlined->text(), outlined->options().style.font(), room, true,
                       outlined->options().maxLines, outlined->options().overflow == kit::TextOverflow::ellipsis,
                       kSlack};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().trimmed().isEmpty() || qobject_cast<const QCheckBox*>(button) ||
            qobject_cast<const QRadioButton*>(button) || hasTextChild(button))
            return std::nullopt;
        return TextBox{button->text(), button->text(), button->font(), QRectF(button->rect()), false, {}};
    }
    return std::nullopt;
}

// The lines a word-wrapping box breaks `text` into at `width` (between words only; a word wider
// than the box stays whole on its line).
int wrappedLines(const QString& text, const QFont& font, qreal width)
{
    int count = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++count;
        }
        layout.endLayout();
    }
    return qMax(1, count);
}

// Where the lines of `shown` were cut from `full`: a break between two letters of one word.
bool brokenInsideWord(const QString& full, const QString& shown)
{
    const QStringList lines = shown.split(QLatin1Char('\n'));
    qsizetype at = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        while (at < full.size() && full.at(at).isSpace())
            ++at;
        const QString line = lines[i].trimmed();
        if (full.mid(at, line.size()) != line)
            return false;  // not a plain cut of the text (an ellipsis ends it)
        at += line.size();
        if (i + 1 < lines.size() && at > 0 && at < full.size()) {
            const QChar before = full.at(at - 1), after = full.at(at);
            const bool between = before.isSpace() || after.isSpace() || before == QLatin1Char('-') ||
                                 before == QLatin1Char('/') || before.unicode() >= 0x2E80 || after.unicode() >= 0x2E80;
            if (!between)
                return true;
        }
    }
    return false;
}

QImage inkOf(QWidget* w)
{
    QImage image(w->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (w->size().isEmpty())
        return image;
    QPainter p(&image);
    w->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    p.end();
    return image;
}

QString nameOf(const QWidget* w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    return name;
}

// Whether the player types into or taps `w`: a field, a button, a choice, or a widget given a tap
// (the kit's taps show a pointing hand). A scroll bar is the area's own, not a control of the screen.
bool isControl(const QWidget* w)
{
    if (qobject_cast<const QScrollBar*>(w))
        return false;
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSlider*>(w))
        return true;
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

// Whether the player types into `w`.
bool isField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

// What a control is called in a message: its text, else its hint, else its name.
QString controlName(const QWidget* w)
{
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (const auto* field = qobject_cast<const QLineEdit*>(w))
        text = field->text().isEmpty() ? field->placeholderText() : field->text();
    else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        text = plain->placeholderText();
    else if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        text = rich->placeholderText();
    if (text.trimmed().isEmpty())
        text = w->accessibleName();
    if (text.trimmed().isEmpty())
        text = w->objectName();
    return text;
}

// The box of `w` in the coordinates of `window` (an ancestor of it).
QRect boxIn(const QWidget* w, const QWidget* window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// The scrolling area whose viewport is `w`, else nullptr.
QAbstractScrollArea* areaOfViewport(const QWidget* w)
{
    auto* area = w ? qobject_cast<QAbstractScrollArea*>(w->parentWidget()) : nullptr;
    return area && area->viewport() == w ? area : nullptr;
}


// ---- The texts a list's rows paint ----------------------------------------------------------------
// An item view makes no widget per row: its delegate paints each row's texts on the view. To read
// them the view is painted on a device that keeps, for each text it is given, the text, its font,
// where it went and the clip it was painted under (a painter that cuts a text at its box clips it
// there).

struct PaintedText {
    QString text;
    QFont font;
    QRectF box;   // from the ascent to the descent, in the view's coordinates
    QRectF ink;   // what its letters cover (without the room beside the first and last)
    QRectF clip;  // null when nothing clips it
};

class TextKeeper : public QPaintEngine {
public:
    TextKeeper() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        if (item.text().trimmed().isEmpty())
            return;
        const QTransform toView = painter()->deviceTransform();
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        const QRectF letters = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(at);
        QRectF clip;
        if (painter()->hasClipping())
            clip = toView.mapRect(painter()->clipBoundingRect());
        texts.append({item.text(), item.font(), toView.mapRect(box), toView.mapRect(letters), clip});
    }

    QList<PaintedText> texts;
};

class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &keeper_; }
    QList<PaintedText> texts() const { return keeper_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        default:
            return 0;
        }
    }

private:
    QSize size_;
    mutable TextKeeper keeper_;
};

// The runs of text `surface` paints itself (its children aside): the pieces one line was painted
// in (a change of script or font starts another) joined again.
QList<PaintedText> paintedTexts(QWidget* surface)
{
    TextDevice device(surface->size().expandedTo(QSize(1, 1)));
    surface->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QList<PaintedText> runs;
    for (const PaintedText& piece : device.texts()) {
        if (!runs.isEmpty()) {
            PaintedText& last = runs.last();
            const bool sameLine = qAbs(last.box.bottom() - piece.box.bottom()) < 2.0 && last.clip == piece.clip;
            if (sameLine && qAbs(piece.box.left() - last.box.right()) <= 1.5) {
                last.text += piece.text;
                last.box = last.box.united(piece.box);
                last.ink = last.ink.united(piece.ink);
                continue;
            }
        }
        runs.append(piece);
    }
    return runs;
}

// The hint a field shows while it is empty, and the widget that draws it.
struct FieldHint {
    QString text;
    QWidget* surface;
};

// A line edit's or a text area's placeholder where its colour shows it (a field that draws its
// hint itself keeps the text there for assistive tools, unseen), or a widget that draws a field's
// hint itself (the kit's fields), which carries the hint as its "placeholderText" property.
std::optional<FieldHint> hintOf(QWidget* w)
{
    const auto seen = [](const QWidget* field) { return field->palette().color(QPalette::PlaceholderText).alpha() > 0; };
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text().isEmpty() && !edit->placeholderText().trimmed().isEmpty() && seen(edit))
            return FieldHint{edit->placeholderText(), edit};
        return std::nullopt;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        if (plain->document()->isEmpty() && !plain->placeholderText().trimmed().isEmpty() && seen(plain))
            return FieldHint{plain->placeholderText(), plain->viewport()};
        return std::nullopt;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        if (rich->document()->isEmpty() && !rich->placeholderText().trimmed().isEmpty() && seen(rich))
            return FieldHint{rich->placeholderText(), rich->viewport()};
        return std::nullopt;
    }
    if (isField(w))
        return std::nullopt;
    const QString text = w->property("placeholderText").toString();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return FieldHint{text, w};
}

// Whether `cover` is the widget that draws the hint of the field `control` over it, in the same box.
bool drawsHintOf(const QWidget* cover, const QWidget* control)
{
    return isField(control) && !isField(cover) && cover->parentWidget() == control->parentWidget() &&
           !cover->property("placeholderText").toString().trimmed().isEmpty();
}

class Reader {
public:
    Reader(QWidget* root, const TextFaultOptions& options) : root_(root), options_(options) {}

    QList<TextFault> run()
    {
        visit(root_, false);
        return faults_;
    }

private:
    // `coveredAbove`: a control `w` lies in has been found under a cover already (what lies in it
    // is under the same cover, and said once).
    void visit(QWidget* w, bool coveredAbove)
    {
        if (w != root_ && (w->isWindow() || w->isHidden()))
            return;
        if (options_.skipped && options_.skipped(w))
            return;
        // A text its parents clip away altogether (a folded panel) shows nothing to read.
        std::optional<TextBox> box = readText(w);
        if (!w->visibleRegion().isEmpty()) {
            const qsizetype before = faults_.size();
            if (box)
                measure(w, *box);
            // A list's rows are read as its view paints them (below); a field's text is the
            // player's, and what it shows while empty is read as its hint.
            const std::optional<FieldHint> hint = hintOf(w);
            if (hint)
                readHint(w, *hint);
            else if (faults_.size() == before && !isField(w) && !qobject_cast<QAbstractItemView*>(areaOfViewport(w)))
                drawnText(w, box);
            if (box)
                covered(w);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && !view->viewport()->visibleRegion().isEmpty())
            readRows(view);
        const bool under = !coveredAbove && isControl(w) && liesUnder(w);
        for (QObject* child : w->children())
            if (auto* cw = qobject_cast<QWidget*>(child))
                visit(cw, coveredAbove || under);
    }

    void add(TextFault::Kind kind, const QWidget* w, const QString& text, const QString& why)
    {
        faults_.append({kind, text, widgetPath(w, root_), why, QRect(w->mapTo(root_, QPoint(0, 0)), w->size())});
    }

    void measure(const QWidget* w, const TextBox& box)
    {
        const QFontMetricsF fm(box.font);
        const bool mayElide = options_.ellipsisAllowed && options_.ellipsisAllowed(w);
        const qreal roomW = box.room.width();
        // Width: a line (or, where the box wraps, a word) that does not fit is cut at the edge.
        const QStringList lines = box.shown.split(QLatin1Char('\n'));
        const QStringList pieces = box.wraps ? box.shown.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                                             : lines;
        for (const QString& piece : pieces) {
            const qreal need = fm.horizontalAdvance(piece);
            if (need > roomW + kSlack) {
                if (mayElide && box.elides)
                    return;
                add(box.elides ? TextFault::Kind::Elided : TextFault::Kind::Cut, w, box.full,
                    QStringLiteral("\"%1\" needs %2 px, the box gives %3").arg(piece).arg(need, 0, 'f', 1).arg(roomW, 0, 'f', 1));
                return;
            }
        }
        // Height: the lines it takes at its width, against the box's height.
        const int lineCount = box.wraps ? wrappedLines(box.shown, box.font, roomW + box.wrapSlack) : int(lines.size());
        if (box.maxLines && lineCount > *box.maxLines) {
            if (!mayElide)
                add(TextFault::Kind::Elided, w, box.full,
                    QStringLiteral("%1 lines at %2 px, %3 shown").arg(lineCount).arg(roomW, 0, 'f', 1).arg(*box.maxLines));
            return;
        }
        const qreal needH = lineCount == 1 ? fm.height() : (lineCount - 1) * fm.lineSpacing() + fm.height();
        // A box a little lower than its line keeps the letters (the line's leading and descent
        // are mostly empty); a third of a line lost cuts them.
        if (needH - box.room.height() > qMax<qreal>(3, fm.height() / 3)) {
            add(TextFault::Kind::Cut, w, box.full,
                QStringLiteral("%1 lines need %2 px high, the box gives %3")
                    .arg(lineCount)
                    .arg(needH, 0, 'f', 1)
                    .arg(box.room.height(), 0, 'f', 1));
            return;
        }
        if (mayElide)
            return;
        const bool ellipsisShown = box.shown.contains(kEllipsis) || box.shown.trimmed().endsWith(QStringLiteral("..."));
        const bool ellipsisGiven = box.full.contains(kEllipsis) || box.full.trimmed().endsWith(QStringLiteral("..."));
        if (ellipsisShown && (!ellipsisGiven || box.full != box.shown)) {
            add(TextFault::Kind::Elided, w, box.full, QStringLiteral("shown as \"%1\"").arg(box.shown));
            return;
        }
        if (ellipsisShown && box.full == box.shown) {
            add(TextFault::Kind::Elided, w, box.full, QStringLiteral("the text itself ends in an ellipsis"));
            return;
        }
        if (box.full != box.shown && brokenInsideWord(box.full, box.shown))
            add(TextFault::Kind::Broken, w, box.full, QStringLiteral("shown as \"%1\"").arg(QString(box.shown).replace(QLatin1Char('\n'), QLatin1Char('/'))));
    }

    // What `w` draws against the text it was given (its box's, else its "text" property): a
    // painter that cuts a title with an ellipsis cuts it for the player however little the title
    // was too wide, so this reads the drawn text itself, with no slack (the measure allows a hair
    // for the rounding of advances and boxes, and a widget that paints its own title is not
    // measured at all). A title it draws centred in a box too narrow for it runs past both edges
    // of the widget, which cut its first and last letters: its letters are read against the
    // widget's box and the clip they were painted under (a scrolling area's viewport aside, whose
    // content scrolls past its edges on purpose).
    void drawnText(QWidget* w, const std::optional<TextBox>& box)
    {
        if (options_.ellipsisAllowed && options_.ellipsisAllowed(w))
            return;
        const QString given = box ? box->full : w->property("text").toString();
        QStringList drawn;
        if (const auto* outlined = qobject_cast<const kit::OutlinedText*>(w)) {
            // It draws its letters as outlines, not as text.
            drawn = outlined->shownText().split(QLatin1Char('\n'));
        } else {
            const QList<PaintedText> runs = paintedTexts(w);
            const bool scrolls = areaOfViewport(w) != nullptr;
            const QRectF room(w->rect());
            for (const PaintedText& run : runs) {
                drawn.append(run.text);
                if (scrolls)
                    continue;
                const QRectF clip = run.clip.isNull() ? room : run.clip.intersected(room);
                const qreal across = qMax(clip.left() - run.ink.left(), run.ink.right() - clip.right());
                const qreal down = qMax(clip.top() - run.ink.top(), run.ink.bottom() - clip.bottom());
                if (across > kInkSlack || down > kInkSlack) {
                    add(TextFault::Kind::Cut, w, given.isEmpty() ? run.text.trimmed() : given,
                        QStringLiteral("\"%1\" drawn with letters %2 to %3 across, %4 to %5 down; its room %6 to %7 "
                                       "across, %8 to %9 down")
                            .arg(run.text.trimmed())
                            .arg(run.ink.left(), 0, 'f', 1).arg(run.ink.right(), 0, 'f', 1)
                            .arg(run.ink.top(), 0, 'f', 1).arg(run.ink.bottom(), 0, 'f', 1)
                            .arg(clip.left(), 0, 'f', 1).arg(clip.right(), 0, 'f', 1)
                            .arg(clip.top(), 0, 'f', 1).arg(clip.bottom(), 0, 'f', 1));
                    return;
                }
            }
        }
        for (const QString& line : std::as_const(drawn)) {
            const QString text = line.trimmed();
            if (!(text.contains(kEllipsis) || text.endsWith(QStringLiteral("..."))) || given.contains(text))
                continue;
            add(TextFault::Kind::Elided, w, given.isEmpty() ? text : given, QStringLiteral("drawn as \"%1\"").arg(text));
            return;
        }
    }

    // What a field shows while it is empty against its whole hint: every letter of the hint drawn,
    // none cut with an ellipsis (however little it was too wide) and none past the room it is
    // drawn in (its widget, or the clip it was painted under), which for a field that draws its
    // hint itself lies inside the outline.
    void readHint(QWidget* w, const FieldHint& hint)
    {
        if (hint.surface->visibleRegion().isEmpty() || (options_.ellipsisAllowed && options_.ellipsisAllowed(w)))
            return;
        const QRectF room(hint.surface->rect());
        QStringList drawn;
        for (const PaintedText& run : paintedTexts(hint.surface)) {
            const QString text = run.text.trimmed();
            drawn.append(text);
            if ((text.contains(kEllipsis) || text.endsWith(QStringLiteral("..."))) && !hint.text.contains(text)) {
                add(TextFault::Kind::Elided, w, hint.text, QStringLiteral("its hint drawn as \"%1\"").arg(text));
                return;
            }
            const QRectF clip = run.clip.isNull() ? room : run.clip.intersected(room);
            const qreal across = qMax(clip.left() - run.ink.left(), run.ink.right() - clip.right());
            const qreal down = qMax(clip.top() - run.ink.top(), run.ink.bottom() - clip.bottom());
            if (across > kSlack || down > kSlack) {
                add(TextFault::Kind::Cut, w, hint.text,
                    QStringLiteral("its hint's line \"%1\" has letters %2 to %3 across, %4 to %5 down; its room %6 to %7 "
                                   "across, %8 to %9 down")
                        .arg(text)
                        .arg(run.ink.left(), 0, 'f', 1).arg(run.ink.right(), 0, 'f', 1)
                        .arg(run.ink.top(), 0, 'f', 1).arg(run.ink.bottom(), 0, 'f', 1)
                        .arg(clip.left(), 0, 'f', 1).arg(clip.right(), 0, 'f', 1)
                        .arg(clip.top(), 0, 'f', 1).arg(clip.bottom(), 0, 'f', 1));
                return;
            }
        }
        const auto letters = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s+"))); };
        if (letters(drawn.join(QString())) != letters(hint.text))
            add(TextFault::Kind::Cut, w, hint.text,
                QStringLiteral("its hint drawn as \"%1\"").arg(drawn.join(QLatin1Char('/'))));
    }

    void addRow(TextFault::Kind kind, QAbstractItemView* view, const PaintedText& run, const QString& why)
    {
        const QModelIndex index = view->indexAt(run.box.center().toPoint());
        const QString where = widgetPath(view, root_) + QStringLiteral("/row %1").arg(index.isValid() ? index.row() : -1);
        const QRect box = run.box.toAlignedRect().translated(view->viewport()->mapTo(root_, QPoint(0, 0)));
        faults_.append({kind, run.text.trimmed(), where, why, box});
    }

    // What the rows of a view paint: a text cut at its clip, at the edge of its row or of the
    // view, a text ending in an ellipsis, and two texts painted over each other. A break inside a
    // word cannot be told here: the painter is given each line without the text it came from.
    void readRows(QAbstractItemView* view)
    {
        const QList<PaintedText> runs = paintedTexts(view->viewport());
        const QRectF shown(view->viewport()->rect());
        QList<const PaintedText*> seen;
        for (const PaintedText& run : runs) {
            if (!run.box.intersects(shown))
                continue;
            const QModelIndex index = view->indexAt(run.box.center().toPoint());
            const QRectF cell = index.isValid() ? QRectF(view->visualRect(index)) : shown;
            const QString text = run.text.trimmed();
            const qreal lineHeight = QFontMetricsF(run.font).height();
            // Its room: the clip it was painted under, or else its row across the view; a line a
            // little taller than its room keeps its letters (its leading and descent are mostly
            // empty), as with a label.
            const QRectF room = run.clip.isNull() ? cell.intersected(QRectF(shown.left(), cell.top(), shown.width(), cell.height()))
                                                  : run.clip.intersected(cell);
            // Letters cut: their ink past the room's sides, or the line past its top or foot.
            const qreal over = qMax(room.left() - run.ink.left(), run.ink.right() - room.right());
            const qreal overV = qMax(room.top() - run.box.top(), run.box.bottom() - room.bottom());
            if (over > kSlack || overV > qMax<qreal>(3, lineHeight / 3)) {
                addRow(TextFault::Kind::Cut, view, run,
                       QStringLiteral("letters %1 to %2 across, the line %3 to %4 down; its room %7 to %8 across, %5 to %6 down")
                           .arg(run.ink.left(), 0, 'f', 1).arg(run.ink.right(), 0, 'f', 1)
                           .arg(run.box.top(), 0, 'f', 1).arg(run.box.bottom(), 0, 'f', 1)
                           .arg(room.top(), 0, 'f', 1).arg(room.bottom(), 0, 'f', 1)
                           .arg(room.left(), 0, 'f', 1).arg(room.right(), 0, 'f', 1));
                continue;
            }
            if ((text.contains(kEllipsis) || text.endsWith(QStringLiteral("..."))) &&
                !(options_.rowEllipsisAllowed && options_.rowEllipsisAllowed(view, text))) {
                addRow(TextFault::Kind::Elided, view, run, QStringLiteral("painted with an ellipsis"));
                continue;
            }
            // Letters over letters (lines of one paragraph only touch).
            const auto under = std::find_if(seen.cbegin(), seen.cend(), [&](const PaintedText* other) {
                const QRectF shared = other->ink.intersected(run.ink);
                return shared.width() > 2 && shared.height() > 2;
            });
            if (under != seen.cend())
                addRow(TextFault::Kind::Covered, view, run, QStringLiteral("painted over \"%1\"").arg((*under)->text.trimmed()));
            else
                seen.append(&run);
        }
    }

    const QImage& drawn(QWidget* w)
    {
        auto it = ink_.find(w);
        if (it == ink_.end())
            it = ink_.insert(w, inkOf(w));
        return *it;
    }

    // A later sibling of the text widget, or of any of its parents below the root, that paints
    // over the text's letters.
    void covered(QWidget* w)
    {
        const QImage& letters = drawn(w);
        const QRect textBox(w->mapTo(root_, QPoint(0, 0)), w->size());
        for (QWidget* up = w; up && up != root_; up = up->parentWidget()) {
            QWidget* parent = up->parentWidget();
            if (!parent)
                break;
            // What floats over a scrolling list (a save bar over its foot) covers a row only
            // until the player scrolls it out from under it.
            if (qobject_cast<QAbstractScrollArea*>(up))
                break;
            const QObjectList& siblings = parent->children();
            for (qsizetype i = siblings.indexOf(up) + 1; i < siblings.size(); ++i) {
                auto* above = qobject_cast<QWidget*>(siblings.at(i));
                if (!above || above->isHidden() || above->isWindow())
                    continue;
                const QRect aboveBox(above->mapTo(root_, QPoint(0, 0)), above->size());
                const QRect shared = textBox & aboveBox;
                if (shared.isEmpty())
                    continue;
                const QImage& cover = drawn(above);
                int count = 0;
                for (int y = shared.top(); y <= shared.bottom() && count < kCoveredPixels; ++y)
                    for (int x = shared.left(); x <= shared.right() && count < kCoveredPixels; ++x) {
                        const QPoint inText(x - textBox.left(), y - textBox.top());
                        const QPoint inCover(x - aboveBox.left(), y - aboveBox.top());
                        if (qAlpha(letters.pixel(inText)) >= kInk && qAlpha(cover.pixel(inCover)) >= kInk)
                            ++count;
                    }
                if (count >= kCoveredPixels) {
                    add(TextFault::Kind::Covered, w, readText(w)->full,
                        QStringLiteral("under %1").arg(widgetPath(above, root_)));
                    return;
                }
            }
        }
    }

    // The later siblings of `from` and of each of its parents, up to (not into) `to`, that are
    // shown and share some of `box` (in the window's coordinates).
    static void coversAbove(QWidget* from, const QWidget* to, const QRect& box, const QWidget* window, QList<QWidget*>& out)
    {
        for (QWidget* up = from; up && up != to; up = up->parentWidget()) {
            QWidget* parent = up->parentWidget();
            if (!parent)
                break;
            const QObjectList& siblings = parent->children();
            for (qsizetype i = siblings.indexOf(up) + 1; i < siblings.size(); ++i) {
                auto* above = qobject_cast<QWidget*>(siblings.at(i));
                if (above && !above->isHidden() && !above->isWindow() && boxIn(above, window).intersects(box))
                    out.append(above);
            }
        }
    }

    // The pixels of `box` (window coordinates) that `covers` paint, one row of `box` a line: for
    // each row, how many of its pixels some cover paints; with the cover that paints the most.
    QList<int> inkedRows(const QRect& box, const QList<QWidget*>& covers, const QWidget* window, QWidget** most)
    {
        QList<int> rows(box.height(), 0);
        QImage marked(box.size(), QImage::Format_Grayscale8);
        marked.fill(0);
        int mostCount = 0;
        for (QWidget* cover : covers) {
            const QRect coverBox = boxIn(cover, window);
            const QRect shared = box & coverBox;
            if (shared.isEmpty())
                continue;
            const QImage& ink = drawn(cover);
            int count = 0;
            for (int y = shared.top(); y <= shared.bottom(); ++y)
                for (int x = shared.left(); x <= shared.right(); ++x) {
                    if (qAlpha(ink.pixel(x - coverBox.left(), y - coverBox.top())) < kInk)
                        continue;
                    ++count;
                    uchar* mark = marked.scanLine(y - box.top()) + (x - box.left());
                    if (!*mark) {
                        *mark = 1;
                        ++rows[y - box.top()];
                    }
                }
            if (count > mostCount && most) {
                mostCount = count;
                *most = cover;
            }
        }
        return rows;
    }

    // Leaves out the covers the screen lays over `control` on purpose.
    void dropAllowed(const QWidget* control, QList<QWidget*>& covers) const
    {
        if (options_.underAllowed)
            covers.removeIf([&](const QWidget* cover) { return options_.underAllowed(control, cover); });
    }

    static qsizetype sum(const QList<int>& rows)
    {
        qsizetype total = 0;
        for (int r : rows)
            total += r;
        return total;
    }

    // Whether the control `w` lies under a widget stacked above it (see the header); found ones
    // are added.
    bool liesUnder(QWidget* w)
    {
        QWidget* window = w->window();
        // As much of it as its parents show, up to the content of a scrolling area it lies in;
        // what lies above it there moves with it.
        QRect shown = boxIn(w, window);
        QList<QWidget*> moving;
        QAbstractScrollArea* area = nullptr;
        for (QWidget* up = w; up && up != window; up = up->parentWidget()) {
            QWidget* parent = up->parentWidget();
            if (!parent)
                break;
            if ((area = areaOfViewport(parent)))
                break;
            shown &= boxIn(parent, window);
            coversAbove(up, parent, boxIn(up, window), window, moving);
        }
        dropAllowed(w, moving);
        moving.removeIf([w](const QWidget* cover) { return drawsHintOf(cover, w); });
        if (shown.isEmpty())
            return false;
        // A field its box's parents cut (a card lower than the field it holds) shows the player
        // part of a box to type into; a button half out of a pager's edge is a page turning.
        const bool field = isField(w);
        const QRect box = boxIn(w, window);
        const qsizetype cut = field ? qsizetype(box.width()) * box.height() - qsizetype(shown.width()) * shown.height() : 0;
        const qsizetype whole = field ? qsizetype(box.width()) * box.height() : qsizetype(shown.width()) * shown.height();
        const qsizetype need = qMax<qsizetype>(kCoveredPixels, whole / kUnderShareInverse);
        const auto share = [whole](qsizetype covered) { return QStringLiteral("%1 %").arg(100 * covered / qMax<qsizetype>(1, whole)); };
        QWidget* most = nullptr;
        if (const qsizetype covered = sum(inkedRows(shown, moving, window, &most)); covered + cut >= need) {
            add(TextFault::Kind::Under, w, controlName(w),
                covered >= cut ? QStringLiteral("%1 of it under %2").arg(share(covered + cut), widgetPath(most, root_))
                               : QStringLiteral("%1 of it cut off by its parents").arg(share(covered + cut)));
            return true;
        }
        if (!area)
            return false;

        // Inside a scrolling area: the covers over the area stay where they are while the control
        // moves with the scroll; it is under them when every scroll position leaves it so.
        // An area inside another that scrolls (a card in a scrolling dialog) moves with it as a
        // whole: what lies over the outer area, and where the outer area cuts it, the player
        // scrolls away.
        QWidget* viewport = area->viewport();
        const QRect portBox = boxIn(viewport, window);
        QRect port = portBox;
        QWidget* outer = window;
        for (QWidget* up = viewport; up && up != window; up = up->parentWidget()) {
            QWidget* parent = up->parentWidget();
            if (!parent)
                break;
            if (areaOfViewport(parent)) {
                outer = parent;
                break;
            }
            port &= boxIn(parent, window);
        }
        if (port.isEmpty())
            return false;
        // Across, the scroll that brings the control into the area's sight (a strip of tabs); the
        // scroll up and down is then tried at every position.
        int across = 0;
        if (const QScrollBar* bar = area->horizontalScrollBar(); bar && bar->maximum() > bar->minimum()) {
            const int wanted = qBound(port.left(), shown.left(), qMax(port.left(), port.right() + 1 - shown.width()));
            across = qBound(bar->value() - bar->maximum(), wanted - shown.left(), bar->value() - bar->minimum());
        }
        const QRect band(shown.left() + across, portBox.top(), shown.width(), portBox.height());
        const QScrollBar* bar = area->verticalScrollBar();
        const int now = bar ? bar->value() : 0;
        const int low = bar ? bar->minimum() : 0, high = bar ? bar->maximum() : 0;
        const int top = shown.top() - band.top();  // in the viewport, at the present scroll
        // What the area's parents cut away altogether wherever it scrolls (a card on another page
        // of a pager, a folded panel) is not on the screen to reach, as a text there is not read.
        const int highest = top + now - high, lowest = top + now - low;
        if (band.right() < port.left() || band.left() > port.right() ||
            band.top() + lowest + shown.height() <= port.top() || band.top() + highest > port.bottom())
            return false;
        QList<QWidget*> fixed;
        coversAbove(viewport, outer, band, window, fixed);
        dropAllowed(w, fixed);
        QList<int> rows = inkedRows(band, fixed, window, nullptr);
        // What the area's parents cut off shows nothing, as if covered.
        for (int r = 0; r < rows.size(); ++r) {
            const int y = band.top() + r;
            const int cut = (y < port.top() || y > port.bottom()) ? band.width()
                                                                  : band.width() - (QRect(band.left(), y, band.width(), 1) & port).width();
            rows[r] = qMin(rows[r] + cut, band.width());
        }
        const auto costAt = [&](int row) -> qsizetype { return row < 0 || row >= rows.size() ? band.width() : rows[row]; };
        qsizetype least = -1;
        int best = top;
        for (int value = low; value <= high && least != 0; ++value) {
            const int at = top + now - value;
            qsizetype cost = 0;
            for (int r = at; r < at + shown.height() && (least < 0 || cost < least); ++r)
                cost += costAt(r);
            if (least < 0 || cost < least) {
                least = cost;
                best = at;
            }
        }
        if (least < need)
            return false;
        // What covers it where it shows best.
        most = nullptr;
        inkedRows(QRect(band.left(), band.top() + best, band.width(), shown.height()) & band, fixed, window, &most);
        add(TextFault::Kind::Under, w, controlName(w),
            most ? QStringLiteral("at least %1 of it under %2 wherever %3 is scrolled")
                       .arg(share(least), widgetPath(most, root_), widgetPath(area, root_))
                 : QStringLiteral("at least %1 of it out of sight wherever %2 is scrolled").arg(share(least), widgetPath(area, root_)));
        return true;
    }

    QWidget* root_;
    const TextFaultOptions& options_;
    QList<TextFault> faults_;
    QHash<QWidget*, QImage> ink_;
};

}  // namespace

QString kindName(TextFault::Kind kind)
{
    switch (kind) {
    case TextFault::Kind::Cut:
        return QStringLiteral("cut");
    case TextFault::Kind::Elided:
        return QStringLiteral("elided");
    case TextFault::Kind::Broken:
        return QStringLiteral("broken");
    case TextFault::Kind::Covered:
        return QStringLiteral("covered");
    case TextFault::Kind::Under:
        return QStringLiteral("under");
    }
    return {};
}

QString describe(const TextFault& fault)
{
    return QStringLiteral("%1 \"%2\" at %3 (%4,%5 %6x%7): %8")
        .arg(kindName(fault.kind), fault.text, fault.where)
        .arg(fault.box.x())
        .arg(fault.box.y())
        .arg(fault.box.width())
        .arg(fault.box.height())
        .arg(fault.why);
}

QString widgetPath(const QWidget* widget, const QWidget* root)
{
    QStringList names;
    for (const QWidget* w = widget; w && w != root; w = w->parentWidget())
        names.prepend(nameOf(w));
    return names.join(QLatin1Char('/'));
}

QStringList shownTexts(QWidget* root)
{
    QStringList out;
    const std::function<void(QWidget*)> visit = [&](QWidget* w) {
        if (w != root && (w->isWindow() || w->isHidden()))
            return;
        if (const std::optional<TextBox> box = readText(w))
            out << box->full;
        else if (!isField(w))
            for (const PaintedText& run : paintedTexts(w))
                out << run.text.trimmed();
        for (QObject* child : w->children())
            if (auto* cw = qobject_cast<QWidget*>(child))
                visit(cw);
    };
    visit(root);
    return out;
}

QList<TextFault> textFaults(QWidget* root, const TextFaultOptions& options)
{
    return Reader(root, options).run();
}

}  // namespace test_support
