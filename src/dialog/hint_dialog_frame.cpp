/*
 * Builds and paints a box of fixed width: a title band flush with the upper edges, a wrapped
 * message and an OK button. The colours and sizes are read from the layout's hint band style, and
 * the button shares the band's gradient colours. What OK does comes from the callback or from a
 * subclass that connects to the button's click.
 */
#include "dialog/hint_dialog_frame.h"

#include "component/linear_button.h"
#include "component/origin_style.h"
#include "kit/shapes.h"
#include "util/theme/theme_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// The title band: the theme's background under the translucent blue gradient, the title in white.
class TitleBand : public QWidget {
public:
    TitleBand(const QString& title, QWidget* parent) : QWidget(parent), title_(title)
    {
        const auto& hb = originStyles().hintBand;
        setFixedSize(int(hb.width), int(hb.height));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& hb = originStyles().hintBand;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        // Only the top corners follow the dialog's rounding.
        const QPainterPath path = kit::roundedRect(box, hb.cornerRadius, kit::topCorners);
        p.fillPath(path, ThemeManager::instance().backgroundColor());
        QLinearGradient gradient(box.topLeft(), box.topRight());
        const QList<QColor> colors = hb.colors;
        // Spreads the colours evenly from left to right: three of them land at 0, 0.5 and 1. The
        // cast keeps the division from being cut to whole numbers, and the list needs at least two
        // colours, as one would divide by zero.
        for (int i = 0; i < colors.size(); ++i)
            gradient.setColorAt(qreal(i) / (colors.size() - 1), colors.at(i));
        p.fillPath(path, gradient);

        QFont font = p.font();
        font.setPixelSize(18);
        p.setFont(font);
        p.setPen(Qt::white);
        // The left inset is kept free on the right as well: a band 300 wide with an inset of 16
        // leaves 268 for the title, and a longer one ends in an ellipsis.
        const QRectF textBox(hb.titleLeft, hb.titleTop, box.width() - 2 * hb.titleLeft,
                             box.height() - hb.titleTop);
        p.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(title_, Qt::ElideRight, int(textBox.width())));
    }

private:
    QString title_;
};

}  // namespace

HintDialogFrame::HintDialogFrame(const QString& title, const QString& message, const QString& okText,
                                 std::function<void()> onOk, QWidget* parent)
    : QWidget(parent), title_(title)
{
    const auto& hb = originStyles().hintBand;
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(int(hb.width));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, int(hb.actionPadding));
    column->setSpacing(0);
    column->addWidget(new TitleBand(title, this));

    message_ = new QLabel(message, this);
    message_->setObjectName(QStringLiteral("hintMessage"));
    message_->setTextFormat(Qt::PlainText);  // the site's words, never markup
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    // A short message still fills the usual body height; a longer one wraps and makes the box
    // taller.
    message_->setMinimumHeight(int(hb.bodyHeight));
    message_->setContentsMargins(16, 8, 16, 8);
    QFont font = message_->font();
    font.setPixelSize(int(hb.bodyTextSize));
    message_->setFont(font);
    QPalette pal = message_->palette();
    pal.setColor(QPalette::WindowText, hb.bodyText);
    message_->setPalette(pal);
    column->addWidget(message_);

    // The callback may be empty, as it is for a subclass that handles the click itself.
    ok_ = new LinearButton(hb.buttonWidth, hb.buttonHeight, okText, hb.buttonTextSize, Qt::white,
                           std::move(onOk), hb.colors, LinearButton::centerLeft, LinearButton::centerRight,
                           this);
    ok_->setObjectName(QStringLiteral("okButton"));
    column->addWidget(ok_, 0, Qt::AlignHCenter);
    // The width is fixed, so this settles the height from the band, the wrapped message and the
    // button.
    adjustSize();
}

QString HintDialogFrame::message() const
{
    return message_->text();
}

// Draws on the widget it is given, not on this frame, so other boxes can share the fill. It opens
// a painter on that widget, so no other painter may be active on it at the time.
void HintDialogFrame::paintFill(QWidget* box)
{
    const auto& hb = originStyles().hintBand;
    QPainter p(box);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(box->rect()), hb.cornerRadius, hb.cornerRadius);
    p.fillPath(path, hb.dialogFill);
}

void HintDialogFrame::paintEvent(QPaintEvent*)
{
    paintFill(this);
}
