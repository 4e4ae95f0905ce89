/*
 * Fills a scrolling column with platform entries, lights the one at the chosen position and
 * reports taps by position. A new platform list throws the old entries away and builds a widget
 * for each platform that has a logo. Platforms, entries and reported positions share one index, so
 * a platform without a logo still fills its slot with a null pointer. The stored position is what
 * counts: the entries only show the lit state copied into them after a rebuild or a choice.
 */
#include "malaysia_app/lobby/maker_bar.h"

#include "engine/assets.h"
#include "engine/network_image.h"
#include "kit/scroll_bars.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/tap_label.h"
#include "my_app.h"
#include "services/auth_manager.h"
#include "util/theme/theme_manager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// A platform's logo in its frame: the outer gradient says whether it is the chosen one, the
// inner box carries the logo and, when chosen, a thin border.
class LogoEntry : public Tappable<QWidget> {
public:
    LogoEntry(const QString& logoUrl, std::function<void()> onTap, QWidget* parent)
        : Tappable<QWidget>(std::move(onTap), parent)
    {
        const auto& mk = myStyles().lobby.maker;
        setFixedHeight(mk.entryHeight);
        logo_ = new engine::NetworkImage(QUrl(logoUrl), BoxFit::contain, this);
        // The picture lies over the middle of the entry, so it must let the mouse through for a
        // tap to reach the entry itself.
        logo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setSelected(bool selected)
    {
        selected_ = selected;
        update();
    }
    bool isSelected() const { return selected_; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const auto& mk = myStyles().lobby.maker;
        // Margins are whole pixels, so the border is rounded up: 1.5 takes 2 from each side, where
        // 1 would let the logo cover part of the border.
        const int border = qCeil(mk.innerBorder);
        logo_->setGeometry(inner().toRect().marginsRemoved(QMargins(border, border, border, border)));
    }

    void paintEvent(QPaintEvent*) override
    {
        const auto& mk = myStyles().lobby.maker;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const ThemeManager& theme = ThemeManager::instance();
        const QRectF outer = QRectF(rect());
        p.setPen(Qt::NoPen);
        p.setBrush((selected_ ? theme.gmSelectedColor() : theme.gmNormalColor()).brush(outer));
        p.drawRoundedRect(outer, mk.radius, mk.radius);
        const QRectF box = inner();
        p.setBrush(theme.gmCenterBgColor());
        if (selected_)
            p.setPen(QPen(theme.selectGmInnerBorder(), mk.innerBorder));
        // A stroke is centred on its outline, so the box shrinks by half the border to keep the
        // line inside: with a border of 2 the outline moves in by 1 and the stroke covers 0 to 2
        // from the edge.
        p.drawRoundedRect(box.adjusted(mk.innerBorder / 2, mk.innerBorder / 2, -mk.innerBorder / 2,
                                       -mk.innerBorder / 2),
                          mk.radius, mk.radius);
    }

private:
    QRectF inner() const { return QRectF(rect()).adjusted(myStyles().lobby.maker.inset, myStyles().lobby.maker.inset, -myStyles().lobby.maker.inset, -myStyles().lobby.maker.inset); }

    engine::NetworkImage* logo_;
    bool selected_ = false;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

PondButton::PondButton(const QString& text, bool selected, QWidget* parent)
    : QWidget(parent), text_(text), selected_(selected)
{
    const auto& mk = myStyles().lobby.maker;
    setFixedHeight(mk.pondHeight);
}

void PondButton::setSelected(bool selected)
{
    selected_ = selected;
    update();
}

QSize PondButton::sizeHint() const
{
    const auto& mk = myStyles().lobby.maker;
    return QSize(myStyles().lobby.side.width, mk.pondHeight);
}

void PondButton::paintEvent(QPaintEvent*)
{
    const auto& mk = myStyles().lobby.maker;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap picture = engine::assets::pixmap(selected_ ? QStringLiteral("assets/brul/index/pond_selected.png")
                                                             : QStringLiteral("assets/brul/index/pond.png"));
    if (!picture.isNull())
        p.drawPixmap(rect(), picture);
    QFont font = p.font();
    font.setPixelSize(mk.pondTextSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(selected_ ? mk.pondTextSelected : mk.pondText);
    // At most two lines: "POND" over the number.
    const QStringList lines = text_.split(QLatin1Char('\n'));
    p.drawText(rect(), Qt::AlignCenter, lines.mid(0, 2).join(QLatin1Char('\n')));
}

// ---------------------------------------------------------------------------------------------

MakerBar::MakerBar(QWidget* parent) : QScrollArea(parent), column_(new QWidget)
{
    const auto& mk = myStyles().lobby.maker;
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::styleScrollBars(this, {.width = 0});
    viewport()->setAutoFillBackground(false);
    column_->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(column_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(mk.gap);
    setWidget(column_);
    column_->setAutoFillBackground(false);  // setWidget() turned it on
    HoriScrollBehavior::apply(this);
}

void MakerBar::setPlatforms(QList<GameCatagory> platforms, qint64 hallId)
{
    platforms_ = std::move(platforms);
    if (hallId != hallId_) {
        hallId_ = hallId;
        selected_ = 0;
    }
    rebuild();
}

void MakerBar::rebuild()
{
    auto* layout = static_cast<QVBoxLayout*>(column_->layout());
    // Taking an item out of the layout does not delete its widget, so both are deleted here. The
    // stretch at the end has no widget, and deleting a null pointer does nothing.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    entries_.clear();
    const bool pond = AuthManager::instance().app().gmDisplay == GmDisplay::pond;
    // With logos a, none, c the entries become a, null, c and the POND buttons read 1 and 3,
    // because the number is i + 1 and not a count of the widgets.
    for (int i = 0; i < platforms_.size(); ++i) {
        const QString img = platforms_[i].img.value_or(QString());
        if (img.isEmpty()) {
            entries_.append(nullptr);  // no entry, but its place in the numbering
            continue;
        }
        const auto onTap = [this, i] { choose(i); };
        // The two branches give unrelated pointer types, so one is cast to QWidget* to let the
        // conditional compile.
        QWidget* entry = pond ? static_cast<QWidget*>(new Tappable<PondButton>(
                                    onTap, QStringLiteral("POND \n") + QString::number(i + 1), false, column_))
                              : new LogoEntry(img, onTap, column_);
        layout->addWidget(entry);
        entries_.append(entry);
    }
    layout->addStretch(1);
    showSelection();
}

void MakerBar::choose(int position)
{
    if (position < 0 || position >= platforms_.size())
        return;
    // The signal goes out before selected_ changes, so a directly connected slot still reads the
    // old choice from selectedPosition(). Choosing the current platform again is announced too.
    emit platformChosen(position);
    selected_ = position;
    showSelection();
}

void MakerBar::showSelection()
{
    for (int i = 0; i < entries_.size(); ++i) {
        // A dynamic_cast of a null pointer gives null, so a platform without a logo fails both
        // tests and is passed over.
        if (auto* logo = dynamic_cast<LogoEntry*>(entries_[i]))
            logo->setSelected(i == selected_);
        else if (auto* pond = dynamic_cast<PondButton*>(entries_[i]))
            pond->setSelected(i == selected_);
    }
}
