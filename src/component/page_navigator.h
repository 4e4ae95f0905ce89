#pragma once
// The pager under a paged record list of the default and template-5 record pages: first,
// previous, a page field, " / <last page>", next and last, and under them the counts per page
// and in total. It keeps only the text of its page field (kit::PageField: digits only, a number
// beyond the last page becomes the last page, a submit hands the number over and empties the
// field); what a tap means is its owner's business, usually a kit::RecordPager (handlersOf).
//
// Its owner hands it new figures with every page it receives (setFigures); the text typed into
// the field survives that until the first-page button or a submit empties it.
//
// Its look is a value: the default layout's gold boxes (defaultLook), or another layout's (the
// Malaysia report centre's MyPageNavigator is this pager given its look).

#include "kit/records/record_pager.h"
#include "kit/style.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;

class PageNavigator : public QWidget {
    Q_OBJECT
public:
    using Handlers = kit::PagerHandlers;
    // The five controls answered by the record kit's pager; `pager` outlives the navigator (both
    // belong to the record page).
    static Handlers handlersOf(kit::RecordPager& pager);

    enum class Icon { firstPage, previous, next, lastPage };

    struct Look {
        int rowHeight = 50;
        QSize boxSize;  // each button
        // The face of a button under its icon (the icon is drawn over it); none: no face.
        std::function<void(QPainter& p, const QRectF& box, Icon icon, bool down)> face;
        QColor icon;
        qreal edgeIconSize = 0;   // first and last page
        qreal arrowIconSize = 0;  // previous and next
        qreal iconStroke = 0;     // of the chevrons; the first- and last-page marks take 0.7 of it
        // The page field.
        QSize fieldSize;
        QColor fieldFill;
        qreal fieldRadius = 0;
        QColor fieldBorder = Qt::transparent;
        qreal fieldBorderWidth = 0;
        kit::TextStyle fieldText;
        kit::TextStyle fieldHint;
        // After the field: the separator, the last page and a blank (" / 7 ").
        QString separator = QStringLiteral(" / ");
        kit::TextStyle lastPage;
        kit::TextStyle counts;
        int trailingGap = 0;  // after the last-page button
    };
    static Look defaultLook();

    PageNavigator(kit::PagePosition position, qint64 perPage, qint64 total, Handlers handlers,
                  QWidget* parent = nullptr);
    PageNavigator(Look look, kit::PagePosition position, qint64 perPage, qint64 total, Handlers handlers,
                  QWidget* parent = nullptr);
    const Look& look() const { return look_; }

    // The figures of a newly received page; the field keeps what was typed.
    void setFigures(kit::PagePosition position, qint64 perPage, qint64 total);

    // A centred icon in one of the pager's boxes that runs `onTap` when tapped.
    QAbstractButton* iconBtn(Icon icon, std::function<void()> onTap);

    QAbstractButton* button(Icon icon) const { return buttons_[int(icon)]; }
    QLineEdit* pageField() const { return field_; }
    QLabel* lastPageLabel() const { return lastPage_; }
    QLabel* countsLabel() const { return counts_; }

private:
    void edited(const QString& typed);
    void submit();
    void emptyField();

    Look look_;
    Handlers handlers_;
    kit::PagePosition position_;
    kit::PageField model_;
    QAbstractButton* buttons_[4] = {};
    QLineEdit* field_ = nullptr;
    QLabel* lastPage_ = nullptr;
    QLabel* counts_ = nullptr;
};
