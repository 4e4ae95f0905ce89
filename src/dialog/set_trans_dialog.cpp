#include "dialog/set_trans_dialog.h"

#include "component/origin_style.h"
#include "dialog/origin_layout_kit.h"
#include "engine/localization.h"
#include "kit/button.h"
#include "kit/form_field.h"
#include "engine/navigator.h"
#include "util/route_util.h"
#include "services/settings.h"
#include "util/trans_settings.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QValidator>
#include <QVBoxLayout>

namespace {

namespace st = origin_style::set_trans;

// Takes digits and points, at most two decimals: a typed character of another kind, or a third
// decimal, is not taken, and a pasted text holding one is refused whole (a pasted "1e-313" must
// not become 1313).
class AmountCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (const QChar c : input) {
            if (!((c >= u'0' && c <= u'9') || c == u'.'))
                return Invalid;
        }
        // The digits after the first point (a second point is the parser's to refuse).
        const qsizetype point = input.indexOf(u'.');
        const auto isDigit = [](QChar c) { return c != u'.'; };
        if (point >= 0 && std::count_if(input.cbegin() + point + 1, input.cend(), isDigit) > SetTransDialog::maxDecimals)
            return Invalid;
        return Acceptable;
    }
};

// The layout's field, outlined on the dark dialog, its figure centred; the dialog says what is
// wrong under it.
const kit::FieldStyle& amountStyle()
{
    static const kit::FieldStyle style = kit::variant(origin_style::styleSet().field, [](kit::FieldStyle& s) {
        s.height = st::fieldHeight;
        s.radius = st::cornerRadius;
        s.border = QColor::fromRgba(st::outline);
        s.focusBorder = QColor::fromRgba(st::outlineFocused);
        s.text = {.fontSize = st::titleSize, .color = QColor::fromRgba(origin_palette::white)};
        s.textAlignment = Qt::AlignCenter;
        s.errorLines = 0;
    });
    return style;
}

// The plain button of the layout, square-cornered like the dialog.
const kit::ButtonStyle& saveStyle()
{
    static const kit::ButtonStyle style = kit::variant(origin_style::styleSet().button, [](kit::ButtonStyle& s) {
        s.padding = QMargins(20, 8, 20, 8);
        s.radius = st::cornerRadius;
        s.fill = QColor::fromRgba(st::buttonFill);
    });
    return style;
}

}  // namespace

SetTransDialog::SetTransDialog(Game game, QColor background, std::optional<qreal> elevation, QWidget* parent)
    : QWidget(parent), game_(std::move(game)), background_(background)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMinimumHeight(int(st::minHeight));
    // Narrow enough for the Malaysia frame on a small phone (two thirds of its width).
    setMinimumWidth(int(st::fieldWidth + 2 * st::padding));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(int(st::padding), int(st::padding), int(st::padding), int(st::padding));
    column->setSpacing(int(st::spacing));
    column->addStretch(1);

    auto* title = new QLabel(i18n("setTransferMaxTitle"), this);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    kit::applyText(title, {.fontSize = st::titleSize, .color = QColor::fromRgba(origin_palette::white)});
    column->addWidget(title);

    auto* amount = new kit::FormField({.inputHints = Qt::ImhFormattedNumbersOnly}, amountStyle(), this);
    amount->setFixedWidth(int(st::fieldWidth));
    field_ = amount->edit();
    field_->setObjectName(QStringLiteral("amountField"));
    field_->setMaxLength(st::maxLength);
    field_->setValidator(new AmountCharacters(field_));
    column->addWidget(amount, 0, Qt::AlignHCenter);

    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("errorText"));
    error_->setAlignment(Qt::AlignCenter);
    kit::applyText(error_, {.fontSize = st::errorSize, .color = QColor::fromRgba(st::errorText)});
    error_->hide();
    column->addWidget(error_, 0, Qt::AlignHCenter);

    save_ = new kit::Button(i18n("saveTitle"), saveStyle(), {}, this);
    save_->setObjectName(QStringLiteral("saveButton"));
    column->addWidget(save_, 0, Qt::AlignHCenter);
    column->addStretch(1);

    connect(field_, &QLineEdit::textChanged, this, &SetTransDialog::setValue);
    connect(field_, &QLineEdit::returnPressed, this, &SetTransDialog::save);
    connect(save_, &QAbstractButton::clicked, this, &SetTransDialog::save);

    const qreal lift = elevation.value_or(st::defaultElevation);
    if (lift > 0) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(lift);
        shadow->setOffset(0, lift / 4);
        shadow->setColor(QColor::fromRgba(origin_palette::dropShadow));
        setGraphicsEffect(shadow);
    }
}

SetTransDialog::~SetTransDialog()
{
    // Closed without a valid amount in the field: from now on this provider moves the whole
    // main wallet and is not asked again in this run.
    if (!parsed_)
        store(game_.maker, -1);
}

void SetTransDialog::store(GameMaker maker, double amount)
{
    try {
        Settings::instance().setTransVal(maker, amount);
    } catch (const std::exception&) {
        // The saved amounts could not be read back, so nothing was written over them; the
        // launch under way still uses the amount given.
    }
}

std::optional<double> SetTransDialog::parseAmount(const QString& text)
{
    return TransSettings::readAmount(text);
}

QString SetTransDialog::errorText() const
{
    return error_->isHidden() ? QString() : error_->text();
}

void SetTransDialog::setValue()
{
    parsed_ = parseAmount(field_->text());
    if (parsed_) {
        error_->clear();
        error_->hide();
    } else {
        error_->setText(i18n("notValidNumber"));
        error_->show();
    }
}

void SetTransDialog::save()
{
    setValue();
    if (!parsed_)
        return;
    const double amount = *parsed_;
    store(game_.maker, amount);
    if (engine::Route* route = route_util::routeOf(this))
        route->close(amount);
}

void SetTransDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), st::cornerRadius, st::cornerRadius);
    p.fillPath(box, background_);
}

engine::Route* SetTransDialog::show(QWidget* context, const Game& game)
{
    auto* dialog = new SetTransDialog(game, QColor::fromRgba(st::defaultBackground));
    dialog->setFixedWidth(int(st::plainWidth));
    return origin_layout::openDialog(dialog, context, true);
}
