/*
 * Draws and runs one labelled input: a box with label, divider and text area, and an error line
 * under it that is hidden while the field passes. Typing leads to validate(), which sets or hides
 * the error; retranslate() renews label, hint and any visible error. The field paints the box
 * itself behind its transparent children, and an event filter tells it when focus changes. A
 * function here also starts a dialog's column with the site's logo.
 */
#include "malaysia_app/widget/session_field.h"

#include "engine/localization.h"
#include "engine/network_image.h"
#include "malaysia_app/widget/session_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace fs = session_style::field;

QVBoxLayout* startSessionColumn(QWidget* dialog, const QString& logoUrl)
{
    namespace ss = session_style;
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(ss::sidePadding, 0, ss::sidePadding, ss::sidePadding);
    column->setSpacing(ss::columnGap);

    auto* logo = new engine::NetworkImage(dialog);
    logo->setFit(BoxFit::contain);
    logo->setMinimumSize(int(ss::logoMinWidth), int(ss::logoMinHeight));
    logo->setMaximumSize(int(ss::logoMaxWidth), int(ss::logoMaxHeight));
    logo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A logo that cannot be had leaves only the smallest box, empty.
    QObject::connect(logo, &engine::NetworkImage::failed, logo,
                     [logo] { logo->setMaximumHeight(int(ss::logoMinHeight)); });
    column->addWidget(logo, 0, Qt::AlignHCenter);
    // Comes after the connection, so an immediate failure is still handled.
    logo->setUrl(QUrl(logoUrl));
    return column;
}

// Paints the label either cut to fit at the left or with its characters spread over the full
// width. Mouse presses pass through it to the box, which moves the focus to the text area.
class SessionField::Label : public QWidget {
public:
    explicit Label(QWidget* parent) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setText(const QString& text)
    {
        m_text = text;
        update();
    }
    QString text() const { return m_text; }

    void setBox(int width, bool spread)
    {
        m_spread = spread;
        setFixedWidth(width);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont f = font();
        f.setPixelSize(fs::labelSize);
        p.setFont(f);
        p.setPen(QColor::fromRgba(fs::label));
        const QFontMetricsF metrics(f);
        // Spreading divides by the number of gaps, which is zero for a single character, so short
        // texts take the plain path.
        if (!m_spread || m_text.size() < 2) {
            p.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft, metrics.elidedText(m_text, Qt::ElideRight, width()));
            return;
        }
        // Characters spaced evenly: the first at the left edge, the last at the right edge.
        qreal used = 0;
        for (QChar c : m_text)
            used += metrics.horizontalAdvance(c);
        // In a width of 100, three characters of 20 each use 60, which leaves two gaps of 20: they
        // start at 0, 40 and 80, and the last ends at 100. Text wider than the box gets a gap of 0
        // and runs on past the right edge.
        const qreal gap = qMax<qreal>(0, (width() - used) / (m_text.size() - 1));
        qreal x = 0;
        // Centres the line by its ascent and descent: with height 40, ascent 15 and descent 5 the
        // baseline is at 25, and the text spans 10 to 30.
        const qreal baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
        for (QChar c : m_text) {
            p.drawText(QPointF(x, baseline), QString(c));
            x += metrics.horizontalAdvance(c) + gap;
        }
    }

private:
    QString m_text;
    bool m_spread = true;
};

SessionField::SessionField(Options options, QWidget* parent) : QWidget(parent), m_options(std::move(options))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    m_box = new QWidget(this);
    m_box->setFixedHeight(fs::height);
    m_box->installEventFilter(this);
    auto* row = new QHBoxLayout(m_box);
    row->setContentsMargins(fs::labelInset, 0, fs::labelInset, 0);
    row->setSpacing(fs::dividerGap);
    m_label = new Label(m_box);
    row->addWidget(m_label);
    auto* divider = new QWidget(m_box);
    divider->setFixedSize(fs::dividerWidth, fs::dividerHeight);
    // A plain QWidget does not paint its palette's Window colour unless this is set.
    divider->setAutoFillBackground(true);
    QPalette dividerPalette = divider->palette();
    dividerPalette.setColor(QPalette::Window, QColor::fromRgba(fs::divider));
    divider->setPalette(dividerPalette);
    row->addWidget(divider, 0, Qt::AlignVCenter);

    m_edit = new QLineEdit(m_box);
    m_edit->setFrame(false);
    m_edit->setEchoMode(m_options.obscured ? QLineEdit::Password : QLineEdit::Normal);
    m_edit->setContextMenuPolicy(Qt::DefaultContextMenu);
    QFont f = m_edit->font();
    f.setPixelSize(fs::textSize);
    m_edit->setFont(f);
    QPalette palette = m_edit->palette();
    // Lets the fill drawn by paintEvent() show through the text area.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, QColor::fromRgba(fs::text));
    palette.setColor(QPalette::PlaceholderText, QColor::fromRgba(fs::hint));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgba(fs::text));
    m_edit->setPalette(palette);
    m_edit->installEventFilter(this);
    row->addWidget(m_edit, 1);
    column->addWidget(m_box);

    m_error = new QLabel(this);
    QFont ef = m_error->font();
    ef.setPixelSize(fs::errorSize);
    m_error->setFont(ef);
    m_error->setWordWrap(true);
    QPalette errorPalette = m_error->palette();
    errorPalette.setColor(QPalette::WindowText, QColor::fromRgba(fs::error));
    m_error->setPalette(errorPalette);
    // Caps the message at errorLines lines: a line spacing of 14 and two lines would give 28
    // pixels.
    m_error->setMaximumHeight(QFontMetrics(ef).lineSpacing() * fs::errorLines);
    m_error->hide();
    column->addWidget(m_error);

    text_rules::apply(m_edit, m_options.chars, m_options.maxLength);
    // Checked as the user types, once they have started.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { validate(); });
    // Needs the label, the edit and the error line in place, so it runs last.
    retranslate();
}

QString SessionField::text() const { return m_edit->text(); }

// isHidden() tells whether the line itself was hidden, so the answer is right even before the
// dialog is on screen, when isVisible() would be false.
QString SessionField::error() const { return m_error->isHidden() ? QString() : m_error->text(); }

// Fails only when the field has an emptyMessageKey and its text is empty or just spaces; a field
// without the key passes with any text.
bool SessionField::validate()
{
    QString message;
    if (m_options.emptyMessageKey && m_edit->text().trimmed().isEmpty())
        message = i18n(m_options.emptyMessageKey);
    m_error->setText(message);
    m_error->setHidden(message.isEmpty());
    return message.isEmpty();
}

void SessionField::setLabelBox(int width, bool spread) { m_label->setBox(width, spread); }

void SessionField::retranslate()
{
    m_label->setText(i18n(m_options.labelKey));
    refreshHint();
    // Repeats the check only where an error is showing, to translate it; an untouched field does
    // not gain one through a language change.
    if (!m_error->isHidden())
        validate();
}

void SessionField::refreshHint() { m_edit->setPlaceholderText(m_options.hint ? m_options.hint() : QString()); }

void SessionField::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the outline in by half the border, as the pen is centred on it: a border 2 wide is
    // inset by 1 and stays within the box.
    const QRectF box = QRectF(m_box->geometry()).adjusted(fs::borderWidth / 2, fs::borderWidth / 2,
                                                          -fs::borderWidth / 2, -fs::borderWidth / 2);
    p.setPen(QPen(QColor::fromRgba(m_edit->hasFocus() ? fs::focusBorder : fs::border), fs::borderWidth));
    p.setBrush(QColor::fromRgba(m_edit->isEnabled() ? fs::fill : fs::disabledFill));
    p.drawRoundedRect(box, fs::cornerRadius, fs::cornerRadius);
}

bool SessionField::eventFilter(QObject* watched, QEvent* event)
{
    // The focus belongs to the edit but the border is painted here, so the field must repaint
    // itself.
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    // A tap anywhere in the box puts the cursor in the text area.
    if (watched == m_box && event->type() == QEvent::MouseButtonPress && m_edit->isEnabled())
        m_edit->setFocus(Qt::MouseFocusReason);
    // The press is watched, not consumed, and goes on to the box as usual.
    return QWidget::eventFilter(watched, event);
}
