/*
 * Builds and places a dialog frame whose panel carries its title on a tab. The constructor makes
 * the parts once; relayout sizes the panel from what the scrolling body wants, then sets the
 * title, the picture and the close button around it. The base Frame calls relayout on a resize and
 * when the content asks for another size, so positions are worked out afresh there. One
 * ConvexPainter draws the panel in two steps: the shadow from the frame's paintEvent, then the
 * body from the panel widget above it.
 */
#include "malaysia_app/widget/dialog_lable.h"

#include "engine/image_decode.h"
#include "kit/paint.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/convex_painter.h"
#include "malaysia_app/widget/dialog_parts.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <numeric>

namespace {

// Draws only the panel's body, since a child widget cannot paint outside its own rectangle. The
// painter is borrowed: the frame owns it and must keep it for as long as this widget can paint.
class ConvexPanel : public QWidget {
public:
    ConvexPanel(const ConvexPainter* painter, QWidget* parent) : QWidget(parent), m_painter(painter) {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_painter->paintBody(p, QSizeF(size()));
    }
    // QWidget would ignore the press and pass it on to the parents; accepting it ends it here,
    // inside the dialog.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }

private:
    const ConvexPainter* m_painter;
};

class Picture : public QWidget {
public:
    Picture(const QString& path, QWidget* parent) : QWidget(parent) {
        // A plain path is taken as a Qt resource: "assets/a.png" becomes ":/assets/a.png", while a
        // path that already starts with a colon is kept.
        QString resource = path;
        if (!resource.startsWith(QLatin1Char(':')))
            resource.prepend(QLatin1String(":/"));
        m_pixmap = QPixmap::fromImage(engine::readImageFile(resource));
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_pixmap.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Fitted inside the box, proportions kept.
        QSizeF s = QSizeF(m_pixmap.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        // A 200 by 100 image in a 100 by 100 box is scaled to 100 by 50 and then moved down by 25
        // to stand in the middle.
        QRectF r(QPointF(0, 0), s);
        r.moveCenter(QRectF(rect()).center());
        p.drawPixmap(r, m_pixmap, QRectF(m_pixmap.rect()));
    }

private:
    QPixmap m_pixmap;
};
}  // namespace

DialogLable::DialogLable(const QString& title, QWidget* child, std::optional<qreal> width,
                         std::optional<QString> imagePath, std::optional<QMarginsF> padding, QWidget* parent)
    : my_dialog::Frame(child, parent), m_title(title), m_width(width) {
    const auto& st = myStyles().lable;
    setAttribute(Qt::WA_TranslucentBackground);
    // Must exist before the panel, which is handed the raw pointer.
    m_painter = std::make_unique<ConvexPainter>(st.tabHeight, st.tabWidth, myStyles().dialogFrame.panelFill,
                                                myStyles().dialogFrame.panelBorder);
    m_panel = new ConvexPanel(m_painter.get(), this);
    const qreal pad = st.defaultPadding;
    // The body is a child of the panel, so relayout gives its geometry in the panel's coordinates,
    // not the frame's.
    setBody(new my_dialog::ScrollBody(child, padding.value_or(QMarginsF(pad, pad, pad, pad)), m_panel));

    // The title, one outlined letter per character, spread over the band.
    m_band = new QWidget(this);
    m_band->setAttribute(Qt::WA_TranslucentBackground);
    kit::OutlinedText::Options opt;
    opt.outlineColor = st.titleOutline;
    opt.fillGradient = kit::verticalGradient(st.titleFill);
    opt.style.fontSize = st.titleSize;
    opt.alignment = Qt::AlignCenter;
    for (const QChar& c : title)
        m_letters.append(new kit::OutlinedText(QString(c), opt, m_band));

    // Without a path, or with an empty one, m_picture stays null and relayout leaves the picture
    // out.
    if (imagePath && !imagePath->isEmpty())
        m_picture = new Picture(*imagePath, this);

    m_close = new my_dialog::CloseButton(st.closeMark, st.closeMarkSize, this);
    connect(m_close, &QAbstractButton::clicked, this, [this] { my_dialog::closeRouteOf(this); });
}

// Defined here because the header only declares ConvexPainter, and unique_ptr needs the complete
// type to delete it.
DialogLable::~DialogLable() = default;

void DialogLable::relayout() {
    const auto& st = myStyles().lable;
    const qreal availW = qMax(0.0, width() - 2 * st.inset);
    // A width given by the caller limits the outer area, margins included. With a width of 340 and
    // margins of 10 in a wide window, the panel gets at most 320.
    const qreal outerMaxW = qMin(m_width.value_or(st.defaultWidth), availW);
    const qreal hMargin = st.panelHorizontalMargin, vMargin = st.panelVerticalMargin;
    const qreal panelMaxW = qMax(0.0, qMin(m_width.value_or(st.defaultPanelWidth), outerMaxW - 2 * hMargin));

    const int wanted = m_body->wantedWidth();
    // The tab and its shoulders need room; otherwise the content decides.
    const qreal minPanelW = qMin(panelMaxW, st.tabWidth + 4 * myStyles().convex.cornerRadius);
    // A negative width means the content wants all there is. The lower limit was itself capped at
    // panelMaxW, so the limits stay in order in a narrow window.
    const qreal panelW = wanted < 0 ? panelMaxW : qBound(minPanelW, qreal(wanted), panelMaxW);
    const qreal wantedH = st.contentTop + m_body->wantedHeight(qRound(panelW));
    // roomHeight works on the whole area, so the vertical margins are added to the wanted height
    // here and taken off again on the next line.
    const qreal outerMaxH = qMin(st.maxHeight, roomHeight(st.inset, wantedH + 2 * vMargin, st.maxHeight));
    // Never less than minHeight, as qBound below needs its limits in order. In a very low window
    // the panel therefore keeps minHeight and does not shrink further.
    const qreal panelMaxH = qMax(st.minHeight, qMin(st.maxHeight, outerMaxH - 2 * vMargin));
    const qreal panelH = qBound(st.minHeight, wantedH, panelMaxH);

    const QSizeF area(panelW + 2 * hMargin, panelH + 2 * vMargin);
    const QPointF areaTop((width() - area.width()) / 2, this->areaTop(st.inset, area.height()));
    const QRect panelRect = QRectF(areaTop + QPointF(hMargin, vMargin), QSizeF(panelW, panelH)).toRect();
    m_panel->setGeometry(panelRect);
    // The body starts at contentTop, the same height that was added to wantedH, and takes the rest
    // of the rounded panel.
    m_body->setGeometry(0, qRound(st.contentTop), panelRect.width(), panelRect.height() - qRound(st.contentTop));

    placeTitle(panelRect);

    if (m_picture) {
        const QSizeF ps(st.pictureWidth, st.pictureHeight);
        // Centred on the area and aligned with its top, so the picture starts above the panel by
        // the vertical margin.
        m_picture->setGeometry(
            QRectF(QPointF(areaTop.x() + (area.width() - ps.width()) / 2, areaTop.y()), ps).toRect());
        m_picture->raise();
        // The picture reaches down over the tab (the rank dialog's trophy): the title is written
        // over it, or the picture would hide it.
        m_band->raise();
    }
    // Aligned with the right edge of the area, which lies beyond the panel by the horizontal
    // margin. Raised last, so that neither the picture nor the title covers it.
    m_close->move(qRound(areaTop.x() + area.width() - m_close->width()), qRound(areaTop.y() + st.closeTop));
    m_close->raise();
    // The shadow is painted by the frame itself, so it has to be drawn again where the panel now
    // stands.
    update();
}

// Chooses a font size at which the letters' advances fit, sizes the band, then sets the letters
// along it. The search starts from titleSize at each call, so a title made smaller for a narrow
// panel grows back when there is room.
void DialogLable::placeTitle(const QRect& panelRect) {
    const auto& st = myStyles().lable;
    if (m_letters.isEmpty()) {
        // An empty title gets a band of no size. Returning here also keeps first() and the
        // division by the number of letters from running on an empty list.
        m_band->setGeometry(panelRect.left() + panelRect.width() / 2, panelRect.top(), 0, 0);
        return;
    }
    // The letters stand apart by their advances, as the title's text would: each letter's box is
    // wider by its outline's room, and boxes laid end to end spread "Contact us" past the tab.
    // Equal space around each letter in the band; a title whose letters need more widens the band
    // up to the tab's shoulders, and one that needs more still is set smaller (a translation:
    // "Liên hệ chúng tôi").
    const auto advances = [this](qreal size) {
        // The letters share one style, so the first one's stands for the whole title.
        kit::TextStyle look = m_letters.first()->options().style;
        look.fontSize = size;
        const QFontMetricsF metrics(look.font());
        QList<qreal> widths;
        for (auto* l : m_letters)
            widths.append(metrics.horizontalAdvance(l->text()));
        return widths;
    };
    const auto sum = [](const QList<qreal>& widths) { return std::accumulate(widths.cbegin(), widths.cend(), 0.0); };
    const qreal widest = qMin(st.titleMaxWidth, qreal(panelRect.width()));
    qreal size = st.titleSize;
    QList<qreal> widths = advances(size);
    if (sum(widths) > widest) {
        // Scaled by the ratio and rounded down to half a pixel: size 24 with 200 of room for 250
        // of letters gives 19.2, so 19.
        size = std::floor(size * widest / sum(widths) * 2) / 2;
        widths = advances(size);
    }
    for (auto* l : m_letters) {
        if (l->options().style.fontSize == size)
            continue;
        kit::OutlinedText::Options options = l->options();
        options.style.fontSize = size;
        l->setOptions(options);
    }
    const qreal lettersW = sum(widths);
    // The usual band width, raised to what the letters need and held to the widest allowed.
    const qreal bandW = qBound(lettersW, st.titleBandWidth, widest);
    const qreal pad = m_letters.first()->padding();
    int letterH = 0;
    for (auto* l : m_letters)
        letterH = qMax(letterH, l->sizeHint().height());
    const int bandH = letterH + 2 * qRound(st.titleVerticalPadding);
    // The band holds the letters' boxes, their outlines' room beyond its ends included.
    const qreal left = panelRect.left() + (panelRect.width() - bandW) / 2 - pad;
    m_band->setGeometry(qRound(left), panelRect.top(), qCeil(bandW + 2 * pad), bandH);
    // Six letters of 100 together in a band of 160 get 10 each: 5 before the first, 10 between
    // neighbours and 5 after the last.
    const qreal around = (bandW - lettersW) / m_letters.size();
    qreal x = pad + around / 2;
    for (qsizetype i = 0; i < m_letters.size(); ++i) {
        const QSize s = m_letters[i]->sizeHint();
        // The box starts one padding before the letter's own place, so neighbouring boxes may
        // overlap while the letters keep their distance.
        m_letters[i]->setGeometry(qRound(x - pad), qRound(st.titleVerticalPadding), s.width(), s.height());
        x += widths[i] + around;
    }
}

void DialogLable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_painter->paintShadow(p, QSizeF(m_panel->size()), QPointF(m_panel->pos()));
}
