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

namespace {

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
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }

private:
    const ConvexPainter* m_painter;
};

class Picture : public QWidget {
public:
    Picture(const QString& path, QWidget* parent) : QWidget(parent) {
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
    m_painter = std::make_unique<ConvexPainter>(st.tabHeight, st.tabWidth, myStyles().dialogFrame.panelFill,
                                                myStyles().dialogFrame.panelBorder);
    m_panel = new ConvexPanel(m_painter.get(), this);
    const qreal pad = st.defaultPadding;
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

    if (imagePath && !imagePath->isEmpty())
        m_picture = new Picture(*imagePath, this);

    m_close = new my_dialog::CloseButton(st.closeMark, st.closeMarkSize, this);
    connect(m_close, &QAbstractButton::clicked, this, [this] { my_dialog::closeRouteOf(this); });
}

DialogLable::~DialogLable() = default;

void DialogLable::relayout() {
    const auto& st = myStyles().lable;
    const qreal availW = qMax(0.0, width() - 2 * st.inset);
    const qreal availH = qMax(0.0, height() - 2 * st.inset);
    const qreal outerMaxW = qMin(m_width.value_or(st.defaultWidth), availW);
    const qreal outerMaxH = qMin(st.maxHeight, availH);
    const qreal hMargin = st.panelHorizontalMargin, vMargin = st.panelVerticalMargin;
    const qreal panelMaxW = qMax(0.0, qMin(m_width.value_or(st.defaultPanelWidth), outerMaxW - 2 * hMargin));

    const int wanted = m_body->wantedWidth();
    // The tab and its shoulders need room; otherwise the content decides.
    const qreal minPanelW = qMin(panelMaxW, st.tabWidth + 4 * myStyles().convex.cornerRadius);
    const qreal panelW = wanted < 0 ? panelMaxW : qBound(minPanelW, qreal(wanted), panelMaxW);
    const qreal panelMaxH = qMax(st.minHeight, qMin(st.maxHeight, outerMaxH - 2 * vMargin));
    const qreal panelH = qBound(st.minHeight, st.contentTop + m_body->wantedHeight(qRound(panelW)), panelMaxH);

    const QSizeF area(panelW + 2 * hMargin, panelH + 2 * vMargin);
    const QPointF areaTop((width() - area.width()) / 2, (height() - area.height()) / 2);
    const QRect panelRect = QRectF(areaTop + QPointF(hMargin, vMargin), QSizeF(panelW, panelH)).toRect();
    m_panel->setGeometry(panelRect);
    m_body->setGeometry(0, qRound(st.contentTop), panelRect.width(), panelRect.height() - qRound(st.contentTop));

    // Title band centred over the tab.
    int letterH = 0;
    for (auto* l : m_letters)
        letterH = qMax(letterH, l->sizeHint().height());
    // Equal space around each letter, in a band of its width, or wider for a title whose letters
    // need more (a translation: "Bảng xếp hạng" laid its letters over each other).
    int lettersW = 0;
    for (auto* l : m_letters)
        lettersW += l->sizeHint().width();
    const int bandW = qMin(panelRect.width(), qMax(qRound(st.titleBandWidth), lettersW));
    const int bandH = letterH + 2 * qRound(st.titleVerticalPadding);
    m_band->setGeometry(panelRect.left() + (panelRect.width() - bandW) / 2, panelRect.top(), bandW, bandH);
    const qreal around = m_letters.isEmpty() ? 0 : qreal(bandW - lettersW) / m_letters.size();
    qreal x = around / 2;
    for (auto* l : m_letters) {
        const QSize s = l->sizeHint();
        l->setGeometry(qRound(x), qRound(st.titleVerticalPadding), s.width(), s.height());
        x += s.width() + around;
    }

    if (m_picture) {
        const QSizeF ps(st.pictureWidth, st.pictureHeight);
        m_picture->setGeometry(
            QRectF(QPointF(areaTop.x() + (area.width() - ps.width()) / 2, areaTop.y()), ps).toRect());
        m_picture->raise();
        // The picture reaches down over the tab (the rank dialog's trophy): the title is written
        // over it, or the picture would hide it.
        m_band->raise();
    }
    m_close->move(qRound(areaTop.x() + area.width() - m_close->width()), qRound(areaTop.y() + st.closeTop));
    m_close->raise();
    update();
}

void DialogLable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_painter->paintShadow(p, QSizeF(m_panel->size()), QPointF(m_panel->pos()));
}
