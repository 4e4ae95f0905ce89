/*
 * Lays out a message box over the whole route: a panel with an optional title, a message and an OK
 * button, and a picture standing at its left side. The constructor creates the parts, and
 * relayout() places them on every resize. The texts and the button are children of the panel and
 * use its coordinates, while the panel and the picture use those of this widget.
 */
#include "malaysia_app/widget/dialog_bunny_girl.h"

#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/dialog_parts.h"

#include <QPainter>
#include <QPointer>
#include <QtMath>

namespace {

// The picture, scaled to its width with its proportions kept.
class Picture : public QWidget {
public:
    explicit Picture(QWidget* parent) : QWidget(parent), m_pixmap(myStyles().bunny.picturePath) {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    // Keeps the proportions: a picture of 400 by 800 shown 120 wide is 240 high. One that failed
    // to load gives 0, which also avoids a division by zero.
    int heightFor(int width) const {
        if (m_pixmap.isNull())
            return 0;
        return qRound(qreal(width) * m_pixmap.height() / m_pixmap.width());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_pixmap.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), m_pixmap);
    }

private:
    QPixmap m_pixmap;
};

kit::OutlinedText* plainText(const QString& text, qreal size, QWidget* parent) {
    kit::OutlinedText::Options opt;
    opt.style.fontSize = size;
    opt.style.color = Qt::white;
    opt.alignment = Qt::AlignLeft;
    return new kit::OutlinedText(text, opt, parent);
}
}  // namespace

DialogBunnyGirl::DialogBunnyGirl(std::optional<QString> title, const QString& message,
                                 std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_title(std::move(title)), m_message(message), m_onTap(std::move(onTap)) {
    const auto& st = myStyles().bunny;
    setAttribute(Qt::WA_TranslucentBackground);
    m_panel = new my_dialog::Panel(st.cornerRadius, st.borderWidth, this);
    if (m_title)
        m_titleText = plainText(*m_title, st.titleSize, m_panel);
    m_messageText = plainText(message, m_title ? st.messageSizeWithTitle : st.messageSizeAlone, m_panel);
    m_ok = new kit::GradientButton(QStringLiteral("OK"), [this] { okTapped(); }, st.okHeight, st.okWidth, st.okTextSize,
                            QFont::Normal, 0, CustomButtonType::green, m_panel);
    // Created after the panel, so it is stacked above it where the two overlap.
    m_picture = new Picture(this);
}

QWidget* DialogBunnyGirl::panel() const { return m_panel; }

void DialogBunnyGirl::okTapped() {
    // Close this box (not whatever is on top), then let the caller act on
    // the route below. The box may be gone once the callback has run.
    auto onTap = m_onTap;
    // The callback was copied to a local first, so nothing after this call needs a member of the
    // box.
    my_dialog::closeRouteOf(this);
    if (onTap)
        onTap();
}

QSize DialogBunnyGirl::sizeHint() const {
    // Fills the route; the dialog area inside it is laid out in relayout().
    return QSize(390, 844);
}

void DialogBunnyGirl::resizeEvent(QResizeEvent*) { relayout(); }

void DialogBunnyGirl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The shadow reaches beyond the panel, where the panel cannot paint, so this parent paints it.
    // Children are painted after their parent, which puts the panel on top.
    m_panel->paintShadow(p);
}

void DialogBunnyGirl::relayout() {
    const auto& st = myStyles().bunny;
    const qreal availW = qMax(0.0, width() - 2 * st.inset);
    const qreal panelW = qMin(st.maxPanelWidth, availW);
    // Text column: after the picture's gap, clear of the border (text that ran up to the border
    // read as cut off).
    const int colLeft = qRound(st.pictureGap);
    const int colW = qMax(0, qRound(panelW - st.pictureGap - st.borderWidth - st.textRightPadding));

    int titleH = 0, titleW = 0;
    if (m_titleText) {
        titleW = qMin(colW, m_titleText->sizeHint().width());
        // Measured at the full column width although the text is later given blockW. The heights
        // still hold: a text wider than the column makes blockW equal to colW, and a narrower one
        // gets at least its natural width.
        titleH = m_titleText->heightForWidth(colW);
    }
    const int msgW = qMin(colW, m_messageText->sizeHint().width());
    const int msgH = m_messageText->heightForWidth(colW);
    const int textsH = (m_titleText ? titleH + qRound(st.gap) : 0) + msgH;
    const int blockH = qMax(qRound(st.minTextBlockHeight), textsH);
    const int blockW = qMax(titleW, msgW);
    const int contentH = qRound(st.textVerticalPadding) + blockH + qRound(st.gap) + qRound(st.okHeight) +
                         qRound(st.textVerticalPadding);
    // The panel grows with the texts. When the minimum height wins, the spare room ends up below
    // the button, because everything is placed from the top.
    const int panelH = qMax(qRound(st.minPanelHeight), contentH);

    const int areaW = qRound(panelW);
    const int areaH = panelH + 2 * qRound(st.panelVerticalMargin);
    const QRect area((width() - areaW) / 2, (height() - areaH) / 2, areaW, areaH);
    const QRect panelRect(area.left(), area.top() + qRound(st.panelVerticalMargin), areaW, panelH);
    m_panel->setGeometry(panelRect);

    // Texts centred vertically in the block, the block centred in the column.
    const int blockLeft = colLeft + (colW - blockW) / 2;
    // Texts 60 high in a block of 100 start 20 below the block's top.
    int y = qRound(st.textVerticalPadding) + (blockH - textsH) / 2;
    if (m_titleText) {
        m_titleText->setGeometry(blockLeft, y, blockW, titleH);
        y += titleH + qRound(st.gap);
    }
    m_messageText->setGeometry(blockLeft, y, blockW, msgH);
    // Uses the same rounded terms as contentH, so the padding below the button comes out exact
    // when the content sets the panel's height.
    const int okTop = qRound(st.textVerticalPadding) + blockH + qRound(st.gap);
    m_ok->move(colLeft + (colW - m_ok->width()) / 2, okTop);

    // The cast holds because the constructor puts nothing but a Picture in m_picture.
    auto* pic = static_cast<Picture*>(m_picture);
    const int picW = qRound(st.pictureWidth);
    const int picH = pic->heightFor(picW);
    // QRect::bottom() is the last row inside, so 1 is added to get the edge: a top of 100 and a
    // height of 200 give 299, and the edge is 300.
    const int picBottom = area.bottom() + 1 - qRound(st.pictureBottomOffset);
    pic->setGeometry(area.left(), picBottom - picH, picW, picH);
}
