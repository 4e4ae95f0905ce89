#include "malaysia_app/components/report/report_dialog.h"

#include "engine/asset_paint.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "kit/lines_label.h"
#include "kit/paint.h"
#include "kit/shapes.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/components/report/oval_border_painter.h"
#include "malaysia_app/components/report/report_tabs.h"
#include "malaysia_app/components/report/triangle_painter.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/tap_label.h"
#include "services/auth_manager.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtMath>

namespace {

// The list's curve: quick out of the start, slow into the end.
QEasingCurve foldCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

// The title's look at `scale` of its full size, in at most `lines` lines; the letters' spacing
// shrinks with them.
kit::OutlinedText::Options titleOptions(qreal scale, int lines)
{
    const auto& st = myStyles().report.dialog;
    kit::OutlinedText::Options options;
    options.fillGradient = kit::verticalGradient(st.titleFill);
    options.outlineGradient = kit::verticalGradient(st.titleOutline);
    options.style.fontSize = st.titleSize * scale;
    options.style.letterSpacing = st.titleLetterSpacing * scale;
    options.alignment = Qt::AlignCenter;
    options.maxLines = lines;
    options.overflow = kit::TextOverflow::ellipsis;
    return options;
}

kit::OutlinedText* titleText(const QString& text, QWidget* parent)
{
    auto* label = new kit::OutlinedText(text, titleOptions(1.0, 1), parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The dotted frame laid over the head, above its title.
class Dots : public QWidget {
public:
    explicit Dots(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = myStyles().report.dialog;
        QPainter p(this);
        OvalBorderPainter{st.dotsFill}.paint(p, QSizeF(size()));
    }
};

// A tappable strip with a title across it: a row of the list, and the base of the head.
class TitleStrip : public TapLabel {
public:
    TitleStrip(const QString& title, std::function<void()> onTap, QWidget* parent)
        : TapLabel(std::move(onTap), parent), title_(titleText(title, this))
    {
    }

    void setTitle(const QString& text)
    {
        title_->setText(text);
        fit();
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const auto& st = myStyles().report.dialog;
        title_->setGeometry(rect().adjusted(st.titleSideInset, 0, -st.titleSideInset, 0));
        fit();
    }

private:
    // A title longer than the strip ("Liên kết tài khoản" at the full size) is written smaller,
    // down to the least size a title takes, and only then on two lines broken between words; only
    // a text that goes in neither way ends in an ellipsis.
    void fit()
    {
        const QRect box = title_->geometry();
        const qreal padding = title_->padding();
        const int room = qFloor(box.width() - 2 * padding);
        if (room <= 0 || box.height() <= 0)
            return;
        qreal scale = kit::kLeastTextScale;
        int lines = 2;
        bool found = false;
        for (int n = 1; n <= 2 && !found; ++n) {
            for (qreal s = 1.0; s >= kit::kLeastTextScale - 0.001; s -= 0.05) {
                const kit::OutlinedText::Options options = titleOptions(s, n);
                if (n * options.style.lineAdvance() + 2 * padding > box.height())
                    continue;
                if (kit::fitsWithin(title_->text(), options.style.font(), room, n)) {
                    scale = s;
                    lines = n;
                    found = true;
                    break;
                }
            }
        }
        if (scale == scale_ && lines == lines_)
            return;
        scale_ = scale;
        lines_ = lines;
        title_->setOptions(titleOptions(scale, lines));
    }

    kit::OutlinedText* title_;
    qreal scale_ = 1.0;
    int lines_ = 1;
};

}  // namespace

// The head of the selector: the chosen title, the arrow, the dotted frame; its lower corners
// square off while the list hangs from it.
class ReportDialog::Head : public TitleStrip {
public:
    Head(const QString& text, std::function<void()> onTap, QWidget* parent)
        : TitleStrip(text, std::move(onTap), parent),
          arrow_(new TriangleMark(TrianglePainter{std::nullopt, myStyles().report.dialog.arrowFill},
                                      QSize(myStyles().report.dialog.arrowSize, myStyles().report.dialog.arrowSize), this)),
          dots_(new Dots(this)), shape_(new QVariantAnimation(this))
    {
        connect(shape_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            lowerRadius_ = value.toReal();
            update();
        });
    }

    // Open: the lower corners square off quickly; closed: they round again slowly.
    void setOpen(bool open)
    {
        const auto& st = myStyles().report.dialog;
        shape_->stop();
        shape_->setStartValue(lowerRadius_);
        shape_->setEndValue(open ? 0.0 : st.selectorRadius);
        shape_->setDuration(open ? st.headOpenMs : st.headCloseMs);
        shape_->start();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        const auto& st = myStyles().report.dialog;
        TitleStrip::resizeEvent(event);
        arrow_->move(width() - st.arrowRightInset - arrow_->width(), (height() - arrow_->height()) / 2);
        dots_->setGeometry(rect());
        dots_->raise();
    }

    void paintEvent(QPaintEvent*) override
    {
        const auto& st = myStyles().report.dialog;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(rect());
        p.fillPath(kit::roundedRect(box, st.selectorRadius, lowerRadius_),
                   kit::onBox(kit::verticalGradient(st.selectorFill), box));
    }

private:
    TriangleMark* arrow_;
    Dots* dots_;
    QVariantAnimation* shape_;
    qreal lowerRadius_ = 0;  // the dialog opens with its list unfolded
};

// The drop-down list: one row per item, thin lines between them, lower corners rounded.
class ReportDialog::ItemList : public QWidget {
public:
    ItemList(const QList<Item>& items, std::function<void(int)> onChoose, QWidget* parent) : QWidget(parent)
    {
        for (int i = 0; i < items.size(); ++i)
            rows_.append(new TitleStrip(items[i].title, [onChoose, i] { onChoose(i); }, this));
        setFixedHeight(fullHeight());
    }

    int fullHeight() const { return int(rows_.size()) * myStyles().report.dialog.rowHeight; }
    QWidget* row(int position) const { return position >= 0 && position < rows_.size() ? rows_[position] : nullptr; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const auto& st = myStyles().report.dialog;
        for (int i = 0; i < rows_.size(); ++i)
            rows_[i]->setGeometry(0, i * st.rowHeight, width(), st.rowHeight);
    }

    void paintEvent(QPaintEvent*) override
    {
        const auto& st = myStyles().report.dialog;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(rect());
        p.fillPath(kit::roundedRect(box, 0.0, st.selectorRadius), kit::onBox(kit::verticalGradient(st.selectorFill), box));
        p.setPen(QPen(st.rowLine, st.rowLineWidth));
        for (int i = 1; i < rows_.size(); ++i)
            p.drawLine(QPointF(0, i * st.rowHeight), QPointF(width(), i * st.rowHeight));
    }

private:
    QList<TitleStrip*> rows_;
};

// Head and list together. The list hangs under the head in a clip as tall as the part that
// shows; while it folds its lower edge stays in view and its upper part slides under the head.
class ReportDialog::Selector : public QWidget {
public:
    Selector(ReportDialog* dialog, const QList<Item>& items) : QWidget(dialog)
    {
        clip_ = new QWidget(this);
        list_ = new ItemList(items, [dialog](int position) { dialog->selectItem(position); }, clip_);
        head_ = new Head(QString(), [dialog] { dialog->openItem(); }, this);
    }

    Head* head() const { return head_; }
    ItemList* list() const { return list_; }

    void setFraction(qreal fraction)
    {
        fraction_ = qBound(0.0, fraction, 1.0);
        layoutParts();
    }
    qreal fraction() const { return fraction_; }

    int wantedHeight() const { return myStyles().report.dialog.headHeight + visibleListHeight(); }

    void layoutParts()
    {
        const auto& st = myStyles().report.dialog;
        head_->setGeometry(0, 0, width(), st.headHeight);
        const int shown = visibleListHeight();
        clip_->setGeometry(0, st.headHeight, width(), shown);
        clip_->setVisible(shown > 0);
        list_->setGeometry(0, shown - list_->fullHeight(), width(), list_->fullHeight());
        if (height() != wantedHeight())
            resize(width(), wantedHeight());
    }

protected:
    void resizeEvent(QResizeEvent*) override { layoutParts(); }

private:
    int visibleListHeight() const { return qRound(list_->fullHeight() * fraction_); }

    Head* head_;
    QWidget* clip_;
    ItemList* list_;
    qreal fraction_ = 1;
};

// ---------------------------------------------------------------------------------------------

bool ReportDialog::hasTab(int id)
{
    return bool(report_tabs::factory(id));
}

QList<int> ReportDialog::tabIdsFor(SiteVersion siteVersion, const std::optional<User>& user)
{
    using namespace report_tab;
    if (siteVersion == SiteVersion::version1)
        return {wallet, tradeRecord, betRecord};
    QList<int> ids{wallet, deposit};
    const bool withdraws = user && user->userInfo && user->userInfo->onlineDepositWithdrawal
                           && user->userInfo->withdrawalFlag;
    if (withdraws)
        ids.append(withdrawal);
    ids.append({activity, inquiry, accountBinding, tradeRecord, betRecord});
    return ids;
}

QString ReportDialog::titleKey(int id)
{
    return report_tabs::titleKey(id);
}

ReportDialog::ReportDialog(std::optional<int> initialTabId, QWidget* parent) : QWidget(parent)
{
    const auto& st = myStyles().report.dialog;
    // The list is the session's as the dialog opens: a later change of version, flags or
    // language shows when the dialog is opened again.
    const AuthManager& auth = AuthManager::instance();
    for (int id : tabIdsFor(auth.app().siteVersion, auth.user()))
        items_.append({i18n(titleKey(id)), id});

    setMinimumHeight(st.minHeight);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, st.contentTop, 0, 0);
    column_->setSpacing(0);

    selector_ = new Selector(this, items_);
    selector_->head()->setTitle(headText());
    selector_->raise();

    fold_ = new QVariantAnimation(this);
    fold_->setStartValue(0.0);
    fold_->setEndValue(1.0);
    connect(fold_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        static const QEasingCurve curve = foldCurve();
        selector_->setFraction(1.0 - curve.valueForProgress(value.toReal()));
    });

    if (initialTabId) {
        for (int i = 0; i < items_.size(); ++i) {
            if (items_[i].id == *initialTabId) {
                selectItem(i);
                break;
            }
        }
    }
}

ReportDialog::~ReportDialog() = default;

std::optional<int> ReportDialog::selectedId() const
{
    if (!selectedPosition_ || *selectedPosition_ < 0 || *selectedPosition_ >= items_.size())
        return std::nullopt;
    return items_[*selectedPosition_].id;
}

QString ReportDialog::headText() const
{
    if (selectedPosition_ && *selectedPosition_ >= 0 && *selectedPosition_ < items_.size())
        return items_[*selectedPosition_].title;
    return i18n("brulSelectTitle");
}

qreal ReportDialog::listFraction() const
{
    return selector_->fraction();
}

QWidget* ReportDialog::head() const
{
    return selector_->head();
}

QWidget* ReportDialog::row(int position) const
{
    return selector_->list()->row(position);
}

void ReportDialog::selectItem(int position)
{
    if (position < 0 || position >= items_.size())
        return;
    isOpen_ = false;
    selector_->head()->setOpen(false);
    showTab(position);
    runFold(1);
}

void ReportDialog::openItem()
{
    isOpen_ = !isOpen_;
    selector_->head()->setOpen(isOpen_);
    runFold(isOpen_ ? 0 : 1);
}

void ReportDialog::changeIndex(int position)
{
    if (position < 0 || position >= items_.size())
        return;
    showTab(position);
}

void ReportDialog::showTab(int position)
{
    const int id = items_[position].id;
    const bool same = selectedId() == id;
    selectedPosition_ = position;
    selector_->head()->setTitle(items_[position].title);
    if (same)
        return;  // the tab on show keeps its view and what it loaded
    if (view_) {
        // Deleted later: the view may be the caller (the withdrawal tab moving to the inquiry).
        column_->removeWidget(view_);
        view_->hide();
        view_->deleteLater();
        view_ = nullptr;
    }
    const report_tabs::Make& factory = report_tabs::factory(id);
    if (QWidget* view = factory ? factory(this) : nullptr) {
        view_ = view;
        column_->addWidget(view);
        view->show();
    }
    selector_->raise();
    updateGeometry();
}

void ReportDialog::runFold(qreal target)
{
    const auto& st = myStyles().report.dialog;
    // Like a controller run forward or backward: from where the fold stands, over the share of
    // the whole duration that is left to go.
    const qreal from = fold_->state() == QAbstractAnimation::Running ? fold_->currentValue().toReal() : controller_;
    fold_->stop();
    controller_ = target;
    if (qFuzzyCompare(from + 1, target + 1)) {
        static const QEasingCurve curve = foldCurve();
        selector_->setFraction(1.0 - curve.valueForProgress(target));
        return;
    }
    fold_->setStartValue(from);
    fold_->setEndValue(target);
    fold_->setDuration(qMax(1, qRound(st.foldMs * qAbs(target - from))));
    fold_->start();
}

void ReportDialog::placeSelector()
{
    const auto& st = myStyles().report.dialog;
    const int x = (width() - st.selectorWidth) / 2;
    selector_->setGeometry(x, st.selectorTop, st.selectorWidth, selector_->wantedHeight());
    selector_->raise();
}

QSize ReportDialog::minimumSizeHint() const
{
    return {QWidget::minimumSizeHint().width(), minimumHeight()};
}

void ReportDialog::resizeEvent(QResizeEvent*)
{
    placeSelector();
}

void ReportDialog::paintEvent(QPaintEvent*)
{
    const auto& st = myStyles().report.dialog;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), st.cornerRadius, st.cornerRadius);
    p.fillPath(frame, st.ground);
    p.setClipPath(frame);
    // The picture along the top edge, repeated across the width.
    const QPixmap picture = engine::assets::pixmap(QString::fromLatin1(st.backgroundPath));
    if (!picture.isNull() && picture.height() > 0) {
        const int tileWidth = qMax(1, qRound(picture.width() * qreal(st.backgroundHeight) / picture.height()));
        const QPixmap tile = engine::assets::pixmap(QString::fromLatin1(st.backgroundPath),
                                                    QSize(tileWidth, st.backgroundHeight), devicePixelRatioF());
        engine::assets::paintTiled(p, QRect(0, 0, width(), st.backgroundHeight), tile);
    }
}
