// The check the screen tour relies on (tests/support/text_faults) finds what a player sees wrong
// with a text, and nothing on a screen whose texts are whole: a label or a button narrower than
// its text, a text ending in an ellipsis, a title a widget draws cut with an ellipsis (however
// little too wide it was), a title broken inside a word, a badge stacked over a
// title, and the same in the rows a list paints (no widget per row); a field's hint drawn cut (by a
// line edit, or by a field that draws its hint itself); a text let through where the screen cuts it
// on purpose. It finds as well a control lying under another widget: a field under
// a bar (also at the foot of a form that cannot scroll it clear), a notice over a button, a note
// over the window over a dialog's button; and not a badge on a corner or a form that scrolls clear.

#include "kit/form_field.h"
#include "kit/lines_label.h"
#include "kit/list_view.h"
#include "kit/widgets/outlined_text.h"
#include "support/text_faults.h"

#include <QAbstractItemDelegate>
#include <QFontMetricsF>
#include <QStringListModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

using test_support::TextFault;

namespace {

QFont font12()
{
    QFont f;
    f.setPixelSize(12);
    return f;
}

int advance(const QString& text) { return QFontMetrics(font12()).horizontalAdvance(text); }

// A round badge painted over whatever lies under it.
class Dot : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setBrush(Qt::green);
        p.setPen(Qt::NoPen);
        p.drawEllipse(rect());
    }
};

// A bar painted solid over whatever lies under it (a save bar, a notice).
class Bar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkBlue); }
};

Bar* bar(QWidget* parent, QRect box)
{
    auto* b = new Bar(parent);
    b->setGeometry(box);
    return b;
}

QLineEdit* field(const QString& hint, QWidget* parent, QRect box)
{
    auto* f = new QLineEdit(parent);
    f->setPlaceholderText(hint);
    f->setGeometry(box);
    return f;
}

// A form 400 high in an area 200 high over the whole screen, with its last field at `fieldTop`,
// and a bar over the area's foot (40 high): what the area scrolls, the bar stays over.
void scrollingForm(QWidget* r, int fieldTop)
{
    auto* area = new QScrollArea(r);
    area->setFrameShape(QFrame::NoFrame);
    area->setGeometry(0, 0, 300, 200);
    auto* form = new QWidget;
    form->setFixedSize(280, 400);
    field(QStringLiteral("Name"), form, QRect(10, 10, 260, 30));
    field(QStringLiteral("WeChat"), form, QRect(10, fieldTop, 260, 30));
    area->setWidget(form);
    bar(r, QRect(0, 160, 300, 40));
}

QLabel* label(const QString& text, QWidget* parent, QRect box, bool wrap = false)
{
    auto* l = new QLabel(text, parent);
    l->setFont(font12());
    l->setWordWrap(wrap);
    l->setGeometry(box);
    return l;
}

// The width of `text` at 12 px up to the next whole pixel, less `short_`: a box of it less one is
// a fraction of a pixel too narrow for the text, however the advances fall.
int roomFor(const QString& text, int short_ = 0)
{
    return int(std::ceil(QFontMetricsF(font12()).horizontalAdvance(text))) - short_;
}

// A chip that paints its own title (no label inside), cut with an ellipsis where its box is too
// narrow for it, as the record pages' filter chips do; its title is its "text" property.
class PaintedChip : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
public:
    PaintedChip(const QString& text, QWidget* parent) : QWidget(parent), text_(text) { setFont(font12()); }
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawText(rect(), Qt::AlignCenter, p.fontMetrics().elidedText(text_, Qt::ElideRight, width()));
    }

private:
    QString text_;
};

// A button that draws its title itself, centred in its box whatever the title's width (as the
// Malaysia log-in buttons do): a title wider than the box runs past both its edges.
class CentredTitle : public QWidget {
public:
    CentredTitle(const QString& text, QWidget* parent) : QWidget(parent), text_(text) { setFont(font12()); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawText(rect(), Qt::AlignCenter, text_); }

private:
    QString text_;
};

// A button that draws its text itself, cut with an ellipsis where it does not fit its box.
class ElidingButton : public QAbstractButton {
public:
    ElidingButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
    {
        setText(text);
        setFont(font12());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawText(rect(), Qt::AlignCenter, p.fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }
};

// A widget that draws a field's hint itself, as the kit's fields do: the lines `drawn`, one under
// another from its top, 14 high each; the whole hint is its "placeholderText" property.
class DrawnHint : public QWidget {
public:
    DrawnHint(const QString& hint, QStringList drawn, QWidget* parent) : QWidget(parent), drawn_(std::move(drawn))
    {
        setProperty("placeholderText", hint);
        setFont(font12());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (qsizetype i = 0; i < drawn_.size(); ++i)
            p.drawText(QRectF(0, 14 * i, width(), 14), Qt::AlignLeft | Qt::AlignVCenter, drawn_[i]);
    }

private:
    QStringList drawn_;
};

void drawnHint(const QString& hint, const QStringList& drawn, QWidget* parent, QRect box)
{
    (new DrawnHint(hint, drawn, parent))->setGeometry(box);
}

const QString kBankHint = QStringLiteral("Must match the name of your bank account");

// A list of three rows 40 high whose delegate paints each row as `paint` says.
using PaintRow = std::function<void(QPainter* p, const QRect& cell)>;

class RowPainter : public QAbstractItemDelegate {
public:
    RowPainter(PaintRow paint, QObject* parent) : QAbstractItemDelegate(parent), paint_(std::move(paint)) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        p->save();
        p->setFont(font12());
        paint_(p, option.rect);
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), 40};
    }

private:
    PaintRow paint_;
};

kit::ListView* list(QWidget* parent, PaintRow paint)
{
    auto* view = new kit::ListView(parent);
    view->setObjectName(QStringLiteral("rows"));
    view->setModel(new QStringListModel({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, view));
    view->setItemDelegate(new RowPainter(std::move(paint), view));
    view->setGeometry(0, 0, 300, 200);
    return view;
}

struct Screen {
    QWidget root;
    Screen() { root.resize(300, 200); }
};

// One fault on a screen of one widget, or none.
using Build = std::function<void(QWidget* root)>;

}  // namespace

Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(TextFault::Kind)

class TstTextFaults : public QObject {
    Q_OBJECT

private slots:
    void finds_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<int>("faults");
        QTest::addColumn<TextFault::Kind>("kind");
        QTest::addColumn<QString>("text");

        const auto none = TextFault::Kind::Cut;
        QTest::newRow("a whole label") << Build([](QWidget* r) {
            label(QStringLiteral("Bank Transfer"), r, QRect(10, 10, advance(QStringLiteral("Bank Transfer")) + 4, 20));
        }) << 0 << none << QString();
        QTest::newRow("a label narrower than its text") << Build([](QWidget* r) {
            label(QStringLiteral("Bank Transfer"), r, QRect(10, 10, advance(QStringLiteral("Bank Transf")), 20));
        }) << 1 << TextFault::Kind::Cut << QStringLiteral("Bank Transfer");
        QTest::newRow("a wrapped label with a word wider than its box") << Build([](QWidget* r) {
            label(QStringLiteral("Microgaming"), r, QRect(10, 10, advance(QStringLiteral("Microgam")), 40), true);
        }) << 1 << TextFault::Kind::Cut << QStringLiteral("Microgaming");
        QTest::newRow("a wrapped label on lines of its width") << Build([](QWidget* r) {
            label(QStringLiteral("Pragmatic Play"), r, QRect(10, 10, advance(QStringLiteral("Pragmatic ")), 40), true);
        }) << 0 << none << QString();
        QTest::newRow("a wrapped label lower than its lines") << Build([](QWidget* r) {
            label(QStringLiteral("Pragmatic Play Live"), r, QRect(10, 10, advance(QStringLiteral("Pragmatic ")), 15), true);
        }) << 1 << TextFault::Kind::Cut << QStringLiteral("Pragmatic Play Live");
        QTest::newRow("a button narrower than its text") << Build([](QWidget* r) {
            auto* b = new QPushButton(QStringLiteral("Sao chép"), r);
            b->setFont(font12());
            b->setGeometry(10, 10, advance(QStringLiteral("Sao ch")), 25);
        }) << 1 << TextFault::Kind::Cut << QStringLiteral("Sao chép");
        QTest::newRow("a label ending in an ellipsis") << Build([](QWidget* r) {
            label(QStringLiteral("Thank you f\u2026"), r, QRect(10, 10, 200, 20));
        }) << 1 << TextFault::Kind::Elided << QStringLiteral("Thank you f\u2026");
        QTest::newRow("lines cut with an ellipsis") << Build([](QWidget* r) {
            auto* l = new kit::LinesLabel(QStringLiteral("Touch 'n Go eWallet Reload"), 1, r);
            l->setFont(font12());
            l->setGeometry(10, 10, advance(QStringLiteral("Touch")), 20);
        }) << 1 << TextFault::Kind::Elided << QStringLiteral("Touch 'n Go eWallet Reload");
        QTest::newRow("lines broken inside a word") << Build([](QWidget* r) {
            auto* l = new kit::LinesLabel(QStringLiteral("Microgaming"), 2, r);
            l->setFont(font12());
            l->setGeometry(10, 10, 200, 40);
            // As a label that breaks anywhere wrote it, once it has been shown (and fitted).
            QTimer::singleShot(0, l, [l] { l->QLabel::setText(QStringLiteral("Microgami\nng")); });
        }) << 1 << TextFault::Kind::Broken << QStringLiteral("Microgaming");
        QTest::newRow("an outlined title a hair wider than its box, on one line") << Build([](QWidget* r) {
            // As a button fitted to its title draws it: the outlined text keeps a line measured
            // a fraction of a pixel over its width on one line.
            kit::OutlinedText::Options options;
            options.style = {.fontSize = 12};
            options.maxLines = 1;
            options.overflow = kit::TextOverflow::ellipsis;
            const QString title = QStringLiteral("Daftar Masuk");
            auto* text = new kit::OutlinedText(title, options, r);
            const qreal advance = QFontMetricsF(options.style.font()).horizontalAdvance(title);
            text->setGeometry(10, 10, int(std::ceil(advance)) - 1, 20);
        }) << 0 << none << QString();
        // A painter cuts a title with an ellipsis when its box is any fraction of a pixel too
        // narrow; the measure of a text allows a hair of slack for rounding.
        QTest::newRow("a chip that paints its title, a fraction too narrow") << Build([](QWidget* r) {
            (new PaintedChip(QStringLiteral("Yesterday"), r))->setGeometry(10, 10, roomFor(QStringLiteral("Yesterday"), 1), 30);
        }) << 1 << TextFault::Kind::Elided << QStringLiteral("Yesterday");
        QTest::newRow("a chip that paints its title whole") << Build([](QWidget* r) {
            (new PaintedChip(QStringLiteral("Yesterday"), r))->setGeometry(10, 10, roomFor(QStringLiteral("Yesterday")), 30);
        }) << 0 << none << QString();
        QTest::newRow("a title drawn centred past both edges of its button") << Build([](QWidget* r) {
            (new CentredTitle(QStringLiteral("Đăng nhập"), r))->setGeometry(10, 10, advance(QStringLiteral("Đăng nh")), 30);
        }) << 1 << TextFault::Kind::Cut << QStringLiteral("Đăng nhập");
        QTest::newRow("a title drawn centred in a button that holds it") << Build([](QWidget* r) {
            (new CentredTitle(QStringLiteral("Đăng nhập"), r))->setGeometry(10, 10, roomFor(QStringLiteral("Đăng nhập")) + 2, 30);
        }) << 0 << none << QString();
        QTest::newRow("a button that cuts its text, a fraction too narrow") << Build([](QWidget* r) {
            (new ElidingButton(QStringLiteral("Semalam"), r))->setGeometry(10, 10, roomFor(QStringLiteral("Semalam"), 1), 30);
        }) << 1 << TextFault::Kind::Elided << QStringLiteral("Semalam");
        QTest::newRow("an outlined title wrapped a hair narrower than the measure's lines") << Build([](QWidget* r) {
            // At the measure's width (its slack included) the title takes its two lines; at its
            // own it takes more, and the second ends in an ellipsis.
            kit::OutlinedText::Options options;
            options.style = {.fontSize = 12};
            options.maxLines = 2;
            options.overflow = kit::TextOverflow::ellipsis;
            auto* text = new kit::OutlinedText(QStringLiteral("Bank Transfer Bank Transfer"), options, r);
            text->setGeometry(10, 10, roomFor(QStringLiteral("Bank Transfer"), 1), 40);
        }) << 1 << TextFault::Kind::Elided << QStringLiteral("Bank Transfer Bank Transfer");
        QTest::newRow("a badge over the title") << Build([](QWidget* r) {
            label(QStringLiteral("Bank Transfer"), r, QRect(10, 10, 120, 20));
            (new Dot(r))->setGeometry(50, 5, 30, 30);
        }) << 1 << TextFault::Kind::Covered << QStringLiteral("Bank Transfer");
        QTest::newRow("a title over a badge") << Build([](QWidget* r) {
            (new Dot(r))->setGeometry(50, 5, 30, 30);
            label(QStringLiteral("Bank Transfer"), r, QRect(10, 10, 120, 20));
        }) << 0 << none << QString();
        QTest::newRow("a badge beside the title") << Build([](QWidget* r) {
            label(QStringLiteral("Bank Transfer"), r, QRect(10, 10, 120, 20));
            (new Dot(r))->setGeometry(140, 5, 30, 30);
        }) << 0 << none << QString();
        QTest::newRow("a neighbour's box over the title, painted clear of its letters") << Build([](QWidget* r) {
            label(QStringLiteral("Bank"), r, QRect(10, 10, 120, 20));
            (new QWidget(r))->setGeometry(0, 0, 300, 200);
        }) << 0 << none << QString();
        QTest::newRow("a picture over a title inside another box") << Build([](QWidget* r) {
            auto* band = new QWidget(r);
            band->setGeometry(0, 0, 200, 40);
            label(QStringLiteral("Rank"), band, QRect(10, 10, 100, 20));
            (new Dot(r))->setGeometry(0, 0, 60, 40);
        }) << 1 << TextFault::Kind::Covered << QStringLiteral("Rank");

        QTest::newRow("a field under a bar") << Build([](QWidget* r) {
            field(QStringLiteral("Phone"), r, QRect(10, 150, 280, 30));
            bar(r, QRect(0, 140, 300, 60));
        }) << 1 << TextFault::Kind::Under << QStringLiteral("Phone");
        QTest::newRow("a field over a bar") << Build([](QWidget* r) {
            bar(r, QRect(0, 140, 300, 60));
            field(QStringLiteral("Phone"), r, QRect(10, 150, 280, 30));
        }) << 0 << none << QString();
        QTest::newRow("a neighbour's box over a field, painted clear of it") << Build([](QWidget* r) {
            field(QStringLiteral("Phone"), r, QRect(10, 150, 280, 30));
            (new QWidget(r))->setGeometry(0, 0, 300, 200);
        }) << 0 << none << QString();
        QTest::newRow("a badge on a button's corner") << Build([](QWidget* r) {
            auto* b = new QPushButton(r);
            b->setObjectName(QStringLiteral("share"));
            b->setGeometry(10, 100, 120, 40);
            (new Dot(r))->setGeometry(120, 92, 14, 14);
        }) << 0 << none << QString();
        QTest::newRow("a notice over a button") << Build([](QWidget* r) {
            auto* b = new QPushButton(r);
            b->setObjectName(QStringLiteral("share"));
            b->setGeometry(10, 150, 280, 40);
            auto* notice = label(QStringLiteral("Copied"), r, QRect(0, 165, 300, 35));
            notice->setAutoFillBackground(true);
        }) << 1 << TextFault::Kind::Under << QStringLiteral("share");
        QTest::newRow("a card that taps under a picture") << Build([](QWidget* r) {
            auto* card = new QWidget(r);
            card->setObjectName(QStringLiteral("promotion"));
            card->setCursor(Qt::PointingHandCursor);
            card->setGeometry(10, 10, 100, 100);
            (new Dot(r))->setGeometry(40, 40, 80, 80);
        }) << 1 << TextFault::Kind::Under << QStringLiteral("promotion");
        QTest::newRow("a field taller than its card") << Build([](QWidget* r) {
            auto* card = new QWidget(r);
            card->setGeometry(10, 10, 140, 40);
            field(QStringLiteral("Rich88"), card, QRect(5, 20, 130, 34));
        }) << 1 << TextFault::Kind::Under << QStringLiteral("Rich88");
        QTest::newRow("a button half out of a pager's edge") << Build([](QWidget* r) {
            auto* pager = new QWidget(r);
            pager->setGeometry(0, 0, 200, 60);
            auto* next = new QPushButton(pager);
            next->setObjectName(QStringLiteral("copy"));
            next->setGeometry(170, 10, 60, 30);
        }) << 0 << none << QString();
        QTest::newRow("a field its panel folds away, under a bar") << Build([](QWidget* r) {
            auto* panel = new QWidget(r);
            panel->setGeometry(0, 0, 300, 100);
            field(QStringLiteral("Phone"), panel, QRect(10, 120, 280, 30));
            bar(r, QRect(0, 110, 300, 60));
        }) << 0 << none << QString();
        QTest::newRow("a scrolling form whose last field rises above the bar") << Build([](QWidget* r) {
            scrollingForm(r, 165);
        }) << 0 << none << QString();
        QTest::newRow("a scrolling form whose last field stays under the bar") << Build([](QWidget* r) {
            scrollingForm(r, 365);
        }) << 1 << TextFault::Kind::Under << QStringLiteral("WeChat");

        QTest::newRow("a strip of tabs that scrolls across") << Build([](QWidget* r) {
            auto* area = new QScrollArea(r);
            area->setFrameShape(QFrame::NoFrame);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setGeometry(0, 0, 300, 40);
            auto* strip = new QWidget;
            strip->setFixedSize(800, 40);
            for (int i = 0; i < 8; ++i) {
                auto* tab = new QPushButton(strip);
                tab->setGeometry(i * 100, 0, 96, 40);
            }
            area->setWidget(strip);
        }) << 0 << none << QString();

        QTest::newRow("a card's button at the fold of a scrolling dialog") << Build([](QWidget* r) {
            auto* dialog = new QScrollArea(r);
            dialog->setFrameShape(QFrame::NoFrame);
            dialog->setGeometry(0, 0, 300, 200);
            auto* body = new QWidget;
            body->setFixedSize(280, 400);
            auto* card = new QScrollArea(body);
            card->setFrameShape(QFrame::NoFrame);
            card->setGeometry(0, 150, 280, 200);
            auto* inside = new QWidget;
            inside->setFixedSize(280, 200);
            auto* copy = new QPushButton(inside);
            copy->setGeometry(200, 30, 60, 30);
            card->setWidget(inside);
            dialog->setWidget(body);
        }) << 0 << none << QString();

        QTest::newRow("a line edit's hint whole") << Build([](QWidget* r) {
            field(kBankHint, r, QRect(10, 10, 280, 30));
        }) << 0 << none << QString();
        QTest::newRow("a line edit's hint cut with an ellipsis") << Build([](QWidget* r) {
            field(kBankHint, r, QRect(10, 10, 120, 30));
        }) << 1 << TextFault::Kind::Elided << kBankHint;
        QTest::newRow("a line edit's hint unseen while it holds text") << Build([](QWidget* r) {
            field(kBankHint, r, QRect(10, 10, 120, 30))->setText(QStringLiteral("Ali"));
        }) << 0 << none << QString();
        QTest::newRow("a hint a field draws whole over two lines") << Build([](QWidget* r) {
            drawnHint(kBankHint, {QStringLiteral("Must match the name"), QStringLiteral("of your bank account")}, r,
                      QRect(10, 10, 200, 28));
        }) << 0 << none << QString();
        QTest::newRow("a hint a field draws cut with an ellipsis") << Build([](QWidget* r) {
            drawnHint(kBankHint, {QStringLiteral("Must match the name of your ban\u2026")}, r, QRect(10, 10, 280, 28));
        }) << 1 << TextFault::Kind::Elided << kBankHint;
        QTest::newRow("a hint a field draws with a line below its box") << Build([](QWidget* r) {
            drawnHint(kBankHint, {QStringLiteral("Must match the name"), QStringLiteral("of your bank account")}, r,
                      QRect(10, 10, 200, 16));
        }) << 1 << TextFault::Kind::Cut << kBankHint;
        QTest::newRow("a hint a field draws without its last line") << Build([](QWidget* r) {
            drawnHint(kBankHint, {QStringLiteral("Must match the name")}, r, QRect(10, 10, 200, 28));
        }) << 1 << TextFault::Kind::Cut << kBankHint;
        // The kit's own field, one line of hint in a box too narrow for it at its smallest size.
        QTest::newRow("a kit field's hint longer than its style's lines") << Build([](QWidget* r) {
            const kit::FieldStyle style{.height = 44, .borderWidth = 1, .fill = QColor(Qt::black), .border = Qt::gray,
                                        .focusBorder = Qt::gray, .labelPlacement = kit::FieldStyle::Label::Above,
                                        .text = {.fontSize = 14, .color = Qt::white}, .hint = Qt::gray,
                                        .hintMinSize = 10, .hintLines = 1, .errorLines = 0};
            auto* column = new QVBoxLayout(r);
            column->setContentsMargins(10, 10, 150, 10);
            column->addWidget(new kit::FormField({.hint = [] { return kBankHint; }}, style));
            column->addStretch();
        }) << 0 << none << QString();
        QTest::newRow("a row's texts whole") << Build([](QWidget* r) {
            list(r, [](QPainter* p, const QRect& cell) {
                p->drawText(cell.adjusted(10, 0, -150, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Số tiền"));
                p->drawText(cell.adjusted(150, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("1,000.00"));
            });
        }) << 0 << none << QString();
        QTest::newRow("a row's text cut at its box") << Build([](QWidget* r) {
            list(r, [](QPainter* p, const QRect& cell) {
                p->drawText(QRect(cell.left() + 10, cell.top(), advance(QStringLiteral("Bank Tra")), cell.height()),
                            Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Bank Transfer"));
            });
        }) << 3 << TextFault::Kind::Cut << QStringLiteral("Bank Transfer");
        QTest::newRow("a row's text past the view's edge") << Build([](QWidget* r) {
            list(r, [](QPainter* p, const QRect& cell) {
                p->drawText(QRect(cell.right() - advance(QStringLiteral("Bank Tra")), cell.top(), 300, cell.height()),
                            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, QStringLiteral("Bank Transfer"));
            });
        }) << 3 << TextFault::Kind::Cut << QStringLiteral("Bank Transfer");
        QTest::newRow("a row's text elided") << Build([](QWidget* r) {
            list(r, [](QPainter* p, const QRect& cell) {
                const QRect box(cell.left() + 10, cell.top(), advance(QStringLiteral("Touch 'n")), cell.height());
                p->drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                            p->fontMetrics().elidedText(QStringLiteral("Touch 'n Go eWallet"), Qt::ElideRight, box.width()));
            });
        }) << 3 << TextFault::Kind::Elided << QStringLiteral("Touch\u2026");
        QTest::newRow("a row's amount painted over its title") << Build([](QWidget* r) {
            list(r, [](QPainter* p, const QRect& cell) {
                p->drawText(cell.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Số tiền thực tế"));
                p->drawText(cell.adjusted(10 + advance(QStringLiteral("Số tiền")), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                            QStringLiteral("1,000.00"));
            });
        }) << 3 << TextFault::Kind::Covered << QStringLiteral("1,000.00");
        QTest::newRow("a row's title wrapped between words") << Build([](QWidget* r) {
            list(r, [](QPainter* p, const QRect& cell) {
                p->drawText(QRect(cell.left() + 10, cell.top(), advance(QStringLiteral("Pragmatic ")), cell.height()),
                            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, QStringLiteral("Pragmatic Play"));
            });
        }) << 0 << none << QString();
        QTest::newRow("a row's Chinese title on two lines") << Build([](QWidget* r) {
            list(r, [](QPainter* p, const QRect& cell) {
                p->drawText(QRect(cell.left() + 10, cell.top(), advance(QStringLiteral("银行转账")), cell.height()),
                            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, QStringLiteral("银行转账银行"));
            });
        }) << 0 << none << QString();
    }
    void finds()
    {
        QFETCH(Build, build);
        QFETCH(int, faults);
        QFETCH(TextFault::Kind, kind);
        QFETCH(QString, text);
        Screen screen;
        build(&screen.root);
        screen.root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen.root));
        QCoreApplication::processEvents();
        const QList<TextFault> found = test_support::textFaults(&screen.root);
        QStringList said;
        for (const TextFault& f : found)
            said << test_support::describe(f);
        QVERIFY2(found.size() == faults, qPrintable(said.join(QLatin1Char('\n'))));
        if (faults == 0)
            return;
        QCOMPARE(found.first().kind, kind);
        QCOMPARE(found.first().text, text);
    }

    // A screen that cuts a text on purpose names it, and the text is let through; what covers
    // it is still found.
    void anEllipsisByDesignIsLetThrough()
    {
        Screen screen;
        QLabel* preview = label(QStringLiteral("Thank you f\u2026"), &screen.root, QRect(10, 10, 200, 20));
        preview->setObjectName(QStringLiteral("preview"));
        screen.root.show();
        test_support::TextFaultOptions options;
        options.ellipsisAllowed = [](const QWidget* w) { return w->objectName() == QLatin1String("preview"); };
        QVERIFY(test_support::textFaults(&screen.root, options).isEmpty());
        auto* dot = new Dot(&screen.root);
        dot->setGeometry(10, 5, 30, 30);
        dot->show();
        const QList<TextFault> found = test_support::textFaults(&screen.root, options);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().kind, TextFault::Kind::Covered);
    }

    // A list whose screen cuts a row's text on purpose names it, and the text is let through.
    void aRowEllipsisByDesignIsLetThrough()
    {
        Screen screen;
        list(&screen.root, [](QPainter* p, const QRect& cell) {
            p->drawText(cell.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Welcome t…"));
        });
        screen.root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen.root));
        QCOMPARE(test_support::textFaults(&screen.root).size(), 3);
        test_support::TextFaultOptions options;
        options.rowEllipsisAllowed = [](const QWidget* view, const QString& text) {
            return view->objectName() == QLatin1String("rows") && text == QStringLiteral("Welcome t…");
        };
        QVERIFY(test_support::textFaults(&screen.root, options).isEmpty());
    }

    // A screen that lays a cover over a control on purpose names it, and the control is let
    // through; another cover over it is still found.
    void aCoverByDesignIsLetThrough()
    {
        Screen screen;
        auto* item = new QPushButton(&screen.root);
        item->setObjectName(QStringLiteral("provider"));
        item->setGeometry(10, 10, 80, 80);
        auto* arrow = bar(&screen.root, QRect(10, 10, 30, 80));
        arrow->setObjectName(QStringLiteral("arrow"));
        screen.root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen.root));
        QCOMPARE(test_support::textFaults(&screen.root).size(), 1);
        test_support::TextFaultOptions options;
        options.underAllowed = [](const QWidget*, const QWidget* cover) { return cover->objectName() == QLatin1String("arrow"); };
        QVERIFY(test_support::textFaults(&screen.root, options).isEmpty());
        bar(&screen.root, QRect(60, 10, 30, 80))->show();
        const QList<TextFault> found = test_support::textFaults(&screen.root, options);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().kind, TextFault::Kind::Under);
    }

    // A note laid over the window, outside the screen read, still lies over the screen's button.
    void aNoteOverTheWindowCoversTheScreensButton()
    {
        Screen window;
        auto* dialog = new QWidget(&window.root);
        dialog->setGeometry(20, 20, 260, 170);
        auto* ok = new QPushButton(dialog);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setGeometry(10, 120, 240, 40);
        window.root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.root));
        QVERIFY(test_support::textFaults(dialog).isEmpty());
        auto* note = label(QStringLiteral("Copied"), &window.root, QRect(0, 150, 300, 50));
        note->setAutoFillBackground(true);
        note->show();
        const QList<TextFault> found = test_support::textFaults(dialog);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().kind, TextFault::Kind::Under);
        QCOMPARE(found.first().text, QStringLiteral("ok"));
    }

    // A widget left out is not read, nor anything inside it.
    void aSkippedWidgetIsNotRead()
    {
        Screen screen;
        auto* panel = new QWidget(&screen.root);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setGeometry(0, 0, 300, 100);
        label(QStringLiteral("Bank Transfer"), panel, QRect(10, 10, 20, 20));
        screen.root.show();
        QCOMPARE(test_support::textFaults(&screen.root).size(), 1);
        test_support::TextFaultOptions options;
        options.skipped = [](const QWidget* w) { return w->objectName() == QLatin1String("panel"); };
        QVERIFY(test_support::textFaults(&screen.root, options).isEmpty());
    }
};

QTEST_MAIN(TstTextFaults)
#include "tst_text_faults.moc"
