#include "kit/form_field.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "kit/lines_label.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

#include <limits>

namespace kit {

namespace {

// QLineEdit starts its text this far in from its left edge.
constexpr int kEditTextMargin = 2;
// The hint's lines keep this far inside the box's outline, above and below: a hint of three lines
// spread over the whole box touched it.
constexpr int kHintEdgeRoom = 3;

struct Wrapped {
    QStringList lines;
    QList<qreal> heights;
};

Wrapped wrapped(const QString& text, const QFont& font, qreal width)
{
    Wrapped out;
    for (const TextLine& line : textLines(text, font, width, QTextOption::WrapAtWordBoundaryOrAnywhere)) {
        out.lines.append(text.mid(line.start, line.length).trimmed());
        out.heights.append(line.height);
    }
    return out;
}

}  // namespace

HintFit fitHint(const QString& text, const QFont& font, qreal from, qreal to, const QSizeF& box, int maxLines)
{
    HintFit fit;
    if (text.isEmpty() || box.width() <= 0)
        return fit;
    QFont f = font;
    const int largest = qMax(1, qRound(from));
    const int smallest = qMax(1, qMin(largest, qRound(to)));
    for (int size = largest; size >= smallest; --size) {
        f.setPixelSize(size);
        const Wrapped laid = wrapped(text, f, box.width());
        // The lines from the top that stand in the box (one at least), as high as their letters
        // make them: a line measured by the font alone left a Chinese line's letters cut at the
        // foot of its row.
        int room = 0;
        qreal used = 0;
        while (room < qMin<qsizetype>(maxLines, laid.lines.size()) &&
               (room == 0 || used + laid.heights[room] <= box.height())) {
            used += laid.heights[room];
            ++room;
        }
        fit.fontSize = size;
        if (laid.lines.size() <= room) {
            fit.lines = laid.lines;
            fit.heights = laid.heights;
            return fit;
        }
        if (size == smallest) {
            // No size leaves room for the whole hint: the lines that fit, the last one cut.
            const int kept = qMax(1, room) - 1;
            const QString rest = laid.lines.mid(kept).join(QLatin1Char(' '));
            fit.lines = laid.lines.mid(0, kept);
            fit.lines.append(QFontMetricsF(f).elidedText(rest, Qt::ElideRight, box.width()));
            fit.heights = laid.heights.mid(0, kept + 1);
            fit.whole = false;
        }
    }
    return fit;
}

namespace {

bool isTextInput(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// Whether `input` takes typing now: a read-only text, or one under a cover that turns taps into
// something else (the birthday's picker), does not get the cursor from a press beside it.
bool takesTyping(const QWidget* input)
{
    if (!input->isEnabled() || !(input->focusPolicy() & Qt::ClickFocus))
        return false;
    if (auto* line = qobject_cast<const QLineEdit*>(input))
        return !line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(input))
        return !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(input))
        return !rich->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(input))
        return !spin->isReadOnly();
    return false;
}

// The presses a field's box takes, the release and a double tap's second press with them: let
// through, a double tap on a label reached the screen as a press on its background.
class FocusOnPress : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* box = static_cast<QWidget*>(watched);
            QWidget* input = box->focusProxy();
            if (input && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && takesTyping(input))
                input->setFocus(Qt::MouseFocusReason);
            event->accept();
            return true;
        }
        case QEvent::MouseButtonRelease:
            event->accept();
            return true;
        default:
            return false;
        }
    }
};

}  // namespace

void focusOnPress(QWidget* box, QWidget* input)
{
    Q_ASSERT(box && input && box->isAncestorOf(input));
    box->setFocusProxy(input);
    box->installEventFilter(new FocusOnPress(box));
}

bool fieldAt(QWidget* scope, const QPoint& pos)
{
    for (QWidget* w = scope->childAt(pos); w && w != scope; w = w->parentWidget())
        if (isTextInput(w) || (w->focusProxy() && isTextInput(w->focusProxy())))
            return true;
    return false;
}

// The label inside the box, whole or with its characters spread evenly over the label box (the
// first at the left edge, the last at the right edge). A label wider than its box goes on over
// the lines the box's height holds, broken between words ("Kata laluan / lama" in a box of 100):
// cut to one line with an ellipsis, two labels of one form read alike.
class FormField::InsideLabel : public QLabel {
public:
    InsideLabel(const TextStyle& style, QWidget* parent) : QLabel(parent), style_(style)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        applyText(this, style_);
    }

    void setBox(int width, bool spread)
    {
        spread_ = spread;
        setFixedWidth(width);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QString shown = text();
        if (!spread_ || shown.size() < 2) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QFont f = style_.font();
        p.setFont(f);
        p.setPen(style_.color);
        const QFontMetricsF metrics(f);
        qreal used = 0;
        for (QChar c : shown)
            used += metrics.horizontalAdvance(c);
        const qreal gap = qMax<qreal>(0, (width() - used) / (shown.size() - 1));
        qreal x = 0;
        const qreal baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
        for (QChar c : shown) {
            p.drawText(QPointF(x, baseline), QString(c));
            x += metrics.horizontalAdvance(c) + gap;
        }
    }

private:
    TextStyle style_;
    bool spread_ = true;
};

// The hint of the empty box, drawn over the text area (the line edit's own placeholder cannot
// wrap or shrink, so a long hint in a narrow box was cut).
class FormField::Hint : public QWidget {
public:
    Hint(FormField* field, QWidget* parent) : QWidget(parent), field_(field)
    {
        setObjectName(QStringLiteral("hint"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    HintFit fit() const
    {
        const FieldStyle& s = field_->m_style;
        return fitHint(text_, s.text.font(), s.text.effectiveSize(), s.hintMinSize, QSizeF(size()), field_->m_hintLines);
    }
    const QString& text() const { return text_; }
    void setText(const QString& text)
    {
        text_ = text;
        // Under the name a line edit gives its hint, for what reads a screen as it is drawn.
        setProperty("placeholderText", text);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const HintFit shown = fit();
        if (shown.lines.isEmpty())
            return;
        const FieldStyle& s = field_->m_style;
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont f = s.text.font();
        f.setPixelSize(qRound(shown.fontSize));
        p.setFont(f);
        p.setPen(s.hint);
        qreal used = 0;
        for (qreal line : shown.heights)
            used += line;
        qreal y = (height() - used) / 2;
        const Qt::Alignment across = s.textAlignment & Qt::AlignHorizontal_Mask;
        for (qsizetype i = 0; i < shown.lines.size(); ++i) {
            p.drawText(QRectF(0, y, width(), shown.heights[i]), across | Qt::AlignVCenter, shown.lines[i]);
            y += shown.heights[i];
        }
    }

private:
    FormField* field_;
    QString text_;
};

// A picture of the box drawn in the style's icon colour; tappable when it is the eye.
class FormField::Icon : public QAbstractButton {
public:
    Icon(const QString& path, const FieldStyle& style, QWidget* parent) : QAbstractButton(parent), style_(style)
    {
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(style.iconSize, style.iconSize);
        setPath(path);
    }

    void setPath(const QString& path)
    {
        path_ = path;
        setAccessibleName(path);
        update();
    }
    QString path() const { return path_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QPixmap picture = engine::assets::pixmap(path_, size(), devicePixelRatioF());
        if (picture.isNull())
            return;
        // The picture's shape in the one colour.
        QPixmap tinted(picture.size());
        tinted.setDevicePixelRatio(picture.devicePixelRatio());
        tinted.fill(Qt::transparent);
        {
            QPainter t(&tinted);
            t.drawPixmap(0, 0, picture);
            t.setCompositionMode(QPainter::CompositionMode_SourceIn);
            t.fillRect(tinted.rect(), style_.icon.isValid() ? style_.icon : style_.text.color);
        }
        QPainter p(this);
        const QSizeF shown = QSizeF(tinted.size()) / tinted.devicePixelRatio();
        p.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), tinted);
    }

private:
    const FieldStyle& style_;
    QString path_;
};

FormField::FormField(Options options, const FieldStyle& style, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)), m_style(style), m_hintLines(style.hintLines)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    const bool hasLabel = m_options.labelKey || m_options.label;
    const bool inside = m_style.labelPlacement == FieldStyle::Label::Inside;
    if (hasLabel && !inside) {
        m_aboveLabel = new QLabel(this);
        m_aboveLabel->setTextFormat(Qt::RichText);
        m_aboveLabel->setWordWrap(true);
        applyText(m_aboveLabel, m_style.label);
        column->addWidget(m_aboveLabel);
        column->addSpacing(qMax(0, m_style.labelGap - column->spacing()));
    }

    m_box = new QWidget(this);
    m_box->setFixedHeight(m_style.height);
    auto* row = new QHBoxLayout(m_box);
    row->setContentsMargins(m_style.inset, 0, m_style.inset, 0);
    row->setSpacing(m_style.dividerGap);
    if (hasLabel && inside) {
        m_insideLabel = new InsideLabel(m_style.label, m_box);
        row->addWidget(m_insideLabel);
        auto* divider = new QWidget(m_box);
        divider->setFixedSize(m_style.dividerSize);
        divider->setAutoFillBackground(true);
        QPalette dividerPalette = divider->palette();
        dividerPalette.setColor(QPalette::Window, m_style.divider);
        divider->setPalette(dividerPalette);
        row->addWidget(divider, 0, Qt::AlignVCenter);
    }

    if (!m_options.leadingIcon.isEmpty()) {
        // A picture only: a tap on it is one on the field.
        auto* icon = new Icon(m_options.leadingIcon, m_style, m_box);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(icon, 0, Qt::AlignVCenter);
    }

    m_edit = new QLineEdit(m_box);
    m_edit->setFrame(false);
    m_edit->setEchoMode(m_options.obscured ? QLineEdit::Password : QLineEdit::Normal);
    m_edit->setReadOnly(m_options.readOnly);
    m_edit->setAlignment(m_style.textAlignment);
    applyInputHints();
    m_edit->setFont(m_style.text.font());
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, m_style.text.color);
    palette.setColor(QPalette::Disabled, QPalette::Text, m_style.text.color);
    // The hint is drawn by the field; the line edit keeps the text for assistive tools only.
    palette.setColor(QPalette::PlaceholderText, Qt::transparent);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, Qt::transparent);
    m_edit->setPalette(palette);
    m_edit->installEventFilter(this);
    row->addWidget(m_edit, 1);
    // A tap anywhere in the field, on its label, hint, icons or message, puts the cursor in the text.
    focusOnPress(this, m_edit);
    if (m_options.reveal) {
        m_eye = new Icon(m_options.reveal->whileHidden, m_style, m_box);
        m_eye->setCursor(Qt::PointingHandCursor);
        connect(m_eye, &QAbstractButton::clicked, this, [this] { setRevealed(!revealed()); });
        row->addWidget(m_eye, 0, Qt::AlignVCenter);
    }
    column->addWidget(m_box);

    m_hint = new Hint(this, m_box);

    if (m_style.errorLines > 0) {
        m_error = new QLabel(this);
        applyText(m_error, m_style.error);
        m_error->setWordWrap(true);
        m_error->setMaximumHeight(QFontMetrics(m_error->font()).lineSpacing() * m_style.errorLines);
        m_error->hide();
        column->addWidget(m_error);
    }

    text_rules::apply(m_edit, m_options.chars, m_options.maxLength);
    // Checked as the player types, once they have started; the text rules have run by then.
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        const bool passed = validate();
        emit edited(m_edit->text(), !passed);
    });
    connect(m_edit, &QLineEdit::textChanged, m_hint, [this] { m_hint->setVisible(m_edit->text().isEmpty()); });
    retranslate();
}

QString FormField::text() const { return m_edit->text(); }

QAbstractButton* FormField::revealButton() const { return m_eye; }

bool FormField::revealed() const { return m_edit->echoMode() == QLineEdit::Normal; }

void FormField::setRevealed(bool shown)
{
    m_edit->setEchoMode(shown || !m_options.obscured ? QLineEdit::Normal : QLineEdit::Password);
    applyInputHints();
    if (m_eye && m_options.reveal)
        m_eye->setPath(revealed() ? m_options.reveal->whileShown : m_options.reveal->whileHidden);
}

void FormField::applyInputHints()
{
    // The echo mode sets the hints of a secret and a shown text takes them all away again, while
    // the field's own hints would replace them: a secret field keeps both, so that no keyboard
    // suggests, capitalises or learns it, shown or hidden.
    Qt::InputMethodHints hints = m_options.inputHints;
    if (m_options.obscured || m_options.sensitive)
        hints |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    if (m_options.obscured && !revealed())
        hints |= Qt::ImhHiddenText;
    m_edit->setInputMethodHints(hints);
}

QString FormField::error() const { return m_error && !m_error->isHidden() ? m_error->text() : QString(); }

std::optional<QString> FormField::messageFor(const QString& text) const
{
    if (m_options.emptyMessageKey && text.trimmed().isEmpty())
        return i18n(m_options.emptyMessageKey);
    if (m_options.check)
        return m_options.check(text);
    return std::nullopt;
}

void FormField::showCheck(const std::optional<QString>& message)
{
    m_failing = message.has_value();
    if (m_error) {
        m_error->setText(message.value_or(QString()));
        m_error->setHidden(m_error->text().isEmpty());
    }
    update();
}

bool FormField::validate()
{
    const std::optional<QString> message = messageFor(m_edit->text());
    showCheck(message);
    return !message;
}

bool FormField::passes() const { return !messageFor(m_edit->text()); }

void FormField::setReadOnly(bool readOnly)
{
    m_options.readOnly = readOnly;
    m_edit->setReadOnly(readOnly);
    if (readOnly && m_edit->hasFocus())
        m_edit->clearFocus();
    update();
}

void FormField::setRequired(bool required)
{
    if (m_options.required == required)
        return;
    m_options.required = required;
    retranslate();
}

void FormField::setLabelBox(int width, bool spread)
{
    if (m_insideLabel)
        m_insideLabel->setBox(width, spread);
}

QString FormField::labelText() const
{
    if (m_options.label)
        return m_options.label();
    return m_options.labelKey ? i18n(m_options.labelKey) : QString();
}

void FormField::retranslate()
{
    const QString label = labelText();
    if (m_insideLabel)
        m_insideLabel->setText(label);
    if (m_aboveLabel) {
        const QString mark = m_options.required
                                 ? QStringLiteral("<span style=\"color:%1\"> * </span>").arg(m_style.requiredMark.name())
                                 : QString();
        m_aboveLabel->setText(mark + label.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")));
    }
    refreshHint();
    if (m_failing)
        validate();
}

void FormField::refreshHint()
{
    const QString hint = m_options.hint ? m_options.hint() : QString();
    m_edit->setPlaceholderText(hint);
    m_hint->setText(hint);
    placeHint();
}

void FormField::placeHint()
{
    // Across the text area, as tall as the box inside its outline (a line edit is one line high).
    const int edge = qCeil(m_style.borderWidth) + kHintEdgeRoom;
    const qreal across = qMax(0, m_edit->width() - 2 * kEditTextMargin);
    // A hint the style's lines and box cannot hold even at its smallest size is never cut: it goes
    // on over the lines it needs at that size, and the box grows to hold them. A cut hint hid what
    // the field asks for ("Must match the name of your bank acc…"), and the box is the one place
    // that knows how much room its hint takes, in whatever language and width.
    int lines = m_style.hintLines;
    int height = m_style.height;
    const QString& text = m_hint->text();
    const QFont font = m_style.text.font();
    if (!text.isEmpty() && across > 0 &&
        !fitHint(text, font, m_style.text.effectiveSize(), m_style.hintMinSize, QSizeF(across, m_style.height - 2 * edge),
                 lines)
             .whole) {
        const HintFit all = fitHint(text, font, m_style.hintMinSize, m_style.hintMinSize, QSizeF(across, QWIDGETSIZE_MAX),
                                    std::numeric_limits<int>::max());
        qreal used = 0;
        for (qreal line : all.heights)
            used += line;
        lines = qMax(lines, int(all.lines.size()));
        height = qMax(height, qCeil(used) + 2 * edge);
    }
    m_hintLines = lines;
    if (m_box->maximumHeight() != height)
        m_box->setFixedHeight(height);
    m_hint->setGeometry(m_edit->x() + kEditTextMargin, edge, int(across), qMax(0, height - 2 * edge));
}

HintFit FormField::hintShown() const { return m_hint->isVisibleTo(this) ? m_hint->fit() : HintFit{}; }

void FormField::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool focused = m_edit->hasFocus();
    const qreal width = focused && m_style.focusBorderWidth > 0 ? m_style.focusBorderWidth : m_style.borderWidth;
    const qreal half = width / 2;
    const QRectF box = QRectF(m_box->geometry()).adjusted(half, half, -half, -half);
    QColor outline = focused ? m_style.focusBorder : m_style.border;
    if (m_failing && m_style.errorBorder.isValid())
        outline = m_style.errorBorder;
    p.setPen(width > 0 ? QPen(outline, width) : QPen(Qt::NoPen));
    p.setBrush(m_edit->isEnabled() ? m_style.fill : QBrush(m_style.disabledFill));
    p.drawRoundedRect(box, m_style.radius, m_style.radius);
    if (m_options.readOnly && m_style.readOnlyShade.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_style.readOnlyShade);
        p.drawRoundedRect(box, m_style.radius, m_style.radius);
    }
}

bool FormField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            update();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            placeHint();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

FormField::Check FormField::refusing(std::function<bool(const QString&)> accepts)
{
    return [accepts = std::move(accepts)](const QString& text) -> std::optional<QString> {
        if (accepts(text))
            return std::nullopt;
        return QString();
    };
}

FormField::Options FormField::amountOptions(std::function<QString()> label, std::function<QString()> hint,
                                            std::function<AmountRule()> rule, text_rules::CharSet chars)
{
    Options options;
    options.label = std::move(label);
    options.hint = std::move(hint);
    options.check = refusing([rule = std::move(rule)](const QString& text) { return rule().accepts(text); });
    options.chars = chars;
    options.inputHints = Qt::ImhDigitsOnly;
    return options;
}

}  // namespace kit
