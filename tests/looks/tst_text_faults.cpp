// The check the screen tour relies on (tests/support/text_faults) finds what a player sees wrong
// with a text, and nothing on a screen whose texts are whole: a label or a button narrower than
// its text, a text ending in an ellipsis, a title broken inside a word, a badge stacked over a
// title, and the same in the rows a list paints (no widget per row); a text let through where the
// screen cuts it on purpose.

#include "kit/lines_label.h"
#include "kit/list_view.h"
#include "support/text_faults.h"

#include <QAbstractItemDelegate>
#include <QStringListModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

QLabel* label(const QString& text, QWidget* parent, QRect box, bool wrap = false)
{
    auto* l = new QLabel(text, parent);
    l->setFont(font12());
    l->setWordWrap(wrap);
    l->setGeometry(box);
    return l;
}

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
